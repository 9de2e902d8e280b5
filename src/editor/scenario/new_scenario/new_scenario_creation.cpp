#include "editor/scenario/new_scenario/new_scenario_creation.h"

#include "data/files/scenario_data_file.h"
#include "data/files/scenario_file_io.h"
#include "data/game_database.h"
#include "editor/map/map_ground_mode.h"
#include "editor/scenario/new_scenario/scenario_cut.h"
#include "editor/scenario_save.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/system_error.h"
#include "rules/map/hex_state/derived_hex_state.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "shell/prompts/prompt.h"

namespace vostrel {

namespace {

constexpr const char* kNewScenarioRefusedTitle = "Cannot Create Scenario";

// What a failed save would otherwise leave half changed.
struct NewScenarioUndo {
  GameDatabase database;
  UnitVariantSet unitVariants;
  ScenarioInfo scenario;
  FolderTexts folders;
};

NewScenarioUndo takeNewScenarioUndo() {
  const GameGlobals& globals = gameGlobals();
  return {globals.database, globals.unitVariants, globals.activeScenario, globals.folders};
}

void restoreNewScenarioUndo(NewScenarioUndo& undo) {
  GameGlobals& globals = gameGlobals();
  globals.database = std::move(undo.database);
  globals.unitVariants = std::move(undo.unitVariants);
  globals.activeScenario = std::move(undo.scenario);
  globals.folders = std::move(undo.folders);
}

// Why the folder cannot hold the new scenario; empty when it can.
std::string newScenarioFolderRefusal(const std::string& folderName, const std::string& folder) {
  if (!platform::isSingleComponentName(folderName)) {
    return "The scenario folder '" + folderName + "' must be one folder name inside the battle's folder.";
  }
  if (platform::isFolder(folder) && dataFileExistsInFolder(folder, kScenarioDataFileName)) {
    return "The folder '" + folderName + "' already holds a scenario.";
  }
  if (!platform::createFolder(folder)) {
    return folder + ": " + platform::systemErrorText(platform::lastSystemError());
  }
  return {};
}

// Variant units are placed units too: one left outside would stand beyond
// the new scenario's edge when its variant is played.
void takeVariantUnitsOffOutside(const ScenarioLocation& location) {
  for (UnitRecord& unit : gameGlobals().unitVariants.variantUnits) {
    if (isInsideLocation(location, unit.column, unit.row)) continue;
    unit.column = 0;
    unit.row = 0;
  }
}

void makeScenarioOfBattle(const std::string& name, const std::string& folderName, const std::string& folder) {
  ScenarioInfo& scenario = activeScenario();
  scenario.scenarioName = name;
  scenario.scenarioSubfolder = folderName;
  folders().scenarioFolder = folder;
  scenario.ownPictures = 0;
  setScenarioWindow(scenario, battleInfo().mapColumns, battleInfo().mapRows);
  const ScenarioLocation location = scenarioLocation(scenario);
  cutDataSetToLocation(location);
  takeVariantUnitsOffOutside(location);
}

}  // namespace

bool createNewScenario(const std::string& name, const std::string& folderName) {
  const std::string folder = platform::joinHostPath(folders().battleFolder, folderName);
  const std::string refusal = newScenarioFolderRefusal(folderName, folder);
  if (!refusal.empty()) {
    showMessagePrompt(kNewScenarioRefusedTitle, refusal);
    return false;
  }
  NewScenarioUndo undo = takeNewScenarioUndo();
  makeScenarioOfBattle(name, folderName, folder);
  if (saveScenarioData() == 0) {
    const DataFileWriteFailure& failure = lastDataFileWriteFailure();
    restoreNewScenarioUndo(undo);
    showMessagePrompt("Save Failed", folder + "/" + failure.fileName + ": " + failure.reason);
    return false;
  }
  loadGroundMapPicture(getMapGroundMode(), true, false);
  refreshMapState(false, false);
  return true;
}

}  // namespace vostrel
