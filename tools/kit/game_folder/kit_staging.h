#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "kit/game_folder/kit_stamp.h"

namespace vostrel::kit {

// The kit's files drawn into a folder of their own under the system's
// temporary folder, where they are measured and from where the ones a game
// folder needs are put in place. The folder goes with the object.
class KitStaging {
public:
  // Every file of the kit, or with `only` the groups that hold one of its
  // paths (see writeKitFiles).
  explicit KitStaging(const std::set<std::string>* only);
  ~KitStaging();
  KitStaging(const KitStaging&) = delete;
  KitStaging& operator=(const KitStaging&) = delete;

  // Empty when every file was drawn and measured, else what failed and why.
  const std::string& failure() const { return failure_; }
  const std::filesystem::path& folder() const { return folder_; }
  // Each file drawn with its size and digest, in name order.
  const std::vector<KitStampFile>& files() const { return files_; }

private:
  std::filesystem::path folder_;
  std::string failure_;
  std::vector<KitStampFile> files_;
};

}  // namespace vostrel::kit
