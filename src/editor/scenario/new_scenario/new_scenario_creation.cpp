#include "editor/scenario/new_scenario/new_scenario_creation.h"

#include "data/files/data_file_batch.h"
#include "data/files/scenario_file_io.h"
#include "data/files/stored_paths.h"
#include "data/game_database.h"
#include "editor/map/map_ground_mode.h"
#include "editor/scenario/new_scenario/new_scenario_folder.h"
#include "editor/scenario/new_scenario/scenario_cut.h"
#include "editor/scenario/new_scenario/scenario_plan_copy.h"
#include "editor/scenario_save.h"
#include "platform/files/host_path.h"
#include "rules/map/hex_state/derived_hex_state.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "shell/prompts/prompt.h"

namespace vostrel {

namespace {

constexpr const char* kNewScenarioRefusedTitle = "Cannot Create Scenario";
constexpr const char* kNewScenarioSaveFailedTitle = "Save Failed";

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

// The plans and the scenario's files are put in place as one set: a failure
// or a kill leaves no file of the new scenario, and the description, the
// set's last file, never stands without the others.
// The words of the failure; empty when everything was written.
std::string writeNewScenario(const std::string& planFolder, const std::string& folder) {
  DataFileBatch batch;
  if (!copyScenarioPlanFiles(activeScenario().aiFileName, planFolder, folder)) {
    const DataFileWriteFailure& failure = lastDataFileWriteFailure();
    return shownPathOf(failure.fileName) + ": " + failure.reason;
  }
  if (saveScenarioData() == 0 || !batch.commit()) {
    const DataFileWriteFailure& failure = lastDataFileWriteFailure();
    return shownPathOf(platform::joinProgramPath(folder, failure.fileName)) + ": " + failure.reason;
  }
  return {};
}

}  // namespace

bool createNewScenario(const std::string& name, const std::string& folderName) {
  const std::string folder = platform::joinHostPath(folders().battleFolder, folderName);
  const std::string refusal = prepareNewScenarioFolder(folderName, folder);
  if (!refusal.empty()) {
    showMessagePrompt(kNewScenarioRefusedTitle, refusal);
    return false;
  }
  // The plans are the ones of the folder the data set was read from.
  const std::string planFolder = folders().scenarioFolder;
  NewScenarioUndo undo = takeNewScenarioUndo();
  makeScenarioOfBattle(name, folderName, folder);
  const std::string failure = writeNewScenario(planFolder, folder);
  if (!failure.empty()) {
    restoreNewScenarioUndo(undo);
    showMessagePrompt(kNewScenarioSaveFailedTitle, failure);
    return false;
  }
  loadGroundMapPicture(getMapGroundMode(), true, false);
  refreshMapState(false, false);
  return true;
}

}  // namespace vostrel
