/*
 * Saves a small scenario to disk, loads it back and checks what arrives in the global database.
 * Data runs from memory through saveAsScenario into the test folders and back through loadSaved or
 * the narrower reload calls. The central subject is windowing: a scenario covering part of a
 * bigger battle map may be cut out, which shifts hexes and units and shrinks the map. All of it
 * works on shared globals such as gameDatabase and battleInfo, so a test must build its data
 * before saving and change it only after loading.
 */
#include "loading/scenario_loading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/game_database.h"
#include "loading/scenario_folders_fixture.h"
#include "loading/scenario_window.h"
#include "kit/scenario_builder.h"
#include "rules/map/hex_state/hex_stacks.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

constexpr int kBigColumns = 60;
constexpr int kBigRows = 40;
constexpr int kMarkedColumn = 10;
constexpr int kMarkedRow = 5;
constexpr uint16_t kMarkedTerrain = 7;

// The small scenario spread over a 60 x 40 battle whose scenario covers the
// area (5, 3)-(20, 15); unit 0 and a distinct terrain stand at (10, 5).
void buildAreaScenario() {
  // The small scenario has to be built first, because the lines below enlarge and overwrite what
  // it put into the globals.
  kit::buildSmallScenario();
  BattleInfo& battle = battleInfo();
  battle.mapColumns = kBigColumns;
  battle.mapRows = kBigRows;
  gameDatabase().hexMap.resize(kBigColumns);
  // The outer vector holds columns and the inner ones rows. Both are resized before the marked hex
  // is looked up, since resizing can move cells and (10, 5) must exist.
  for (std::vector<HexCell>& column : gameDatabase().hexMap) column.resize(kBigRows);
  setHexField(*hexAt(gameDatabase().hexMap, kMarkedColumn, kMarkedRow), kTerrain, kMarkedTerrain);
  UnitRecord& unit = gameDatabase().units[0];
  unit.column = kMarkedColumn;
  unit.row = kMarkedRow;
  ScenarioInfo& scenario = activeScenario();
  scenario.areaLeft = 5;
  scenario.areaTop = 3;
  scenario.areaRight = 20;
  scenario.areaBottom = 15;
  // The scenario repeats the battle's map size, and the loading tests check both copies.
  scenario.mapColumns = kBigColumns;
  scenario.mapRows = kBigRows;
}

// The hexes in play as a half-open range: the end column and row are the first ones outside it. An
// area reaching to column 20 therefore ends at 21.
struct PlayArea {
  int firstColumn;
  int firstRow;
  int endColumn;
  int endRow;
};

PlayArea playAreaOf(const ScenarioInfo& scenario) {
  // The aggregate is filled by position, so this order must match the order of the fields in
  // PlayArea.
  return {scenario.playFirstColumn, scenario.playFirstRow, scenario.playEndColumn, scenario.playEndRow};
}

void expectPlayArea(const PlayArea& expected) {
  // Fields are compared one at a time, so a failure tells which edge is off.
  const PlayArea actual = playAreaOf(activeScenario());
  EXPECT_EQ(actual.firstColumn, expected.firstColumn);
  EXPECT_EQ(actual.firstRow, expected.firstRow);
  EXPECT_EQ(actual.endColumn, expected.endColumn);
  EXPECT_EQ(actual.endRow, expected.endRow);
}

using ScenarioLoadingTest = ScenarioFoldersTest;

TEST_F(ScenarioLoadingTest, AWindowedAreaGetsItsOffsetAMapWithAMarginAndMovedHexes) {
  buildAreaScenario();
  saveAsScenario(false);
  ASSERT_TRUE(loadSaved(false, kWindowedMap));

  const ScenarioInfo& scenario = activeScenario();
  EXPECT_EQ(scenario.windowed, 1);
  // The window starts one hex before the area, at an even column: 5 - 1 = 4. The row offset is 3 -
  // 1 = 2.
  EXPECT_EQ(scenario.windowOffsetColumn, 4);
  EXPECT_EQ(scenario.windowOffsetRow, 2);
  // One margin hex stays on each side here: columns 4 to 21 make 18, and rows 2 to 16 make 15.
  EXPECT_EQ(battleInfo().mapColumns, 18);
  EXPECT_EQ(battleInfo().mapRows, 15);
  EXPECT_EQ(scenario.mapColumns, 18);
  EXPECT_EQ(scenario.mapRows, 15);
  // These sizes are asserted, not just expected, because the next lines index into the map.
  ASSERT_EQ(gameDatabase().hexMap.size(), 18u);
  ASSERT_EQ(gameDatabase().hexMap[0].size(), 15u);
  // The area in window coordinates: 5 - 4 = 1 and 3 - 2 = 1 for the start, 21 - 4 = 17 and 16 - 2
  // = 14 for the end.
  expectPlayArea({1, 1, 17, 14});
  // The battle keeps the same four numbers with the end column and row ahead of the first ones.
  EXPECT_EQ((std::array<uint8_t, 4>{17, 14, 1, 1}), battleInfo().playArea);

  // The hex and the unit from (10, 5) must move by the same offset, to (10 - 4, 5 - 2) = (6, 3),
  // or the unit would stand on the wrong terrain.
  EXPECT_EQ(hexField(*hexAt(gameDatabase().hexMap, 6, 3), kTerrain), kMarkedTerrain);
  EXPECT_EQ(gameDatabase().units[0].column, 6);
  EXPECT_EQ(gameDatabase().units[0].row, 3);

  // The bounds from before the cut are kept apart, still in battle coordinates, since the live
  // records now hold the window's numbers.
  const SavedWindowBounds saved = savedWindowBounds();
  EXPECT_EQ(saved.areaLeft, 5);
  EXPECT_EQ(saved.areaBottom, 15);
  EXPECT_EQ(saved.mapColumns, kBigColumns);
  EXPECT_EQ(saved.mapRows, kBigRows);
}

TEST(ScenarioWindow, AWindowAlwaysStartsOnAnEvenColumn) {
  struct Case {
    uint8_t areaLeft;
    uint8_t areaRight;
    uint8_t offset;
    uint8_t columns;
  };
  // Area (left, 3)-(right, 15) of a 60 x 40 battle; a window never reaches past the battle's map.
  for (const Case& test : {Case{5, 20, 4, 18}, Case{6, 20, 4, 18}, Case{1, 20, 0, 22}, Case{0, 20, 0, 22},
                           Case{50, 60, 48, 12}, Case{90, 95, 88, 0}}) {
    SCOPED_TRACE(int{test.areaLeft});
    ScenarioInfo scenario;
    // A scenario with its own pictures is not windowed, so this has to be 0 for a window to be
    // placed.
    scenario.ownPictures = 0;
    scenario.areaLeft = test.areaLeft;
    scenario.areaTop = 3;
    scenario.areaRight = test.areaRight;
    scenario.areaBottom = 15;
    BattleInfo battle;
    battle.mapColumns = 60;
    battle.mapRows = 40;
    SavedWindowBounds saved;
    // The call rewrites scenario and battle in place and puts the old bounds into saved, so the
    // records are made anew for each case.
    placeScenarioWindow(scenario, battle, kWindowedMap, saved);
    EXPECT_EQ(scenario.windowOffsetColumn, test.offset);
    EXPECT_EQ(battle.mapColumns, test.columns);
    EXPECT_EQ(saved.areaLeft, test.areaLeft);
  }
}

TEST_F(ScenarioLoadingTest, OnTheWholeBattleMapThePlayAreaIsTheScenarioArea) {
  buildAreaScenario();
  saveAsScenario(false);
  ASSERT_TRUE(loadSaved(false, kWholeBattleMap));

  EXPECT_EQ(activeScenario().windowed, 0);
  EXPECT_EQ(gameDatabase().hexMap.size(), static_cast<size_t>(kBigColumns));
  EXPECT_EQ(activeScenario().mapRows, kBigRows);
  // Without a window no offset is subtracted; only the ends become exclusive, 20 + 1 = 21 and 15 +
  // 1 = 16.
  expectPlayArea({5, 3, 21, 16});
  EXPECT_EQ(hexField(*hexAt(gameDatabase().hexMap, kMarkedColumn, kMarkedRow), kTerrain), kMarkedTerrain);
  EXPECT_EQ(gameDatabase().units[0].column, kMarkedColumn);
}

TEST_F(ScenarioLoadingTest, AScenarioThatIsItsOwnBattleIsNeverWindowed) {
  kit::buildSmallScenario();
  saveAsScenario(true);
  // Even when a window is asked for, the map keeps its full size and the play area is the map less
  // its one-hex border.
  for (const int windowMode : {kWholeBattleMap, kWindowedMap}) {
    SCOPED_TRACE(windowMode);
    ASSERT_TRUE(loadSaved(true, windowMode));
    EXPECT_EQ(activeScenario().ownPictures, 1);
    EXPECT_EQ(activeScenario().windowed, 0);
    EXPECT_EQ(battleInfo().mapColumns, kit::kSmallMapColumns);
    expectPlayArea({1, 1, kit::kSmallMapColumns - 1, kit::kSmallMapRows - 1});
  }
}

TEST_F(ScenarioLoadingTest, ALoadRebuildsTheDerivedHexStateAndSetsTheLoadedWord) {
  kit::buildSmallScenario();
  const UnitRecord& first = gameDatabase().units[kit::kSmallUnitCorpsCombat];
  // The position is copied out because the load refills the unit table, after which the reference
  // may no longer be valid.
  const int column = first.column;
  const int row = first.row;
  saveAsScenario(true);
  ASSERT_TRUE(loadSaved(true, kWholeBattleMap));

  EXPECT_EQ(isScenarioLoaded(), 1);
  EXPECT_GE(listedUnitCount(*hexAt(gameDatabase().hexMap, column, row)), 1);
  EXPECT_NE(topUnit(*hexAt(gameDatabase().hexMap, column, row)), -1);
  EXPECT_EQ(folders().loadedScenarioFolder, folders().scenarioFolder);
  EXPECT_EQ(folders().loadedBattleFolder, folders().battleFolder);
}

TEST_F(ScenarioLoadingTest, AFolderWithoutScenarioDataFailsAndChangesNothing) {
  kit::buildSmallScenario();
  saveAsScenario(true);
  removeDataFile(true, "ScenarioData");
  // Memory is filled again after the save, so the copies below describe known tables that a failed
  // load must leave alone.
  kit::buildSmallScenario();
  const std::vector<UnitRecord> unitsBefore = gameDatabase().units;
  const BattleInfo battleBefore = battleInfo();
  pointFoldersAt(true);

  EXPECT_FALSE(loadScenario(kWindowedMap));
  EXPECT_EQ(isScenarioLoaded(), 0);
  EXPECT_TRUE(gameDatabase().units == unitsBefore);
  EXPECT_TRUE(battleInfo() == battleBefore);
}

TEST_F(ScenarioLoadingTest, HostileIndexesInTheTablesCountAsNone) {
  kit::buildSmallScenario();
  UnitRecord& farAway = gameDatabase().units[kit::kSmallUnitCorpsCombat];
  // The odd values must come back from the load unchanged, while the unit is left out of the hex
  // stacks. Every hex is searched below because the stored column gives no hex to look at.
  farAway.column = 250;
  farAway.onMap = 1;
  UnitRecord& lost = gameDatabase().units[kit::kSmallUnitArtillery];
  lost.formationIndex = 900;
  const uint8_t key = lost.formationKey;
  saveAsScenario(true);

  ASSERT_TRUE(loadSaved(true, kWholeBattleMap));
  EXPECT_EQ(gameDatabase().units[kit::kSmallUnitCorpsCombat].column, 250);
  EXPECT_EQ(gameDatabase().units[kit::kSmallUnitArtillery].formationIndex, 900);
  EXPECT_EQ(gameDatabase().units[kit::kSmallUnitArtillery].formationKey, key);
  for (const std::vector<HexCell>& column : gameDatabase().hexMap) {
    for (const HexCell& hex : column) EXPECT_NE(topUnit(hex), kit::kSmallUnitCorpsCombat);
  }
}

TEST_F(ScenarioLoadingTest, AReloadReadsTheTablesAgainButKeepsTheDescriptionAndWindow) {
  buildAreaScenario();
  saveAsScenario(false);
  ASSERT_TRUE(loadSaved(false, kWindowedMap));
  // Memory is changed in two places to tell the halves apart: the unit table is read again and
  // windowed (10 - 4 = 6), while the turn count belongs to the description and stays.
  gameDatabase().units[0].column = 1;
  activeScenario().turnCount = 3;

  ASSERT_TRUE(loadScenarioTables(kWindowedMap, true));
  EXPECT_EQ(gameDatabase().units[0].column, 6);
  EXPECT_EQ(activeScenario().turnCount, 3);
  EXPECT_EQ(battleInfo().mapColumns, 18);
}

// The pictures stay in their slots through a reload, so the flags that say
// so stay too, whatever the country data file stored.
TEST_F(ScenarioLoadingTest, AReloadKeepsThePictureFlagsOfTheLoadedPictures) {
  buildAreaScenario();
  gameDatabase().sideRules.alliedRules.sidePictureLoaded = 0;
  gameDatabase().countries[0].counterSheetLoaded = 0;
  gameDatabase().countries[1].countryPictureLoaded = 0;
  saveAsScenario(false);
  ASSERT_TRUE(loadSaved(false, kWindowedMap));
  // A load starts the data set afresh: the flags are set after it.
  GameDatabase& data = gameDatabase();
  data.sideRules.alliedRules.sidePictureLoaded = 1;
  data.countries[0].counterSheetLoaded = 1;
  data.countries[1].countryPictureLoaded = 1;
  // The counterexample: a flag that is 0 before the reload must not be raised by it.
  data.countries[2].counterSheetLoaded = 0;

  ASSERT_TRUE(loadScenarioTables(kWindowedMap, true));
  EXPECT_EQ(data.sideRules.alliedRules.sidePictureLoaded, 1);
  EXPECT_EQ(data.countries[0].counterSheetLoaded, 1);
  EXPECT_EQ(data.countries[1].countryPictureLoaded, 1);
  EXPECT_EQ(data.countries[2].counterSheetLoaded, 0);
}

TEST_F(ScenarioLoadingTest, UnitsAndFormationsGoBackToTheirScenarioValues) {
  kit::buildSmallScenario();
  saveAsScenario(true);
  ASSERT_TRUE(loadSaved(true, kWholeBattleMap));
  // The copies are taken after the load, so they hold the values as loading leaves them, which is
  // what the reload has to reproduce.
  const std::vector<UnitRecord> units = gameDatabase().units;
  const std::vector<FormationRecord> formations = gameDatabase().formations;
  gameDatabase().units[0].column = 2;
  gameDatabase().formations.clear();

  EXPECT_TRUE(reloadUnitsAndFormations(false));
  EXPECT_TRUE(gameDatabase().units == units);
  EXPECT_TRUE(gameDatabase().formations == formations);
}

TEST_F(ScenarioLoadingTest, ReloadedUnitsTakeTheForceOptionOfTheGame) {
  kit::buildSmallScenario();
  UnitRecord variant = gameDatabase().units[0];  // the Axis corps headquarters
  variant.variantStatus = 1;
  // The variant number is what the force option is matched with: option 2 picks this record,
  // option 0 keeps the historic unit.
  variant.variant = 2;
  variant.name = "Corps HQ (variant 2)";
  gameGlobals().unitVariants.variantUnits = {variant};
  saveAsScenario(true);
  ASSERT_TRUE(loadSaved(true, kWholeBattleMap));
  // The name is copied because each reload replaces the unit record.
  const std::string historicName = gameDatabase().units[0].name;

  for (int16_t option : {0, 2}) {
    SCOPED_TRACE(option);
    gameState().axisForceOption = option;
    ASSERT_TRUE(reloadUnitsAndFormations(false));
    EXPECT_EQ(gameDatabase().units[0].name, option == 2 ? variant.name : historicName);
  }
}

}  // namespace
