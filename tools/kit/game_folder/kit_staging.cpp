#include "kit/game_folder/kit_staging.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

#include "kit/game_folder/content_digest.h"
#include "kit/game_folder/kit_file_groups.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel::kit {

namespace {

namespace fs = std::filesystem;

// Far above any file of the kit.
constexpr size_t kMaxDrawnFileBytes = size_t{1} << 30;

// A new folder only this process uses; empty when none could be made.
fs::path makeOwnTemporaryFolder(std::string& failure) {
  // TMPDIR, else /tmp, taken as it stands: a folder missing there is named
  // by the reason mkdtemp gives.
  const char* named = std::getenv("TMPDIR");
  const fs::path base = named != nullptr && *named != '\0' ? fs::path(named) : fs::path("/tmp");
  std::string pattern = (base / "vostrel-kit-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    failure = "cannot write a folder in " + base.string() + ", the temporary folder: " + std::strerror(errno);
    return {};
  }
  return pattern;
}

}  // namespace

// The folder is made in the body: its failure is kept in failure_, which is
// only constructed once the members before it are.
KitStaging::KitStaging(const std::set<std::string>* only) {
  folder_ = makeOwnTemporaryFolder(failure_);
  if (folder_.empty()) return;
  failure_ = writeKitFiles(folder_, only);
  if (!failure_.empty()) return;
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(folder_, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    std::error_code kindError;
    if (!entry->is_regular_file(kindError)) continue;
    const std::optional<std::vector<uint8_t>> bytes =
        platform::readWholeHostFile(entry->path().string(), kMaxDrawnFileBytes, platform::Links::refuse);
    if (!bytes) {
      failure_ =
          "cannot read " + entry->path().string() + ": " + platform::systemErrorText(platform::lastSystemError());
      return;
    }
    files_.push_back(
        {entry->path().lexically_relative(folder_).generic_string(), bytes->size(), contentDigest(*bytes), {}});
  }
  if (error) failure_ = "cannot list " + folder_.string() + ": " + error.message();
  std::sort(files_.begin(), files_.end(), [](const KitStampFile& a, const KitStampFile& b) { return a.path < b.path; });
}

KitStaging::~KitStaging() {
  if (folder_.empty()) return;
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

}  // namespace vostrel::kit
