#include "loading/scenario_loading.h"

#include <optional>
#include <string>

#include "data/files/ai_plan_files.h"
#include "data/files/battle_data_file.h"
#include "data/files/country_data_file.h"
#include "data/files/formation_area_file.h"
#include "data/files/formation_files.h"
#include "data/files/hex_map_file.h"
#include "data/files/map_object_files.h"
#include "data/files/rule_table_files.h"
#include "data/files/scenario_data_file.h"
#include "data/files/string_data_file.h"
#include "data/files/unit_files.h"
#include "data/game_database.h"
#include "loading/load_progress_bar.h"
#include "loading/scenario_pictures.h"
#include "loading/scenario_window.h"
#include "gfx/archives/archive_set.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/arrival_marks.h"
#include "rules/map/bridge_hexsides.h"
#include "rules/map/country_sides.h"
#include "rules/map/hex_stacks.h"
#include "rules/map/object_indexes.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/map/pictures/map_picture_slots.h"

namespace vostrel {

namespace {

int16_t scenarioLoaded = 0;

// Picture loads between the tables, with the progress shown after each.
constexpr int kSidePicturesPercent = 10;
constexpr int kAlliedPicturePercent = 20;
constexpr int kBigMapPercent = 50;
constexpr int kFirstCountryPercent = 55;
constexpr int kCountryPercentStep = 5;
constexpr int kTablesReadPercent = 90;

// Opens the battle's picture archive from the battle folder.
void openBattlePictures() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  PictureArchiveSet* archives = graphics != nullptr ? graphics->qvgsGetArchiveSet() : nullptr;
  if (archives == nullptr) return;
  archives->closeArchive(kScenarioPictureArchive);
  archives->setArchiveGameFolder(folders().battleFolder);
  archives->openArchive(kScenarioPictureArchive, 0);
  archives->restoreArchiveGameFolder();
}

// The scenario folder's description; none when it has no readable one.
std::optional<ScenarioInfo> readDescription() {
  const ScenarioInfo* description = readScenarioData(folders().scenarioFolder);
  if (description == nullptr) return std::nullopt;
  return *description;
}

// The description, the window and the empty map the tables are read into.
void takeScenarioDescription(const ScenarioInfo& description, int windowMode) {
  ScenarioInfo& scenario = activeScenario();
  BattleInfo& battle = battleInfo();
  scenario = description;
  placeScenarioWindow(scenario, battle, windowMode, savedWindowBounds());
  gameDatabase().hexMap.assign(battle.mapColumns, std::vector<HexCell>(battle.mapRows, HexCell{}));
  setScenarioPlayArea(scenario, battle, windowMode);
  scenario.mapColumns = battle.mapColumns;
  scenario.mapRows = battle.mapRows;
  scenario.reserved2 = {};
  folders().loadedScenarioFolder = folders().scenarioFolder;
}

void loadScenarioPictures(int windowMode) {
  drawLoadProgressBar(0);
  loadScenarioPicture(kAxisSidePicture, windowMode);
  drawLoadProgressBar(kSidePicturesPercent);
  loadScenarioPicture(kAlliedSidePicture, windowMode);
  drawLoadProgressBar(kAlliedPicturePercent);
  loadScenarioPicture(kMapWorkPicture, windowMode);
  drawLoadProgressBar(kBigMapPercent);
  for (int country = 0; country < kCountryCount; ++country) {
    loadScenarioPicture(kFirstCounterSheetPicture + country, windowMode);
    loadScenarioPicture(kFirstDataPicture + country, windowMode);
    if (country < kCountryCount - 1) drawLoadProgressBar(kFirstCountryPercent + kCountryPercentStep * country);
  }
}

// Tables whose readers others depend on come first: country sides before
// strong points, units before formations, the sized map before any hex.
void readMapTables() {
  readCountryDataFile();
  readTerrainTypeFile();
  readStringDataFile();
  readHexMapFile();
  readAiRegionFile();
  readObjectiveFile();
}

void readForceTables() {
  readUnknownTypeFile();
  readUnitFiles();
  readStrongPointFile();
  readOmaFile();
  readBridgeFile();
  readCrtFile();
  readReinforcementFile();
  readFormationFiles();
  readSupplyFile();
}

void rebuildDerivedHexState() {
  recomputeBridgeHexsides(false);
  recomputeHexStrongPointIndex(false);
  markArrivalHexes(false);
  recomputeHexSupplySourceIndex(false, false);
  rebuildHexStacks(false, false, true);
  copyCountrySideToUnits();
}

// With a description the load is a full one; without, only the tables are read again.
void loadTables(const ScenarioInfo* description, int windowMode) {
  const bool full = description != nullptr;
  if (full) takeScenarioDescription(*description, windowMode);
  const std::string& aiFileName = activeScenario().aiFileName;
  if (!aiFileName.empty()) loadAiFiles(aiFileName);
  readMapTables();
  if (full) loadScenarioPictures(windowMode);
  readForceTables();
  if (full) drawLoadProgressBar(kTablesReadPercent);
  readFormationAreaFile();
  rebuildDerivedHexState();
  if (full) drawLoadProgressBar(100);
}

}  // namespace

bool loadScenario(int windowMode) {
  // Without a readable description nothing is loaded and nothing changes.
  const std::optional<ScenarioInfo> description = readDescription();
  if (!description) return false;
  forgetGroundMapPicture();
  readBattleData();
  folders().loadedBattleFolder = folders().battleFolder;
  openBattlePictures();
  loadTables(&*description, windowMode);
  scenarioLoaded = 1;
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
  return true;
}

bool loadScenarioTables(int windowMode, bool reload) {
  if (reload) {
    loadTables(nullptr, windowMode);
    return true;
  }
  const std::optional<ScenarioInfo> description = readDescription();
  if (!description) return false;
  loadTables(&*description, windowMode);
  return true;
}

bool reloadUnitsAndFormations() {
  const bool unitsRead = readUnitFiles();
  const bool formationsRead = readFormationFiles();
  return unitsRead && formationsRead;
}

int16_t isScenarioLoaded() { return scenarioLoaded; }

void resetScenarioLoadedWord() { scenarioLoaded = 0; }

}  // namespace vostrel
