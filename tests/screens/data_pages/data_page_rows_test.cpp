/*
 * Checks how the rows of the data pages are gathered from the map and the game database. Small
 * maps and hand-made records are set up first, a collecting function then fills the shared page
 * state, and the tests read the slots marked as present and the selected row. Further tests cover
 * the list of paradrops, which is built once and then stepped through by commands, and the losses
 * counted for a drop. The page state and the game globals are reset after each test, because the
 * functions work on them directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "screens/data_pages/data_pages_state.h"
#include "screens/data_pages/data_rows.h"
#include "screens/data_pages/paradrop_list.h"
#include "screens/data_pages/paradrop_section.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace data_page_rows_test {
namespace {

class DataPageRowsTest : public ::testing::Test {
protected:
  void SetUp() override { resetDataPages(); }
  void TearDown() override {
    resetDataPages();
    resetGameGlobals();
  }

  // With an empty terrain list the map still counts as terrain 1, as the row found in the hexside
  // test shows.
  static void buildMap(const std::vector<std::string>& terrainRows, const std::vector<SmallMapHexside>& hexsides = {}) {
    SmallMapLayout layout;
    layout.columns = 6;
    layout.rows = 5;
    layout.playArea = {0, 6, 0, 5};
    layout.terrainRows = terrainRows;
    layout.hexsides = hexsides;
    buildSmallMap(layout);
  }

  static std::vector<int> presentSlots(const DataPagesState& state) {
    std::vector<int> slots;
    // Starts at 1, so slot 0 is never reported, even if it were marked as present.
    for (int slot = 1; slot < kDataRowSlots; ++slot) {
      if (state.rows[static_cast<size_t>(slot)].present) slots.push_back(slot);
    }
    return slots;
  }

  // Row 2 lies on the map, so the column alone decides whether the point does; a test puts one off
  // the map with column 0.
  static StrongPointRecord strongPoint(uint8_t side, uint8_t good, uint8_t bad, uint8_t column, bool destroyed) {
    StrongPointRecord point;
    point.side = side;
    point.combatCrt = good;
    point.combatCrt2 = bad;
    point.column = column;
    point.row = 2;
    point.destroyed = destroyed ? 1 : 0;
    return point;
  }
};

TEST_F(DataPageRowsTest, OnlyTheTerrainTypesOnTheMapGetRowsAndAnEmptyMapNone) {
  struct Case {
    const char* name;
    std::vector<std::string> terrain;
    std::vector<int> slots;
    int selected;
  };
  const std::vector<Case> cases{
      {"clear with a patch of terrain 3", {"111111", "133111", "111111", "111111", "111111"}, {1, 3}, 1},
      {"terrain 4 alone", {"444444", "444444", "444444", "444444", "444444"}, {4}, 4},
      {"no terrain at all", {"xxxxxx", "xxxxxx", "xxxxxx", "xxxxxx", "xxxxxx"}, {}, -1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildMap(test.terrain);
    DataPagesState& state = dataPagesState();
    collectTerrainRows(state, kDataPageCrt, false);
    EXPECT_EQ(presentSlots(state), test.slots);
    // The lowest terrain type present is selected, and -1 stands for no row at all.
    EXPECT_EQ(state.selectedRow, test.selected);
  }
}

TEST_F(DataPageRowsTest, ARowCarriesTheTablesOfTheSideToMoveAndKeepsItsSelection) {
  buildMap({"111111", "133111", "111111", "111111", "111111"});
  TerrainTypeRecord& terrain = gameDatabase().terrainTypes[3];
  // Four different numbers, so a table taken from the wrong side or the wrong weather shows at
  // once.
  terrain.crtGood = 4;
  terrain.crtBad = 5;
  terrain.crtGoodSide2 = 6;
  terrain.crtBadSide2 = 7;
  DataPagesState& state = dataPagesState();
  for (const int16_t side : {int16_t{1}, int16_t{2}}) {
    SCOPED_TRACE(side);
    gameState().sideToMove = side;
    // Row 3 is not the first row, so finding it still selected shows that the last argument keeps
    // the selection.
    state.selectedRow = 3;
    collectTerrainRows(state, kDataPageCrt, true);
    EXPECT_EQ(state.selectedRow, 3);
    EXPECT_EQ(dataRowTable(state.rows[3], kGoodWeatherTables), side == 1 ? 4 : 6);
    EXPECT_EQ(dataRowTable(state.rows[3], kBadWeatherTables), side == 1 ? 5 : 7);
  }
  // Without keeping it, the first row is selected again.
  collectTerrainRows(state, kDataPageCrt, false);
  EXPECT_EQ(state.selectedRow, 1);
}

TEST_F(DataPageRowsTest, HexsidesRoadsAndRailroadsAreListedOnTheTerrainPageOnly) {
  // The river and the cliff share hex 2, 2, while the road and the railway each lie on a hex of
  // their own.
  buildMap({}, {{2, 2, kDirectionSouthEast, SmallMapSide::kMinorRiver},
                {2, 2, kDirectionNorth, SmallMapSide::kCliff},
                {3, 3, kDirectionSouth, SmallMapSide::kMajorRoad},
                {4, 1, kDirectionSouth, SmallMapSide::kRailway}});
  DataPagesState& state = dataPagesState();
  // The same map is first collected for the combat table page, where just the terrain row may
  // appear.
  collectTerrainRows(state, kDataPageCrt, false);
  EXPECT_EQ(presentSlots(state), std::vector<int>{1});

  collectTerrainRows(state, kDataPageTerrain, false);
  EXPECT_EQ(presentSlots(state), (std::vector<int>{1, kDataRowHexsides, kDataRowRoads, kDataRowRailroad}));
  // The hex with the river and the cliff shows the hexsides.
  EXPECT_EQ(state.rows[kDataRowHexsides].column, 2);
  EXPECT_EQ(state.rows[kDataRowHexsides].row, 2);
  EXPECT_EQ(state.rows[kDataRowHexsides].goodTable, 0);
}

TEST_F(DataPageRowsTest, StrongPointsOfASideWithTheSameTablesShareARow) {
  buildMap({});
  std::vector<StrongPointRecord>& points = gameDatabase().strongPoints;
  // The Allied point comes first in the list but must end up in the last row, so the rows cannot
  // simply follow the order of the records.
  points = {strongPoint(2, 1, 2, 1, false), strongPoint(1, 2, 3, 2, false), strongPoint(1, 2, 3, 3, true),
            strongPoint(1, 4, 4, 4, false), strongPoint(1, 2, 3, 0, false), strongPoint(1, 0, 0, 5, false)};
  DataPagesState& state = dataPagesState();
  collectStrongPointRows(state);
  // Axis groups first: (2, 3) with one present and one destroyed, then (4, 4);
  // the strong point off the map and the one without tables count nowhere.
  EXPECT_EQ(presentSlots(state), (std::vector<int>{1, 2, 3}));
  const DataRowSlot& shared = state.rows[1];
  EXPECT_EQ(shared.side, 1);
  EXPECT_EQ(shared.presentCount, 1);
  EXPECT_EQ(shared.destroyedCount, 1);
  // The shared row shows the hex of the first point of its group, at column 2, and not that of the
  // destroyed one at column 3.
  EXPECT_EQ(shared.column, 2);
  EXPECT_EQ(state.rows[3].side, 2);
  EXPECT_EQ(state.selectedRow, 1);
}

TEST_F(DataPageRowsTest, ATableForNonCombatUnitsIsListedWithoutAnyStrongPoint) {
  buildMap({});
  gameDatabase().strongPoints.clear();
  // Tables 1 and 2 are both given the type that is looked for, and the row is expected to name the
  // later one, 2.
  gameDatabase().crts.assign(3, CrtRecord{});
  gameDatabase().crts[1].tableType = 1;
  gameDatabase().crts[2].tableType = 1;
  DataPagesState& state = dataPagesState();
  collectStrongPointRows(state);
  EXPECT_EQ(presentSlots(state), std::vector<int>{kDataRowNonCombat});
  EXPECT_EQ(state.rows[kDataRowNonCombat].goodTable, 2);
  EXPECT_EQ(state.rows[kDataRowNonCombat].badTable, 2);
  // The row is listed, yet it is not selected, so a present row does not always mean a selection.
  EXPECT_EQ(state.selectedRow, -1);
}

// Drop zones 1 to 5 of the supply list after an ordinary source: the second
// is not listed, the fourth has no units.
void buildDrops() {
  std::vector<SupplySourceRecord>& sources = gameDatabase().supplySources;
  sources.assign(6, SupplySourceRecord{});
  // Starts at 1 because entry 0 stays an ordinary source; the index of a drop in the list is then
  // also its zone number.
  for (size_t index = 1; index < sources.size(); ++index) sources[index].kind = kSupplyKindDropZone;
  sources[2].suppressDisplay = 1;
  std::vector<UnitRecord>& units = gameDatabase().units;
  units.assign(4, UnitRecord{});
  // The last unit belongs to zone 5, which leaves zone 4 without any unit.
  const std::vector<uint8_t> zones{1, 2, 3, 5};
  for (size_t index = 0; index < units.size(); ++index) units[index].dropZoneNumber = zones[index];
}

TEST_F(DataPageRowsTest, TheListedDropsAreSteppedThroughInSupplyListOrder) {
  buildMap({});
  buildDrops();
  // A reference to the shared state, so the steps made by the commands below can be seen through
  // it.
  DropNavigation& drops = dataPagesState().drops;
  listParadrops(drops);
  struct Expected {
    int16_t current, number, next, previous;
  };
  // The current, next and previous values are zone numbers, and the number is the place among the
  // listed drops. Zone 3 is therefore drop 2, and zone 5 is drop 3; -1 means there is no neighbour
  // on that side.
  const std::vector<Expected> steps{{1, 1, 3, -1}, {3, 2, 5, 1}, {5, 3, -1, 3}};
  for (size_t step = 0; step < steps.size(); ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(drops.count, 3);
    EXPECT_EQ(drops.current, steps[step].current);
    EXPECT_EQ(drops.currentNumber, steps[step].number);
    EXPECT_EQ(drops.next, steps[step].next);
    EXPECT_EQ(drops.previous, steps[step].previous);
    // Command 435 goes forward. In the last round there is no next drop, so it must leave zone 5
    // current, which the step back to zone 3 below confirms.
    stepParadrop(435);
  }
  // The last drop has no next one; back from it comes the second again.
  stepParadrop(436);
  EXPECT_EQ(drops.current, 3);
  EXPECT_EQ(drops.currentNumber, 2);
}

TEST_F(DataPageRowsTest, WithoutAListedDropThereIsNone) {
  buildMap({});
  buildDrops();
  // With every unit moved to the unlisted zone 2, the listed zones have no units left and drop out
  // as well.
  for (UnitRecord& unit : gameDatabase().units) unit.dropZoneNumber = 2;
  DropNavigation& drops = dataPagesState().drops;
  listParadrops(drops);
  EXPECT_EQ(drops.count, 0);
  EXPECT_EQ(drops.current, -1);
}

TEST_F(DataPageRowsTest, ADropCountsTheStepsAndUnitsItLost) {
  buildMap({});
  buildDrops();
  // This unit belongs to zone 3. It is the only one given losses, so drop 1 must report none.
  UnitRecord& unit = gameDatabase().units[2];
  unit.stepStates = {1, 4, 9, 0};
  unit.eliminationCount = 1;
  const DropLosses losses = dropLosses(3);
  EXPECT_EQ(losses.stepsLost, 2);
  EXPECT_EQ(losses.unitsLost, 1);
  EXPECT_EQ(dropLosses(1).stepsLost, 0);
}

}  // namespace
}  // namespace data_page_rows_test
}  // namespace vostrel::test
