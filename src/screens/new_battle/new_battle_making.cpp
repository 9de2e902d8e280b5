#include "screens/new_battle/new_battle_making.h"

#include <algorithm>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "screens/new_battle/create_battle_screen.h"
#include "screens/new_battle/new_battle_big_map.h"
#include "screens/new_battle/scenario_data_reset.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/text_entry/text_entry.h"
#include "ui/services/editor_screen_services.h"

namespace vostrel {

namespace {

constexpr const char* kNewBattleScenariosFolder = "Scenarios";
// The countries the default pictures and country data are made for.
constexpr int kNewBattleUsCountry = 0;
constexpr int kNewBattleGermanCountry = 2;
constexpr int kNewBattleFirstCountryByte = 2;

void refreshCreateBattleControls() {
  const DisplayLock lock(readyGraphicsSystem());
  pollControlStates();
}

// The battle's folder name is its path, as reading its data back gives it,
// so that its files keep it below the game folder.
void nameNewBattle(const CreateBattleState& state, const std::string& folder) {
  ScenarioInfo& scenario = activeScenario();
  BattleInfo& battle = battleInfo();
  scenario.scenarioSubfolder = state.folderName.data();
  battle.battleFolderName = folder;
  scenario.scenarioName = state.scenarioName.data();
  battle.gameName = state.scenarioName.data();
  // Nothing of the scenario loaded before is to name a picture or file of
  // the new one; the map pictures take their usual names.
  const ScenarioInfo plain;
  for (std::string ScenarioInfo::*text :
       {&ScenarioInfo::bigMapName, &ScenarioInfo::badBigMapName, &ScenarioInfo::scenarioText4,
        &ScenarioInfo::stratMapName, &ScenarioInfo::mapOverlayName, &ScenarioInfo::aiFileName,
        &ScenarioInfo::scenarioText8, &ScenarioInfo::scenarioText9, &ScenarioInfo::goodWeatherName,
        &ScenarioInfo::badWeatherName, &ScenarioInfo::axisTurnName, &ScenarioInfo::alliedTurnName}) {
    scenario.*text = plain.*text;
  }
  battle.axisSideName = "Axis";
  battle.alliedSideName = "Allied";
  battle.countryNames.fill("");
  battle.countryNames[kNewBattleUsCountry] = "US";
  battle.countryNames[kNewBattleGermanCountry] = "Germany";
  std::fill(battle.flagPictures.begin() + kNewBattleFirstCountryByte, battle.flagPictures.end(), 0);
  battle.axisPictureName.clear();
  battle.alliedPictureName.clear();
  battle.countryPictureNames.fill("");
  battle.resourceFolder.clear();
  battle.mapFolder.clear();
}

void sizeNewBattle(uint8_t width, uint8_t height) {
  ScenarioInfo& scenario = activeScenario();
  BattleInfo& battle = battleInfo();
  battle.mapColumns = width;
  battle.mapRows = height;
  scenario.mapColumns = width;
  scenario.mapRows = height;
  scenario.areaRight = width;
  scenario.areaBottom = height;
  scenario.areaLeft = 0;
  scenario.areaTop = 0;
  scenario.ownPictures = 1;
  // The outer ring of hexes is never played.
  const auto endColumn = static_cast<uint8_t>(width - 1);
  const auto endRow = static_cast<uint8_t>(height - 1);
  battle.playArea = {endColumn, endRow, 1, 1};
  scenario.playEndColumn = endColumn;
  scenario.playEndRow = endRow;
  scenario.playFirstColumn = 1;
  scenario.playFirstRow = 1;
  gameDatabase().hexMap.assign(width, std::vector<HexCell>(height, HexCell{}));
}

// A default the program folder lacks is not copied; the saved file of that
// name is gone all the same, as the default was to replace it.
void copyNewBattleDefaults(const std::string& folder) {
  const std::string defaults = platform::joinProgramPath(folders().programFolder, kNewBattleDefaultsFolder);
  for (const std::string_view name : kNewBattleDefaultFiles) {
    const std::string target = platform::joinProgramPath(folder, name);
    platform::deleteFile(target);
    const std::string source = platform::joinProgramPath(defaults, name);
    if (platform::isFile(source)) platform::copyFile(source, target);
  }
}

bool makeNewBattleFolder(const std::string& folder) {
  return platform::createFolder(platform::joinProgramPath(folders().programFolder, kNewBattleScenariosFolder)) &&
         platform::createFolder(folder);
}

}  // namespace

bool isNewBattleSizeValid(uint8_t width, uint8_t height) { return width != 0 && height != 0; }

std::string newBattleFolderPath(std::string_view folderName) {
  return platform::joinProgramPath(platform::joinProgramPath(folders().programFolder, kNewBattleScenariosFolder),
                                   folderName);
}

bool createNewBattle() {
  CreateBattleState& state = createBattleState();
  endTextEntry();
  const std::string folderName = state.folderName.data();
  if (!platform::isSingleComponentName(folderName) || !isNewBattleSizeValid(state.maxWidth, state.maxHeight)) {
    return false;
  }
  state.busy = 1;
  refreshCreateBattleControls();
  const std::string folder = newBattleFolderPath(folderName);
  nameNewBattle(state, folder);
  sizeNewBattle(state.maxWidth, state.maxHeight);
  folders().scenarioFolder = folder;
  folders().battleFolder = folder;
  const bool made = makeNewBattleFolder(folder);
  resetScenarioData();
  if (made) {
    editorScreens().saveScenarioData();
    copyNewBattleDefaults(folder);
    makeBigMapPicture();
  }
  state.busy = 0;
  state.created = made ? 1 : 0;
  refreshCreateBattleControls();
  return made;
}

}  // namespace vostrel
