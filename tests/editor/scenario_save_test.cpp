/*
 * Saves a scenario into a temporary folder, reads it back and compares the two data sets, and
 * numbers units that arrive at drop zones. The save and the readers work on the same global data,
 * so a round trip copies the globals after saving, resets them, and fills them again from the
 * folder. One table pairs file names with comparisons; it drives both the round trip and the test
 * in which a file of the save cannot be written. The drop zone tests skip the files and call the
 * numbering step directly on hand-made sources and units.
 */
#include "editor/scenario_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/files/battle_data_file.h"
#include "data/files/data_fingerprints.h"
#include "data/files/hex_map_file.h"
#include "data/files/scenario_data_file.h"
#include "data/files/string_data_file.h"
#include "data/files/tables/country_data_file.h"
#include "data/files/tables/formation_area_file.h"
#include "data/files/tables/formation_files.h"
#include "data/files/tables/map_object_files.h"
#include "data/files/tables/rule_table_files.h"
#include "data/files/tables/unit_files.h"
#include "data/game_database.h"
#include "editor/editor_scenario_fixture.h"
#include "editor/scenario_variants.h"
#include "kit/scenario_builder.h"
#include "rules/map/geometry/hex_geometry.h"
#include "support/files/temp_folder.h"

using namespace vostrel;

namespace {

// The arrival status that earns a unit a drop zone number; the cases below show that status 3 on
// the same hex gets 0.
constexpr uint8_t kAirDrop = 4;
constexpr int kDropZoneSource = 2;  // the small scenario's only drop zone

// Reinforcement points, strong points and bridges are stored without their names.
template <typename Record>
std::vector<Record> withoutNames(std::vector<Record> records) {
  // The vector came in by value, so the names are cleared in a copy and the saved data set keeps
  // its own.
  for (Record& record : records) record.name.clear();
  return records;
}

// Whether the data set read back from the folder (first) holds what the
// saved one (second) held, file by file.
struct SavedFile {
  const char* name;
  // The order of the arguments matters: the first is the data read back, the second the data
  // saved. Fields that the folder does not hold, or holds differently, are adjusted on a copy of
  // the saved side.
  std::function<bool(const GameGlobals&, const GameGlobals&)> same;
};

const std::vector<SavedFile>& savedFiles() {
  // Built on the first call and kept for the whole run, so the references that callers hold into
  // the list stay valid.
  static const std::vector<SavedFile> files = {
      {"region", [](auto& r, auto& s) { return r.database.aiRegions == s.database.aiRegions; }},
      {"terrain", [](auto& r, auto& s) { return r.database.hexMap == s.database.hexMap; }},
      {"newunits", [](auto& r, auto& s) { return r.database.units == s.database.units; }},
      {"varunits", [](auto& r, auto& s) { return r.unitVariants.variantUnits == s.unitVariants.variantUnits; }},
      {"unknown", [](auto& r, auto& s) { return r.database.unknownTypes == s.database.unknownTypes; }},
      {"objectives", [](auto& r, auto& s) { return r.database.objectives == s.database.objectives; }},
      {"supply", [](auto& r, auto& s) { return r.database.supplySources == s.database.supplySources; }},
      {"reinforce",
       [](auto& r, auto& s) { return r.database.reinforcements == withoutNames(s.database.reinforcements); }},
      {"formation", [](auto& r, auto& s) { return r.database.formations == s.database.formations; }},
      {"varformations",
       [](auto& r, auto& s) {
         return r.formationVariants.variantFormations == s.formationVariants.variantFormations;
       }},
      {"strong", [](auto& r, auto& s) { return r.database.strongPoints == withoutNames(s.database.strongPoints); }},
      {"operation", [](auto& r, auto& s) { return r.database.omas == s.database.omas; }},
      {"terrainData", [](auto& r, auto& s) { return r.database.terrainTypes == s.database.terrainTypes; }},
      {"bridges", [](auto& r, auto& s) { return r.database.bridges == withoutNames(s.database.bridges); }},
      {"crtData", [](auto& r, auto& s) { return r.database.crts == s.database.crts; }},
      {"countryData",
       [](auto& r, auto& s) {
         // This file carries two tables, so both have to match before it counts as the same.
         return r.database.sideRules == s.database.sideRules && r.database.countries == s.database.countries;
       }},
      {"stringData", [](auto& r, auto& s) { return r.database.gameStrings == s.database.gameStrings; }},
      {"prescribedData", [](auto& r, auto& s) { return r.formationAreas == s.formationAreas; }},
      {"battleData",
       [](auto& r, auto& s) {
         BattleInfo saved = s.battle;
         saved.battleFolderName = r.battle.battleFolderName;  // the reader puts the folder it read from
         return r.battle == saved;
       }},
      {"ScenarioData",
       [](auto& r, auto& s) {
         ScenarioInfo saved = s.activeScenario;
         saved.scenarioSubfolder = r.activeScenario.scenarioSubfolder;  // the folder's own name
         saved.ownPictures = 0;                                         // no picture archive in the folder
         return r.activeScenario == saved;
       }},
  };
  return files;
}

class ScenarioSaveTest : public test::EditorScenarioTest {
protected:
  void SetUp() override {
    EditorScenarioTest::SetUp();
    // Comes after the base set-up, so that the temporary folder has the last word on where the
    // save goes.
    useTempFolder();
  }

  void useTempFolder() {
    // Scenario and battle share one folder here, so a single directory listing shows whatever the
    // save wrote.
    folders().scenarioFolder = temp.path().string();
    folders().battleFolder = temp.path().string();
  }

  // Loads the folder into a fresh data set in the loader's order: the
  // descriptions, the map sized from them, then the tables.
  void readBack() {
    // The folder settings are made again after the reset and before the first reader needs them.
    resetGameGlobals();
    useTempFolder();
    ASSERT_TRUE(readBattleData());
    const ScenarioInfo* scenario = readScenarioData(folders().scenarioFolder);
    ASSERT_NE(scenario, nullptr);
    activeScenario() = *scenario;
    // Columns are the outer index and rows the inner one. Both sizes come from the battle data
    // read above, so this cannot move ahead of readBattleData(), and it precedes the map reader in
    // the list below.
    gameDatabase().hexMap.assign(battleInfo().mapColumns, std::vector<HexCell>(battleInfo().mapRows));
    for (bool (*read)() : {readCountryDataFile, readTerrainTypeFile, readStringDataFile, readHexMapFile,
                           readAiRegionFile, readObjectiveFile, readUnknownTypeFile, readUnitFiles,
                           readStrongPointFile, readOmaFile, readBridgeFile, readCrtFile, readReinforcementFile,
                           readFormationFiles, readSupplyFile, readFormationAreaFile}) {
      // A failed ASSERT leaves this helper but not the test that called it, which is why callers
      // look at HasFatalFailure() straight afterwards.
      ASSERT_TRUE(read());
    }
  }

  static const HexCell& cellAt(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

  // Every entry of the folder, hidden temporaries included: a file by its
  // bytes, anything else by an empty mark.
  using FolderFiles = std::map<std::string, std::optional<std::string>>;
  // The map is sorted by name, so two snapshots compare equal whatever order the directory is
  // listed in.
  FolderFiles folderFiles() const {
    FolderFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
      // A directory becomes nullopt and not an empty text, so it cannot be mistaken for an empty
      // file.
      files[entry.path().filename().string()] =
          entry.is_regular_file() ? std::optional(test::readWholeFile(entry.path())) : std::nullopt;
    }
    return files;
  }

  // GoogleTest builds a new fixture object for each test, so the tests do not share a folder.
  test::TempFolder temp;
};

TEST_F(ScenarioSaveTest, WritesTheScenarioAsItStandsAfterTheSaveSteps) {
  // A major road from (3, 2) into (4, 2), and a unit to land on the drop zone.
  HexCell& roadHex = *hexAt(gameDatabase().hexMap, 3, 2);
  setHexField(roadHex, kMajorRoad, 1);
  // Only the major road fields are set here. The test ends by expecting the minor road fields of
  // the same hex and hexside to be 1 as well.
  setHexField(roadHex, hexsideField(kDirectionSouthEast, kMajorRoadSide), 1);
  const SupplySourceRecord& zone = gameDatabase().supplySources[kDropZoneSource];
  UnitRecord& paratroops = unit(kit::kSmallAlliedUnitOffset + kit::kSmallUnitSupport);
  // Numbering goes by hex, so the unit is put exactly on the zone; its country has to match the
  // zone's too.
  paratroops.column = zone.column;
  paratroops.row = zone.row;
  paratroops.arrivalStatus = kAirDrop;
  // The variant files are only written when there are variants.
  addVariantUnit(variantUnit(kit::kSmallUnitCorpsCombat, 2, 1, "Variant Grenadiers"));
  // A copy of formation 1 keeps that formation's id; the two assignments below turn the copy into
  // a record of variant 2.
  FormationRecord& variantDivision = gameGlobals().formationVariants.variantFormations.emplace_back(
      gameDatabase().formations[1]);
  variantDivision.variant = 2;
  variantDivision.variantStatus = 1;

  EXPECT_EQ(saveScenarioData(), 1);
  // Copied after the save, because the save itself changes the data: road fields, supplyMax and
  // drop zone numbers. A copy made earlier would not match the files, and readBack() wipes the
  // globals.
  const auto saved = std::make_unique<GameGlobals>(gameGlobals());
  readBack();
  if (HasFatalFailure()) return;

  for (const SavedFile& file : savedFiles()) {
    EXPECT_TRUE(std::filesystem::exists(temp.path() / (std::string(file.name) + ".tev"))) << file.name;
    EXPECT_TRUE(file.same(gameGlobals(), *saved)) << file.name;
  }
  for (const UnitRecord& read : gameDatabase().units) {
    // The save settles supplyMax by unit type: 0 for a headquarters, 1 for any other unit.
    EXPECT_EQ(read.supplyMax, read.unitType == kUnitTypeHeadquarters ? 0 : 1) << read.name;
  }
  EXPECT_EQ(hexField(cellAt(3, 2), hexsideField(kDirectionSouthEast, kMinorRoadSide)), 1);
  EXPECT_EQ(hexField(cellAt(3, 2), kMinorRoad), 1);
  // The zone has index 2 among the supply sources but is the first drop zone, so the unit's number
  // is 1: zones are counted, not sources.
  EXPECT_EQ(unit(kit::kSmallAlliedUnitOffset + kit::kSmallUnitSupport).dropZoneNumber, 1);
}

TEST_F(ScenarioSaveTest, TheDescriptionCarriesTheFingerprintsOfTheDataFiles) {
  activeScenario().fileChecksums.fill(0xDEAD);  // whatever an earlier save left
  saveScenarioData();

  const ScenarioInfo& scenario = activeScenario();
  for (int slot = 0; slot < kFingerprintedFileCount; ++slot) {
    // The fingerprint is worked out again from the file on disk, so the check does not lean on the
    // values the save recorded.
    const std::filesystem::path file = temp.path() / std::string(dataFileSlotNames[slot]);
    const DataFileFingerprint fingerprint = fingerprintDataFile(file.string());
    // Rules out an empty file, whose size of zero would also match a slot that was never filled.
    EXPECT_GT(fingerprint.size, 0u) << file;
    EXPECT_EQ(scenario.fileChecksums[slot], fingerprint.checksum) << file;
    EXPECT_EQ(scenario.fileSizes[slot], fingerprint.size) << file;
  }
  // These slots held 0xDEAD before the save as well, so zero shows that they were cleared and not
  // just passed over.
  for (int slot = kFingerprintedFileCount; slot < kDataFileSlots; ++slot) EXPECT_EQ(scenario.fileChecksums[slot], 0u);

  // The description read from disk has to carry the same values as the one in memory, so the save
  // must know the fingerprints before it writes the description.
  const ScenarioInfo* stored = readScenarioData(temp.path().string());
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->fileChecksums, scenario.fileChecksums);
  EXPECT_EQ(stored->fileSizes, scenario.fileSizes);
}

TEST_F(ScenarioSaveTest, SavesTheHistoricForcesAndMakesTheVariantCurrentAgain) {
  // Kept as a copy, not a reference, because switching the variant puts another name into this
  // unit.
  const std::string historicName = unit(kit::kSmallUnitCorpsCombat).name;
  // The 3 is the variant and the 1 the status for a changed unit, so this record replaces the unit
  // at the same place in the list.
  addVariantUnit(variantUnit(kit::kSmallUnitCorpsCombat, 3, 1, "Variant Grenadiers"));
  switchVariant(3);

  saveScenarioData();

  EXPECT_EQ(currentScenarioVariant(), 3);
  EXPECT_EQ(unit(kit::kSmallUnitCorpsCombat).name, "Variant Grenadiers");
  EXPECT_EQ(unit(kit::kSmallUnitCorpsHq).supplyMax, 0);  // the save's changes reach the historic copy
  readBack();
  if (HasFatalFailure()) return;
  // Variant 3 was current during the save, yet the units file holds the historic name: the
  // variant's unit goes into the variant file alone.
  EXPECT_EQ(unit(kit::kSmallUnitCorpsCombat).name, historicName);
  const std::vector<UnitRecord>& variants = gameGlobals().unitVariants.variantUnits;
  // Exactly one record: laying the variant over the forces again after the save must not store it
  // twice.
  ASSERT_EQ(variants.size(), 1u);
  EXPECT_EQ(variants[0].name, "Variant Grenadiers");
  EXPECT_EQ(variants[0].variant, 3);
}

// A folder where a file of the save should go: staging that file fails
// with EISDIR, and the files already staged are never put in place.
TEST_F(ScenarioSaveTest, AFileThatCannotBeWrittenStopsTheSaveAndChangesNoFile) {
  const std::vector<SavedFile>& files = savedFiles();
  for (const SavedFile& blocked : files) {
    const std::string blockedName = std::string(blocked.name) + ".tev";
    SCOPED_TRACE(blockedName);
    // Each pass starts from an empty folder; remove_all also clears the directory that the pass
    // before put in a file's place.
    for (const auto& entry : std::filesystem::directory_iterator(temp.path())) std::filesystem::remove_all(entry);
    // Variant records, so that the variant files are written too, and a
    // variant current, to be made current again after the failed save.
    gameGlobals().unitVariants.variantUnits.clear();
    gameGlobals().formationVariants.variantFormations.clear();
    addVariantUnit(variantUnit(kit::kSmallUnitCorpsCombat, 3, 1, "Variant Grenadiers"));
    gameGlobals().formationVariants.variantFormations.push_back(gameDatabase().formations[1]);
    gameGlobals().formationVariants.variantFormations.back().variant = 3;
    gameGlobals().formationVariants.variantFormations.back().variantStatus = 1;
    switchVariant(3);
    // This first save has to succeed, so that the folder holds a complete earlier state for the
    // failed save to leave alone.
    ASSERT_EQ(saveScenarioData(), 1);
    const ScenarioInfo earlier = activeScenario();
    // The file goes first, because a directory cannot be created under a name that a file still
    // holds.
    std::filesystem::remove(temp.path() / blockedName);
    std::filesystem::create_directory(temp.path() / blockedName);
    // Taken with the blocking directory in place, so the comparison after the failed save exposes
    // changed bytes as well as a leftover temporary.
    const FolderFiles before = folderFiles();
    // Changes that reach the map file, early in the save, and the description, last.
    HexCell& changed = *hexAt(gameDatabase().hexMap, 5, 5);
    // Turns 0 into 1 and 1 into 0, so the map differs from the one just saved, whatever the pass
    // before left in this hex.
    setHexField(changed, kMajorRoad, 1 - hexField(changed, kMajorRoad));
    activeScenario().scenarioName = "Renamed";

    EXPECT_EQ(saveScenarioData(), 0);

    EXPECT_EQ(lastDataFileWriteFailure().fileName, blockedName);
    EXPECT_EQ(lastDataFileWriteFailure().reason, "Is a directory");
    EXPECT_EQ(currentScenarioVariant(), 3);
    EXPECT_EQ(folderFiles(), before);
    // The description in memory still vouches for the files the folder holds.
    EXPECT_EQ(activeScenario().fileChecksums, earlier.fileChecksums);
    EXPECT_EQ(activeScenario().fileSizes, earlier.fileSizes);
    // The historic forces are made current before the next pass clears the variant lists, so no
    // variant is in force while its records vanish.
    switchVariant(0);
    activeScenario().scenarioName = earlier.scenarioName;
  }
}

TEST_F(ScenarioSaveTest, ATableLongerThanItsCountWordStopsTheSaveWritingNothing) {
  // One more than 32767, the largest value of a signed 16-bit count.
  gameDatabase().objectives.resize(32768);
  EXPECT_EQ(saveScenarioData(), 0);
  EXPECT_EQ(lastDataFileWriteFailure().fileName, "objectives.tev");
  EXPECT_EQ(lastDataFileWriteFailure().reason, "more records than a 16-bit count can hold");
  EXPECT_TRUE(std::filesystem::is_empty(temp.path())) << "neither a file nor a temporary";
}

class DropZoneNumberTest : public test::EditorScenarioTest {
protected:
  static void addSource(uint8_t kind, uint8_t country, uint8_t column, uint8_t row) {
    SupplySourceRecord source;
    source.kind = kind;
    source.country = country;
    source.column = column;
    source.row = row;
    gameDatabase().supplySources.push_back(source);
  }

  // The returned reference points into the unit list and holds only until the next unit is added,
  // which may move the list.
  static UnitRecord& placeUnit(uint8_t country, uint8_t column, uint8_t row, uint8_t arrivalStatus) {
    UnitRecord& placed = gameDatabase().units.emplace_back();
    placed.country = country;
    placed.column = column;
    placed.row = row;
    placed.arrivalStatus = arrivalStatus;
    placed.dropZoneNumber = 9;  // left from an earlier save
    return placed;
  }
};

TEST_F(DropZoneNumberTest, NumbersAirDroppedUnitsOfTheZonesCountry) {
  // With the fixture's own records gone, zones count from 1 and a unit's index equals the index of
  // its case.
  gameDatabase().units.clear();
  gameDatabase().supplySources.clear();
  addSource(kSupplyKindSource, 1, 2, 2);
  addSource(kSupplyKindDropZone, 1, 3, 3);
  addSource(kSupplyKindDump, 1, 4, 4);
  addSource(kSupplyKindDropZone, 2, 5, 5);
  // Shares hex (5, 5) with the zone of country 2 above. Numbers run over the zones of both
  // countries, so a unit of country 1 on this hex gets 3 and one of country 2 gets 2.
  addSource(kSupplyKindDropZone, 1, 5, 5);

  struct UnitCase {
    const char* name;
    uint8_t country;
    uint8_t column;
    uint8_t row;
    uint8_t arrivalStatus;
    uint8_t expected;
  };
  const std::vector<UnitCase> cases = {
      {"first drop zone", 1, 3, 3, kAirDrop, 1},
      {"second drop zone: sources and dumps are not counted", 2, 5, 5, kAirDrop, 2},
      {"third drop zone on the same hex, its own country", 1, 5, 5, kAirDrop, 3},
      {"arriving otherwise", 1, 3, 3, 3, 0},
      {"another country", 2, 3, 3, kAirDrop, 0},
      {"air drop on a supply source", 1, 2, 2, kAirDrop, 0},
      {"air drop on a dump", 1, 4, 4, kAirDrop, 0},
      {"air drop off every zone", 1, 3, 4, kAirDrop, 0},
  };
  for (const UnitCase& c : cases) placeUnit(c.country, c.column, c.row, c.arrivalStatus);

  numberUnitsAtDropZones();

  for (size_t i = 0; i < cases.size(); ++i) {
    // Every unit started with 9, so an expected 0 proves that the old number was overwritten.
    EXPECT_EQ(gameDatabase().units[i].dropZoneNumber, cases[i].expected) << cases[i].name;
  }
}

TEST_F(DropZoneNumberTest, StopsBeforeTheTwoHundredthZone) {
  gameDatabase().units.clear();
  gameDatabase().supplySources.clear();
  // All zones lie on one hex; zones 1 to 199 belong to country 1 and zone 200 to country 2.
  for (int zone = 1; zone <= 200; ++zone) addSource(kSupplyKindDropZone, zone == 200 ? 2 : 1, 3, 3);
  placeUnit(1, 3, 3, kAirDrop);
  placeUnit(2, 3, 3, kAirDrop);

  numberUnitsAtDropZones();

  // The unit matches zones 1 to 199 and ends with the last of them, so a later match replaces an
  // earlier one. The unit of country 2 matches zone 200 alone, which is not reached, and gets 0.
  EXPECT_EQ(gameDatabase().units[0].dropZoneNumber, 199);
  EXPECT_EQ(gameDatabase().units[1].dropZoneNumber, 0);
}

}  // namespace
