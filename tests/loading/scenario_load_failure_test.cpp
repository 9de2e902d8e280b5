/*
 * Damages or removes scenario files on disk, then checks what a load reports and what it leaves in
 * the data set. The fixture saves two battles: Battle, which stays intact, and Other, whose files
 * the tests harm. A damaged description or a missing table is found before anything is replaced,
 * so the first battle stays as it was; a table that fails while being read leaves no scenario
 * loaded. LoadedState and expectNoScenarioLoaded tell these outcomes apart, and the list of
 * damages serves both the parameterized tests and the reload test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_database.h"
#include "editor/scenario_save.h"
#include "kit/scenario_builder.h"
#include "loading/scenario_folders_fixture.h"
#include "loading/scenario_loading.h"
#include "loading/scenario_window.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

namespace fs = std::filesystem;

// The file layouts' own numbers: a data file's header
// is 29 bytes, the version word its last two; a table file's record count
// follows it.
constexpr size_t kVersionWordOffset = 27;
constexpr size_t kCountWordOffset = 29;

std::string lowerCase(std::string text) {
  // tolower is undefined for negative values other than EOF, hence the cast to unsigned char
  // first.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

// The data file of that base name in `folder`, whatever the letter case of its name.
fs::path dataFileIn(const fs::path& folder, std::string_view baseName) {
  // Comparing stems ignores the extension as well, so the folder should hold one file per base
  // name: with two, the directory order decides which is returned.
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (lowerCase(entry.path().stem().string()) == lowerCase(std::string(baseName))) return entry.path();
  }
  // The failure is recorded without ending the test, because ADD_FAILURE does not return. The path
  // handed back names a file that was not found, so a caller's next file operation may throw.
  ADD_FAILURE() << "no " << baseName << " in " << folder;
  return folder / std::string(baseName);
}

// The file must hold at least this many bytes: the subtraction is unsigned and would wrap to a
// huge size.
void cutBy(const fs::path& file, uintmax_t bytes) { fs::resize_file(file, fs::file_size(file) - bytes); }

void cutTo(const fs::path& file, uintmax_t bytes) { fs::resize_file(file, bytes); }

// Writes a little-endian 16-bit word at `offset`.
void writeWord(const fs::path& file, size_t offset, uint16_t word) {
  // Opening for both reading and writing keeps the rest of the file; opening for output alone
  // would empty it.
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.seekp(static_cast<std::streamoff>(offset));
  // The low byte goes first: 30000 is 0x7530 and is written as 0x30, 0x75.
  const char bytes[2] = {static_cast<char>(word & 0xFF), static_cast<char>(word >> 8)};
  stream.write(bytes, 2);
  ASSERT_TRUE(stream.good()) << file;
}

// What a load leaves of the data set, enough to tell the battle loaded first
// from the other one and from no scenario loaded.
struct LoadedState {
  std::vector<UnitRecord> units;
  std::vector<ObjectiveRecord> objectives;
  std::vector<FormationRecord> formations;
  std::vector<BridgeRecord> bridges;
  std::vector<FormationAreaRecord> formationAreas;
  HexMap hexMap;
  ScenarioInfo scenario;
  BattleInfo battle;
  std::string loadedScenarioFolder;
  std::string loadedBattleFolder;

  // Copies the state by value, so that later loads cannot alter the snapshot. The initializers are
  // matched to the members by position, so a new member needs its value at the same place in this
  // list.
  static LoadedState now() {
    return {gameDatabase().units,
            gameDatabase().objectives,
            gameDatabase().formations,
            gameDatabase().bridges,
            gameGlobals().formationAreas,
            gameDatabase().hexMap,
            activeScenario(),
            battleInfo(),
            folders().loadedScenarioFolder,
            folders().loadedBattleFolder};
  }
};

// The tables are compared inside EXPECT_TRUE, so a mismatch names the table without printing its
// records.
void expectSameState(const LoadedState& expected) {
  const LoadedState actual = LoadedState::now();
  EXPECT_TRUE(actual.units == expected.units);
  EXPECT_TRUE(actual.objectives == expected.objectives);
  EXPECT_TRUE(actual.formations == expected.formations);
  EXPECT_TRUE(actual.bridges == expected.bridges);
  EXPECT_TRUE(actual.formationAreas == expected.formationAreas);
  EXPECT_TRUE(actual.hexMap == expected.hexMap);
  EXPECT_TRUE(actual.scenario == expected.scenario);
  EXPECT_TRUE(actual.battle == expected.battle);
  EXPECT_EQ(actual.loadedScenarioFolder, expected.loadedScenarioFolder);
  EXPECT_EQ(actual.loadedBattleFolder, expected.loadedBattleFolder);
}

// No scenario loaded: what a load replaces is at its start-up value.
void expectNoScenarioLoaded() {
  const GameDatabase& database = gameDatabase();
  EXPECT_TRUE(database.hexMap.empty());
  EXPECT_TRUE(database.units.empty());
  EXPECT_TRUE(database.objectives.empty());
  EXPECT_TRUE(database.formations.empty());
  EXPECT_TRUE(database.bridges.empty());
  EXPECT_TRUE(database.supplySources.empty());
  EXPECT_TRUE(database.strongPoints.empty());
  EXPECT_TRUE(database.crts.empty());
  EXPECT_TRUE(database.aiRegions.empty());
  // Where emptiness is not the test, the start-up value comes from a freshly constructed object,
  // so these checks follow a change of the defaults.
  EXPECT_TRUE(database.gameStrings == GameStringTables{});
  EXPECT_TRUE(database.terrainTypes == GameDatabase{}.terrainTypes);
  EXPECT_TRUE(gameGlobals().unitVariants.variantUnits.empty());
  EXPECT_TRUE(gameGlobals().formationVariants.variantFormations.empty());
  EXPECT_TRUE(gameGlobals().formationAreas.empty());
  EXPECT_TRUE(gameGlobals().aiSideBlocks == GameGlobals{}.aiSideBlocks);
  EXPECT_TRUE(activeScenario() == ScenarioInfo{});
  EXPECT_TRUE(battleInfo() == BattleInfo{});
  EXPECT_TRUE(gameGlobals().moveGrid.empty());
  EXPECT_TRUE(savedWindowBounds() == SavedWindowBounds{});
  EXPECT_EQ(folders().loadedScenarioFolder, "");
  EXPECT_EQ(folders().loadedBattleFolder, "");
}

// The small scenario as the battle "Battle", loaded first, and a changed copy
// of it as the battle "Other", whose files each test damages.
class ScenarioLoadFailureTest : public ScenarioFoldersTest {
protected:
  void SetUp() override {
    ScenarioFoldersTest::SetUp();
    kit::buildSmallScenario();
    saveAsScenario(true);

    // The scenario is built anew before it is changed, so that Other differs from Battle in just
    // these points: the first unit's name, one objective and one bridge fewer, and the game name.
    kit::buildSmallScenario();
    gameDatabase().units[0].name = "Other unit";
    gameDatabase().objectives.pop_back();
    gameDatabase().bridges.pop_back();
    battleInfo().gameName = "Other battle";
    fs::create_directories(otherPath());
    // The folders must point at Other before the save, which writes to wherever they point;
    // otherwise it would overwrite Battle.
    pointFoldersAtOther();
    EXPECT_EQ(saveScenarioData(), 1);
    temp.writeFile("Other/ScenarioPicts.qvr", "");
    // Drops the data set left from building, so each test starts with no scenario loaded and the
    // loaded word at 0.
    resetAll();
  }

  fs::path otherPath() const { return temp.path() / "Other"; }

  void pointFoldersAtOther() const {
    folders().battleFolder = otherPath().string();
    folders().scenarioFolder = otherPath().string();
  }

  // The first battle loaded; the state it leaves.
  LoadedState loadFirstBattle() {
    pointFoldersAt(true);
    // EXPECT is used because ASSERT can only stand in a function returning void. A failed load
    // therefore still returns a snapshot, and the test goes on with a recorded failure.
    EXPECT_TRUE(loadScenario(kWholeBattleMap)) << lastScenarioLoadFailure();
    EXPECT_EQ(isScenarioLoaded(), 1);
    return LoadedState::now();
  }

  bool loadOther() {
    pointFoldersAtOther();
    return loadScenario(kWholeBattleMap);
  }
};

struct Damage {
  // Becomes part of the test's name, so it must be unique in the list and made of letters, digits
  // and underscores.
  const char* name;
  std::string_view baseName;  // the file the failure names
  std::function<void(const fs::path& folder)> damage;
  // Text that must occur somewhere in the failure message, next to the file's name.
  std::string_view reason;
  bool foundBeforeReplacing;  // the data set stays as it was; otherwise no scenario is loaded
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Damage. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// The list is built on first use, which makes it ready when the test suite is instantiated during
// static initialization.
const std::vector<Damage>& damages() {
  static const std::vector<Damage> list = {
      {"NewunitsCutBy10Bytes", "newunits",
       [](const fs::path& folder) { cutBy(dataFileIn(folder, "newunits"), 10); }, "cannot be read whole", false},
      {"ObjectivesCounting30000", "objectives",
       [](const fs::path& folder) { writeWord(dataFileIn(folder, "objectives"), kCountWordOffset, 30000); },
       "cannot be read whole", false},
      {"BattleDataOf45Bytes", "BattleData", [](const fs::path& folder) { cutTo(dataFileIn(folder, "BattleData"), 45); },
       "cannot be read whole", true},
      {"ScenarioDataCutBy10Bytes", "ScenarioData",
       [](const fs::path& folder) { cutBy(dataFileIn(folder, "ScenarioData"), 10); }, "cannot be read whole", true},
      {"HexMapCutBy10Bytes", "terrain", [](const fs::path& folder) { cutBy(dataFileIn(folder, "terrain"), 10); },
       "cannot be read whole", false},
      {"VarunitsThereButCut", "varunits",
       [](const fs::path& folder) {
         // The small scenario has no variant files, and their absence is allowed. A whole units
         // file is copied under the variant name and then cut, to show that a variant file which
         // is there must still be readable.
         const fs::path units = dataFileIn(folder, "newunits");
         const fs::path variants = folder / "varunits.tev";
         fs::copy_file(units, variants);
         cutBy(variants, 10);
       },
       "cannot be read whole", false},
      {"FormationCutBy10Bytes", "formation",
       [](const fs::path& folder) { cutBy(dataFileIn(folder, "formation"), 10); }, "cannot be read whole", false},
      {"UnknownOfVersion29", "unknown",
       [](const fs::path& folder) { writeWord(dataFileIn(folder, "unknown"), kVersionWordOffset, 29); },
       "unreadable version", false},
      {"PrescribedDataCutBy10Bytes", "prescribedData",
       [](const fs::path& folder) { cutBy(dataFileIn(folder, "prescribedData"), 10); }, "cannot be read whole",
       false},
      {"OperationCutBy10Bytes", "operation",
       [](const fs::path& folder) { cutBy(dataFileIn(folder, "operation"), 10); }, "cannot be read whole", false},
  };
  return list;
}

class DamagedScenarioTest : public ScenarioLoadFailureTest, public ::testing::WithParamInterface<Damage> {};

// Loads the good battle first, so that a failed second load has something to keep or to lose.
TEST_P(DamagedScenarioTest, FailsNamesTheFileAndLeavesNoHalfLoadedBattle) {
  const Damage& damage = GetParam();
  const LoadedState first = loadFirstBattle();
  // A marker outside the scenario's tables: if it is still 3 after the failure, neither the load
  // nor its clearing up has touched the history.
  gameDatabase().history.eventCount = 3;  // no load writes the history
  damage.damage(otherPath());
  // The name is looked up after the damage because one of the damages creates its file. It is read
  // from the folder since the message must show the name as the file bears it, letter case and
  // extension included.
  const std::string heldName = dataFileIn(otherPath(), damage.baseName).filename().string();

  EXPECT_FALSE(loadOther());
  const std::string& failure = lastScenarioLoadFailure();
  EXPECT_NE(failure.find(heldName), std::string::npos) << failure;
  EXPECT_NE(failure.find(damage.reason), std::string::npos) << failure;
  // The word stays at 1 even when the failure has emptied the tables, so by itself it does not
  // tell that a battle is there.
  EXPECT_EQ(isScenarioLoaded(), 1);
  EXPECT_EQ(gameDatabase().history.eventCount, 3);
  // The requested folder remains set to Other after the failure. The loaded folder names are
  // separate: they still name the first battle or are empty, as the checks below require.
  EXPECT_EQ(folders().scenarioFolder, otherPath().string());
  if (damage.foundBeforeReplacing) {
    expectSameState(first);
  } else {
    expectNoScenarioLoaded();
  }
}

TEST_P(DamagedScenarioTest, AFailedFirstLoadLeavesTheLoadedWordAt0) {
  const Damage& damage = GetParam();
  // No battle is loaded beforehand here, so the loaded word is still 0 from the reset and the
  // failure must not raise it.
  damage.damage(otherPath());

  EXPECT_FALSE(loadOther());
  EXPECT_FALSE(lastScenarioLoadFailure().empty());
  EXPECT_EQ(isScenarioLoaded(), 0);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedScenarioTest, ::testing::ValuesIn(damages()),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

struct Absence {
  const char* name;
  // Alters the folder of Other in a way that a load must accept.
  std::function<void(const fs::path& folder)> change;
};

void PrintTo(const Absence& absence, std::ostream* out) { *out << absence.name; }

class AllowedAbsenceTest : public ScenarioLoadFailureTest, public ::testing::WithParamInterface<Absence> {};

TEST_P(AllowedAbsenceTest, StillLoads) {
  // With Battle in the data set, finding the unit name of Other below proves that the second load
  // replaced the units.
  loadFirstBattle();
  GetParam().change(otherPath());

  EXPECT_TRUE(loadOther()) << lastScenarioLoadFailure();
  EXPECT_EQ(lastScenarioLoadFailure(), "");
  EXPECT_EQ(folders().loadedScenarioFolder, otherPath().string());
  EXPECT_EQ(gameDatabase().units[0].name, "Other unit");
}

INSTANTIATE_TEST_SUITE_P(
    Absences, AllowedAbsenceTest,
    ::testing::Values(
        Absence{"NoVariantFiles",
                [](const fs::path& folder) {
                  // Nothing is removed in this case; it confirms that the saved scenario never had
                  // the variant files, so the load below runs without them.
                  EXPECT_FALSE(fs::exists(folder / "varunits.tev"));
                  EXPECT_FALSE(fs::exists(folder / "varformations.tev"));
                }},
        Absence{"PrescribedDataUnderTheSecondExtensionOnly",
                [](const fs::path& folder) {
                  // The table is required, but either extension will do: under .vts alone it still
                  // counts as present, whereas without any such file the load is refused.
                  const fs::path areas = dataFileIn(folder, "prescribedData");
                  fs::rename(areas, folder / "prescribedData.vts");
                }},
        Absence{"PrescribedDataCounting0",
                [](const fs::path& folder) { writeWord(dataFileIn(folder, "prescribedData"), kCountWordOffset, 0); }},
        Absence{"NoBattleData", [](const fs::path& folder) { fs::remove(dataFileIn(folder, "BattleData")); }}),
    [](const ::testing::TestParamInfo<Absence>& info) { return std::string(info.param.name); });

// Every table a scenario is played with; the file layouts' own names.
constexpr const char* kScenarioTables[] = {
    "countryData", "terrainData", "stringData", "terrain",  "region",    "objectives", "unknown",   "newunits",
    "strong",      "operation",   "bridges",    "crtData",  "reinforce", "formation",  "supply",    "prescribedData",
};

// A scenario without one of its tables would be played on an empty map or
// without its units: the load is refused naming the file, before anything is
// replaced, and a reload of the tables is refused the same way.
TEST_F(ScenarioLoadFailureTest, AMissingTableRefusesTheLoadNamingItBeforeAnythingIsReplaced) {
  for (const char* table : kScenarioTables) {
    SCOPED_TRACE(table);
    // Each round starts from an empty data set and a fresh folder, so a table removed in one round
    // cannot cause the refusal in the next.
    resetAll();
    fs::remove_all(otherPath());
    // Other is now an exact copy of Battle, so the tables alone could not show which battle is
    // loaded; the loaded folder names in the snapshot can.
    fs::copy(battlePath(), otherPath());
    const LoadedState first = loadFirstBattle();
    const fs::path file = dataFileIn(otherPath(), table);
    fs::remove(file);

    EXPECT_FALSE(loadOther());
    const std::string expected = file.filename().string() + ": missing";
    EXPECT_NE(lastScenarioLoadFailure().find(expected), std::string::npos) << lastScenarioLoadFailure();
    expectSameState(first);

    // Brings the removed table back. The other files are still there, and without
    // overwrite_existing the copy would throw at the first of them.
    fs::copy(battlePath(), otherPath(), fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    ASSERT_TRUE(loadOther()) << lastScenarioLoadFailure();
    // Removed again, this time with Other loaded, so that the reload of the tables meets the gap
    // rather than the full load.
    fs::remove(file);
    EXPECT_FALSE(loadScenarioTables(kWholeBattleMap, true));
    EXPECT_NE(lastScenarioLoadFailure().find(std::string(table) + ".tev: missing"), std::string::npos)
        << lastScenarioLoadFailure();
  }
}

TEST_F(ScenarioLoadFailureTest, AReloadOfADamagedFileFailsTheSameWay) {
  for (const Damage& damage : damages()) {
    if (damage.foundBeforeReplacing) continue;  // a reload reads neither description
    SCOPED_TRACE(damage.name);
    resetAll();
    fs::remove_all(otherPath());
    fs::copy(battlePath(), otherPath());
    // The undamaged battle has to load first, since the damage must be met by the reload alone.
    ASSERT_TRUE(loadOther()) << lastScenarioLoadFailure();
    damage.damage(otherPath());
    const std::string heldName = dataFileIn(otherPath(), damage.baseName).filename().string();

    EXPECT_FALSE(loadScenarioTables(kWholeBattleMap, true));
    EXPECT_NE(lastScenarioLoadFailure().find(heldName), std::string::npos) << lastScenarioLoadFailure();
    EXPECT_NE(lastScenarioLoadFailure().find(damage.reason), std::string::npos) << lastScenarioLoadFailure();
    // As after a failed full load, the word keeps its 1 while the data set is back at its start-up
    // values.
    EXPECT_EQ(isScenarioLoaded(), 1);
    expectNoScenarioLoaded();
  }
}

TEST_F(ScenarioLoadFailureTest, AGoodLoadAfterAFailedOneClearsTheFailure) {
  // Puts a failure text in place first; otherwise the empty text after the good load would prove
  // nothing.
  cutBy(dataFileIn(otherPath(), "newunits"), 10);
  ASSERT_FALSE(loadOther());
  ASSERT_FALSE(lastScenarioLoadFailure().empty());

  loadFirstBattle();
  EXPECT_EQ(lastScenarioLoadFailure(), "");
  EXPECT_NE(gameDatabase().units[0].name, "Other unit");
}

TEST_F(ScenarioLoadFailureTest, AFolderWithoutScenarioDataNamesIt) {
  fs::remove(dataFileIn(otherPath(), "ScenarioData"));

  EXPECT_FALSE(loadOther());
  // With no file to take a name from, the message is expected to use the base name with the .tev
  // extension.
  EXPECT_NE(lastScenarioLoadFailure().find("ScenarioData.tev: missing"), std::string::npos)
      << lastScenarioLoadFailure();
}

// The game loader names a scenario's folder as the game folder joined to its
// stored path with a backslash, the start menu by its host path: the file is
// named one way either way, below the game folder as the program's pages
// name its folders.
TEST_F(ScenarioLoadFailureTest, AFileInsideTheGameFolderIsNamedBelowItWhicheverWayItsFolderWasGiven) {
  folders().programFolder = temp.path().string();
  // Two faults for two calls: the full load stops at the missing description, while the reload of
  // units and formations does not need it and gets as far as the cut units file.
  fs::remove(dataFileIn(otherPath(), "ScenarioData"));
  cutBy(dataFileIn(otherPath(), "newunits"), 10);
  const std::string heldUnits = dataFileIn(otherPath(), "newunits").filename().string();
  const struct {
    const char* label;
    std::string folder;
  } forms[] = {
      {"program path", temp.path().string() + "\\Other"},
      {"host path", otherPath().string()},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.label);
    folders().battleFolder = form.folder;
    folders().scenarioFolder = form.folder;
    EXPECT_FALSE(loadScenario(kWholeBattleMap));
    // The whole text is compared, so a leftover part of the temporary path or a forward slash
    // would fail. Both forms of the folder must shorten to Other and a backslash.
    EXPECT_EQ(lastScenarioLoadFailure(), "Other\\ScenarioData.tev: missing");
    EXPECT_FALSE(reloadUnitsAndFormations(false));
    EXPECT_EQ(lastScenarioLoadFailure(), "Other\\" + heldUnits + ": cannot be read whole");
  }
}

TEST_F(ScenarioLoadFailureTest, UnitsAndFormationsThatCannotBeReadAgainFailTheirReload) {
  // Either file must make the reload fail by itself, so each gets a round with the other left
  // whole.
  for (const char* baseName : {"newunits", "formation"}) {
    SCOPED_TRACE(baseName);
    resetAll();
    fs::remove_all(otherPath());
    fs::copy(battlePath(), otherPath());
    ASSERT_TRUE(loadOther()) << lastScenarioLoadFailure();
    cutBy(dataFileIn(otherPath(), baseName), 10);

    EXPECT_FALSE(reloadUnitsAndFormations(false));
    EXPECT_NE(lastScenarioLoadFailure().find(std::string(baseName) + ".tev: cannot be read whole"),
              std::string::npos)
        << lastScenarioLoadFailure();
    // The failure of one file drops the whole scenario, not just its own table, so units never
    // remain beside formations that were not read.
    expectNoScenarioLoaded();
  }
}

TEST_F(ScenarioLoadFailureTest, UnitsAndFormationsWithoutTheirVariantFilesReloadWhole) {
  loadFirstBattle();
  const std::vector<UnitRecord> units = gameDatabase().units;
  // Emptied so that the comparison below can succeed only if the reload has filled the units again
  // from the file.
  gameDatabase().units.clear();

  EXPECT_TRUE(reloadUnitsAndFormations(false)) << lastScenarioLoadFailure();
  EXPECT_EQ(lastScenarioLoadFailure(), "");
  EXPECT_TRUE(gameDatabase().units == units);
}

}  // namespace
