#include "editor/scenario/new_scenario/new_scenario_folder.h"

#include "data/files/scenario_data_file.h"
#include "data/files/scenario_file_io.h"
#include "data/files/stored_paths.h"
#include "platform/files/file_system.h"
#include "platform/files/folder_listing.h"
#include "platform/files/host_path.h"
#include "platform/system_error.h"

namespace vostrel {

namespace {

// The first link among the folder's names; empty when there is none. A link
// under a name the scenario is saved as would be replaced by the save, one
// under any other name is no part of a scenario: neither belongs in a new
// scenario's folder.
std::string firstLinkInFolder(const std::string& folder) {
  for (const std::string& name : platform::listFolder(platform::toHostPath(folder))) {
    if (platform::isSymbolicLink(platform::joinHostPath(folder, name))) return name;
  }
  return {};
}

}  // namespace

std::string prepareNewScenarioFolder(const std::string& folderName, const std::string& folder) {
  if (!platform::isSingleComponentName(folderName)) {
    return "The scenario folder '" + folderName + "' must be one folder name inside the battle's folder.";
  }
  if (platform::isSymbolicLink(folder)) {
    return "The scenario folder '" + folderName +
           "' is a link to another place: a new scenario is written into a real folder only.";
  }
  if (platform::isFolder(folder)) {
    if (dataFileExistsInFolder(folder, kScenarioDataFileName)) {
      return "The folder '" + folderName + "' already holds a scenario.";
    }
    const std::string link = firstLinkInFolder(folder);
    if (!link.empty()) {
      return "The folder '" + folderName + "' holds the link '" + link +
             "': a new scenario is written into real files only.";
    }
  }
  if (!platform::createFolder(folder)) {
    return shownPathOf(folder) + ": " + platform::systemErrorText(platform::lastSystemError());
  }
  return {};
}

}  // namespace vostrel
