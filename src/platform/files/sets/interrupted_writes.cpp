/*
 * Runs the recovery over the game folder's tree and turns each journal it had to keep into a line
 * for the user. The registry file's folder is passed as a further folder that sets may reach.
 */
#include "platform/files/sets/interrupted_writes.h"

#include <algorithm>

#include "platform/files/host_path.h"
#include "platform/files/sets/set_recovery.h"
#include "platform/registry/registry.h"

namespace vostrel::platform {

std::vector<std::string> finishInterruptedWrites(const std::string& gameFolder) {
  const std::string registryFile = registryFilePath();
  std::vector<std::string> reachable;
  if (!registryFile.empty()) reachable.push_back(folderOfHostPath(registryFile));
  const SetRecovery recovery = recoverFileSetsUnder(gameFolder, reachable);
  std::vector<std::string> notices;
  for (const std::string& journal : recovery.keptJournals) {
    const std::string notice = unfinishedSaveNotice(folderOfHostPath(journal));
    // Two kept journals in one folder give the same line, which is said once, in the order first
    // found.
    if (std::find(notices.begin(), notices.end(), notice) == notices.end()) notices.push_back(notice);
  }
  return notices;
}

std::string unfinishedSaveNotice(const std::string& folder) {
  return "An interrupted save of " + folder + " could not be finished here";
}

}  // namespace vostrel::platform
