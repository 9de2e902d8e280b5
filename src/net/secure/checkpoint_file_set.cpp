#include "net/secure/checkpoint_file_set.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_database.h"
#include "net/secure/secure_game_support.h"
#include "net/secure/secure_guards.h"
#include "platform/files/host_path.h"
#include "platform/files/own_folder.h"
#include "platform/registry/registry.h"
#include "platform/system/user_folders.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/orders/secure_turn_files.h"

namespace vostrel {

bool openCheckpointFileSet(platform::FileSet& set) {
  const std::optional<std::string> folder = platform::createOwnFolder(folders().programFolder, "SaveEmail\\Secure");
  if (!folder) return false;
  std::vector<platform::FileSetMember> members;
  for (const std::string_view name : {kSecureTurnDataFile, kBuildScriptFile, kSecureDataFile}) {
    const std::string path = secureFilePath(name);
    if (path.empty()) return false;
    members.push_back({.targetPath = platform::toHostPath(path)});
  }
  if (const std::string registry = platform::registryFilePath(); !registry.empty()) {
    // The set guards the records where the registry will be written: a
    // configuration folder not made yet (no keys installed) is made now, as
    // the registry's own write would make it.
    if (!platform::createPrivateFolders(platform::programConfigurationFolder())) return false;
    members.push_back({.targetPath = registry});
  }
  return platform::openFileSet(set, platform::toHostPath(*folder), std::move(members));
}

void writeAsCheckpointSet(const std::function<void()>& writes) {
  platform::FileSet set;
  const bool opened = openCheckpointFileSet(set);
  writes();
  if (opened) platform::closeFileSet(set);
}

}  // namespace vostrel
