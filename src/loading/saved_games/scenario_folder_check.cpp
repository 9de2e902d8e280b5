/*
 * Settles which folder a saved game's scenario is played from. verifyScenarioFolder checks the
 * current scenario folder against the fingerprints in the active scenario and, on a mismatch,
 * searches below "Scenarios" for a folder that matches. A find goes to adoptScenarioFolder, which
 * derives the battle and scenario folders from that one path. The search record is shared state,
 * so adoptBestFitScenarioFolder depends on a search having filled it.
 */
#include <algorithm>

#include "data/files/data_fingerprints.h"
#include "data/files/path_routines.h"
#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "loading/saved_games/saved_games.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"

namespace vostrel {

namespace {

std::string scenariosFolder() { return platform::joinProgramPath(folders().programFolder, "Scenarios"); }

std::string lastName(const std::string& path) {
  std::string name = path;
  stripPathToFileName(name);
  return name;
}

}  // namespace

// With "ScenarioPicts.qvr" inside, a folder ending in X\Y becomes Scenarios\Y for both battle and
// scenario; without it, the battle folder is Scenarios\X and the scenario folder Scenarios\X\Y.
void adoptScenarioFolder(const std::string& path) {
  ScenarioInfo& scenario = activeScenario();
  scenario.ownPictures = platform::isFile(platform::joinProgramPath(path, "ScenarioPicts.qvr")) ? 1 : 0;
  std::string battleName = path;
  if (scenario.ownPictures != 0) {
    battleName = lastName(path);
  } else {
    parentFolderName(battleName);
  }
  scenario.scenarioSubfolder = lastName(path);

  FolderTexts& paths = folders();
  paths.battleFolder = platform::joinProgramPath(scenariosFolder(), battleName);
  paths.scenarioFolder = scenario.ownPictures != 0
                             ? paths.battleFolder
                             : platform::joinProgramPath(paths.battleFolder, scenario.scenarioSubfolder);
  // The battle's path, as reading its data gives it: a save then keeps the
  // folder itself below the game folder, not a name beside its "Scenarios".
  battleInfo().battleFolderName = paths.battleFolder;
}

int16_t verifyScenarioFolder() {
  const DataFileValues& recorded = activeScenario().fileChecksums;
  const auto fingerprinted = recorded.begin() + kFingerprintedFileCount;
  // With every recorded fingerprint 0 there is nothing to compare, so the folder is accepted
  // unscanned.
  if (std::all_of(recorded.begin(), fingerprinted, [](uint32_t sum) { return sum == 0; })) return 1;

  DataFileStates states{};
  if (scanDataFiles(folders().scenarioFolder, true, &recorded, &states) == 0) return 1;

  DataFileSearchState& search = dataFileSearch();
  {
    const DisplayLock lock(readyGraphicsSystem());
    // Cleared first, or an earlier search's find would pass for a match below.
    search.matchingDataFound = false;
    search.matchingDataFolder.clear();
    searchFoldersForMatchingData(scenariosFolder() + "\\");
  }
  if (!search.matchingDataFound) return 0;
  adoptScenarioFolder(search.matchingDataFolder);
  return 1;
}

int16_t adoptBestFitScenarioFolder() {
  adoptScenarioFolder(dataFileSearch().bestFitFolder);
  return 1;
}

}  // namespace vostrel
