#include "data/files/interrupted_writes.h"

#include <vector>

#include "platform/files/sets/flush.h"
#include "platform/files/sets/set_recovery.h"
#include "platform/registry/registry.h"

namespace vostrel {

void finishInterruptedWrites(const std::string& gameFolder) {
  const std::string registryFile = platform::registryFilePath();
  std::vector<std::string> reachable;
  if (!registryFile.empty()) reachable.push_back(platform::folderOfHostPath(registryFile));
  // A set still open in another process may hold a backup in the
  // configuration folder: it is only swept when no such set was found.
  if (platform::recoverFileSetsUnder(gameFolder, reachable) && !reachable.empty()) {
    platform::recoverFileSets(reachable.front(), {});
  }
}

}  // namespace vostrel
