/*
 * Settles which scenario folder the start menu works in and makes it the current folder.
 */
#include "editor/start_menu/start_menu_folder.h"

#include "data/game_database.h"
#include "platform/files/file_system.h"

namespace vostrel {

namespace {

// The slash test keeps sibling folders out: for the root "/g/Scenarios", "/g/Scenarios/a" passes
// but "/g/Scenarios2" does not.
bool isFolderAtOrBelow(const std::string& folder, const std::string& root) {
  return folder == root || (folder.size() > root.size() && folder.compare(0, root.size(), root) == 0 &&
                            (root.ends_with('/') || folder[root.size()] == '/'));
}

}  // namespace

std::optional<std::string> scenariosRootFolder() {
  return platform::resolveFolder(folders().programFolder, "Scenarios");
}

void enterStartMenuFolder() {
  FolderTexts& texts = folders();
  const std::optional<std::string> root = scenariosRootFolder();
  std::optional<std::string> wanted;
  if (!texts.scenarioFolder.empty()) wanted = platform::resolveFolder(texts.programFolder, texts.scenarioFolder);
  // Without a root there is nothing to compare with, so a folder that resolves is entered as it
  // stands.
  if (root && !(wanted && isFolderAtOrBelow(*wanted, *root))) {
    texts.scenarioFolder = *root;
    wanted = root;
  }
  if (wanted) platform::changeFolder(*wanted);
}

}  // namespace vostrel
