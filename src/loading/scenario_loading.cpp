#include "loading/scenario_loading.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/files/ai_plan_files.h"
#include "data/files/battle_data_file.h"
#include "data/files/tables/country_data_file.h"
#include "data/files/tables/formation_area_file.h"
#include "data/files/tables/formation_files.h"
#include "data/files/hex_map_file.h"
#include "data/files/tables/map_object_files.h"
#include "data/files/tables/rule_table_files.h"
#include "data/files/scenario_data_file.h"
#include "data/files/scenario_file_io.h"
#include "data/files/stored_paths.h"
#include "data/files/string_data_file.h"
#include "data/files/tables/table_with_variants.h"
#include "data/files/tables/unit_files.h"
#include "data/game_database.h"
#include "loading/data_file_faults.h"
#include "loading/load_progress_bar.h"
#include "loading/scenario_pictures.h"
#include "loading/scenario_window.h"
#include "gfx/archives/archive_set.h"
#include "gfx/system/ready_graphics.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "rules/map/marks/arrival_marks.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/geometry/object_indexes.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "rules/turns/start/force_options.h"

namespace vostrel {

namespace {

int16_t scenarioLoaded = 0;
std::string lastFailure;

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

// Notes that `folder` holds the data file `baseName` but it could not be
// read, or that the folder does not hold it at all; returns false.
bool failOn(std::string_view folder, std::string_view baseName) {
  const std::optional<std::string> path = heldDataFilePath(folder, baseName);
  if (path) {
    lastFailure = shownPathOf(*path) + ": " + std::string(whyDataFileIsUnreadable(*path, baseName));
  } else {
    // Named as the file is written, under the first extension.
    lastFailure = shownPathOf(platform::joinProgramPath(folder, dataFileName(baseName, kFirstExtension))) + ": " +
                  std::string(kDataFileMissingWords);
  }
  return false;
}

// Every table a scenario is played with. A scenario without one of them
// would be played on an empty map or without its units; only the variant
// files and the computer opponent's files may be left out.
constexpr std::array<std::string_view, 16> kScenarioTables = {
    kCountryDataFileName, kTerrainTypeFileName, kStringDataFileName, kHexMapFileName,
    kAiRegionFileName,    kObjectiveFileName,   kUnknownTypeFileName, kUnitFileName,
    kStrongPointFileName, kOmaFileName,         kBridgeFileName,      kCrtFileName,
    kReinforcementFileName, kFormationFileName, kSupplyFileName,      kFormationAreaFileName,
};

// Whether the scenario folder holds every table; the first it lacks is noted.
bool everyScenarioTableHeld() {
  const std::string& folder = folders().scenarioFolder;
  for (const std::string_view table : kScenarioTables) {
    if (!dataFileExistsInFolder(folder, table)) return failOn(folder, table);
  }
  return true;
}

// Whether the load may go on after the reader of the scenario folder's file
// `baseName` returned `read`: only when it read the file.
bool tableRead(std::string_view baseName, bool read) {
  if (read) return true;
  return failOn(folders().scenarioFolder, baseName);
}

// The same for a table file and its variant file: a missing variant file is
// no failure; a missing table file, or a file of the two that is there but
// cannot be read, is.
bool tablePairRead(TableFileNames names, TableFilesRead read) {
  switch (read) {
    case TableFilesRead::Read:
      return true;
    case TableFilesRead::TableMissing:
    case TableFilesRead::TableUnreadable:
      return failOn(folders().scenarioFolder, names.table);
    case TableFilesRead::VariantsUnreadable:
      return failOn(folders().scenarioFolder, names.variants);
  }
  return false;
}

bool unitFilesRead() { return tablePairRead({kUnitFileName, kVariantUnitFileName}, readUnitFilePair()); }

bool formationFilesRead() {
  return tablePairRead({kFormationFileName, kVariantFormationFileName}, readFormationFilePair());
}

// "prescribedData" is read only under the first extension, and a file whose
// count is 0 gives nothing to read; either way the load goes on, as long as
// the folder holds the file at all.
bool formationAreasRead() {
  if (readFormationAreaFile()) return true;
  const std::string& folder = folders().scenarioFolder;
  if (!dataFileExistsInFolder(folder, kFormationAreaFileName)) return failOn(folder, kFormationAreaFileName);
  const std::string path = dataFilePathInFolder(folder, kFormationAreaFileName, kFirstExtension);
  if (!platform::isFile(path) || tableFileCountsNoRecords(path)) return true;
  return failOn(folder, kFormationAreaFileName);
}

// The scenario folder's description; none, with the failure noted, when it
// has no readable one.
std::optional<ScenarioInfo> readDescription() {
  const std::string& folder = folders().scenarioFolder;
  const ScenarioInfo* description = readScenarioData(folder);
  if (description == nullptr) {
    failOn(folder, kScenarioDataFileName);
    return std::nullopt;
  }
  return *description;
}

// "BattleData" of the battle folder; a missing one leaves the battle's
// description as it was and is no failure.
bool battleDescriptionRead() {
  if (readBattleData()) return true;
  return failOn(folders().battleFolder, kBattleDataFileName);
}

// Everything a load replaces back at its start-up value: no scenario is loaded.
void forgetLoadedScenario() {
  GameGlobals& globals = gameGlobals();
  HistoryLog history = std::move(globals.database.history);
  globals.database = GameDatabase{};
  globals.database.history = std::move(history);
  globals.unitVariants = UnitVariantSet{};
  globals.formationVariants = FormationVariantSet{};
  globals.formationAreas.clear();
  globals.aiSideBlocks = {};
  globals.activeScenario = ScenarioInfo{};
  globals.battle = BattleInfo{};
  globals.moveGrid.clear();
  savedWindowBounds() = SavedWindowBounds{};
  globals.folders.loadedScenarioFolder.clear();
  globals.folders.loadedBattleFolder.clear();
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
// strong points, units before formations, the sized map before any hex. Each
// stops at the first file that is there but cannot be read.
bool readMapTables() {
  return tableRead(kCountryDataFileName, readCountryDataFile()) &&
         tableRead(kTerrainTypeFileName, readTerrainTypeFile()) &&
         tableRead(kStringDataFileName, readStringDataFile()) && tableRead(kHexMapFileName, readHexMapFile()) &&
         tableRead(kAiRegionFileName, readAiRegionFile()) && tableRead(kObjectiveFileName, readObjectiveFile());
}

bool readForceTables() {
  return tableRead(kUnknownTypeFileName, readUnknownTypeFile()) && unitFilesRead() &&
         tableRead(kStrongPointFileName, readStrongPointFile()) && tableRead(kOmaFileName, readOmaFile()) &&
         tableRead(kBridgeFileName, readBridgeFile()) && tableRead(kCrtFileName, readCrtFile()) &&
         tableRead(kReinforcementFileName, readReinforcementFile()) && formationFilesRead() &&
         tableRead(kSupplyFileName, readSupplyFile());
}

void rebuildDerivedHexState() {
  recomputeBridgeHexsides(false);
  recomputeHexStrongPointIndex(false);
  markArrivalHexes(false);
  recomputeHexSupplySourceIndex(false, false);
  rebuildHexStacks(false, false, true);
  copyCountrySideToUnits();
}

// Every data file with the pictures in between (on a full load); false at the
// first file that is there but cannot be read.
bool readTablesAndPictures(bool full, int windowMode) {
  // The computer opponent's files are optional help: a failure there is ignored.
  const std::string& aiFileName = activeScenario().aiFileName;
  if (!aiFileName.empty()) loadAiFiles(aiFileName);
  if (!readMapTables()) return false;
  if (full) loadScenarioPictures(windowMode);
  if (!readForceTables()) return false;
  if (full) drawLoadProgressBar(kTablesReadPercent);
  return formationAreasRead();
}

// What the scenario pictures in this run's slots told the full load: which
// are there, how many counter cells each country's sheet holds and how many
// slots its data picture has. The country data file carries such words too,
// but a reload of the tables keeps the pictures, so it keeps what they told
// with them; the file's words would leave the counters without their figures
// and the panels without their icons.
class KeptScenarioPictureFacts {
public:
  KeptScenarioPictureFacts() {
    const GameDatabase& data = gameDatabase();
    sides_ = {data.sideRules.axisRules.sidePictureLoaded, data.sideRules.alliedRules.sidePictureLoaded};
    for (size_t country = 0; country < kCountryCount; ++country) countries_[country] = factsOf(data.countries[country]);
  }
  void putBack() const {
    GameDatabase& data = gameDatabase();
    data.sideRules.axisRules.sidePictureLoaded = sides_[0];
    data.sideRules.alliedRules.sidePictureLoaded = sides_[1];
    for (size_t country = 0; country < kCountryCount; ++country) {
      CountryRecord& record = data.countries[country];
      const CountryPictureFacts& facts = countries_[country];
      record.counterSheetLoaded = facts.counterSheetLoaded;
      record.countryPictureLoaded = facts.countryPictureLoaded;
      record.counterCellCount = facts.counterCellCount;
      record.dataPictureSlots = facts.dataPictureSlots;
    }
  }

private:
  struct CountryPictureFacts {
    uint8_t counterSheetLoaded = 0;
    uint8_t countryPictureLoaded = 0;
    int16_t counterCellCount = 0;
    uint8_t dataPictureSlots = 0;
  };
  static CountryPictureFacts factsOf(const CountryRecord& record) {
    return {record.counterSheetLoaded, record.countryPictureLoaded, record.counterCellCount, record.dataPictureSlots};
  }

  std::array<uint8_t, 2> sides_{};
  std::array<CountryPictureFacts, kCountryCount> countries_{};
};

// With a description the load is a full one; without, only the tables are
// read again. False, with the failure noted and no scenario loaded, when a
// data file is there but cannot be read.
bool loadTables(const ScenarioInfo* description, int windowMode) {
  const bool full = description != nullptr;
  if (full) takeScenarioDescription(*description, windowMode);
  const KeptScenarioPictureFacts pictureFacts;
  if (!readTablesAndPictures(full, windowMode)) {
    forgetLoadedScenario();
    return false;
  }
  if (!full) pictureFacts.putBack();
  rebuildDerivedHexState();
  if (full) drawLoadProgressBar(100);
  return true;
}

}  // namespace

bool loadScenario(int windowMode) {
  lastFailure.clear();
  // Both descriptions are read before anything is replaced: when either
  // cannot be read, nothing changes.
  const std::optional<ScenarioInfo> description = readDescription();
  // A missing table is found before any picture of the battle is taken.
  if (!description || !everyScenarioTableHeld() || !battleDescriptionRead()) return false;
  forgetGroundMapPicture();
  folders().loadedBattleFolder = folders().battleFolder;
  openBattlePictures();
  if (!loadTables(&*description, windowMode)) return false;
  scenarioLoaded = 1;
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
  return true;
}

bool loadScenarioTables(int windowMode, bool reload) {
  lastFailure.clear();
  if (reload) return loadTables(nullptr, windowMode);
  const std::optional<ScenarioInfo> description = readDescription();
  if (!description) return false;
  return loadTables(&*description, windowMode);
}

bool reloadUnitsAndFormations(bool choose) {
  lastFailure.clear();
  if (!unitFilesRead() || !formationFilesRead()) {
    forgetLoadedScenario();
    return false;
  }
  applyForceOptions(choose);
  return true;
}

const std::string& lastScenarioLoadFailure() { return lastFailure; }

int16_t isScenarioLoaded() { return scenarioLoaded; }

void resetScenarioLoadedWord() { scenarioLoaded = 0; }

}  // namespace vostrel
