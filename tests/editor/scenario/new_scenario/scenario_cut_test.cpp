/*
 * Checks the two steps that turn a battle into a smaller scenario: setScenarioWindow works out the
 * view and play rectangle from the location's corners, and cutDataSetToLocation clears or removes
 * what lies outside them. The window test needs only a ScenarioInfo. The cut tests share the
 * global game database, which the fixture fills with a uniform map and resets afterwards, so a
 * test changes just the hexes and records it is about before cutting.
 */
#include "editor/scenario/new_scenario/scenario_cut.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"

namespace vostrel::test {
namespace {

// The corners are stored as given, without sorting, which lets a test pass a minimum above its
// maximum.
ScenarioInfo scenarioCutLocationInfo(uint8_t minColumn, uint8_t minRow, uint8_t maxColumn, uint8_t maxRow) {
  ScenarioInfo scenario;
  scenario.areaLeft = minColumn;
  scenario.areaTop = minRow;
  scenario.areaRight = maxColumn;
  scenario.areaBottom = maxRow;
  return scenario;
}

TEST(ScenarioWindowTest, TheViewLimitsAndPlayRectangleFollowTheLocationOnA40By30Map) {
  struct Case {
    ScenarioInfo scenario;
    std::array<uint8_t, 4> view;  // bytes 14..17
    std::array<uint8_t, 4> rect;  // bytes 18..21
  };
  // For (4, 3) to (20, 15) the play rectangle ends one past the maximum, at 21 and 16, and starts
  // at the minimum. The view reaches further: from column 2 and row 2 to 23 and 17. The whole map
  // shows the limits: ends stop at 40 and 30, the view starts at 0 and the play rectangle at 1.
  const std::vector<Case> cases{
      {scenarioCutLocationInfo(4, 3, 20, 15), {23, 17, 2, 2}, {21, 16, 4, 3}},
      {scenarioCutLocationInfo(0, 0, 39, 29), {40, 30, 0, 0}, {40, 30, 1, 1}},
      // Min above max: an empty location still makes its rectangle from the corners.
      {scenarioCutLocationInfo(30, 20, 10, 5), {13, 7, 28, 19}, {11, 6, 30, 20}},
  };
  // Taken by value because setScenarioWindow writes its results into the scenario, and the cases
  // are const.
  for (Case test : cases) {
    setScenarioWindow(test.scenario, 40, 30);
    const ScenarioInfo& s = test.scenario;
    EXPECT_EQ((std::array<uint8_t, 4>{s.mapColumns, s.mapRows, s.reserved2[0], s.reserved2[1]}), test.view);
    EXPECT_EQ((std::array<uint8_t, 4>{s.playEndColumn, s.playEndRow, s.playFirstColumn, s.playFirstRow}), test.rect);
  }
}

// A 40 x 30 map where every hex has terrain, is held by side 1, carries a
// minefield and every interdiction mark; cut to (4, 3) - (20, 15).
class ScenarioCutTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    HexMap& map = gameDatabase().hexMap;
    // The outer vector is the columns and the inner one the rows, so a cell is map[column][row].
    map.assign(40, std::vector<HexCell>(30));
    for (auto& column : map) {
      for (HexCell& cell : column) {
        setHexField(cell, kTerrain, 1);
        setHexField(cell, kControl, kControlSide1);
        setHexField(cell, kMarkerLevel, 1);
        for (HexField mark : {kAirInterdictS1, kGroundInterdictS1, kAirInterdictS2, kGroundInterdictS2}) {
          setHexField(cell, mark, 1);
        }
      }
    }
  }
  void TearDown() override { resetGameGlobals(); }

  // For hexes on the 40 x 30 map only, as the result of hexAt is dereferenced unchecked.
  static HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

  static constexpr ScenarioLocation kLocation{.minColumn = 4, .minRow = 3, .maxColumn = 20, .maxRow = 15};
};

TEST_F(ScenarioCutTest, HexesOutsideLoseTheirSideAndMarkersAndEveryHexItsInterdiction) {
  setHexField(cell(10, 10), kTerrain, 0);
  cutDataSetToLocation(kLocation);
  struct Case {
    int column;
    int row;
    uint16_t control;
    uint16_t marker;
  };
  // Both corners belong to the location: (4, 3) and (20, 15) keep everything, while one step
  // beyond, at column 21, row 16 or column 3, side and marker are gone.
  const std::vector<Case> cases{
      {4, 3, kControlSide1, 1}, {20, 15, kControlSide1, 1}, {21, 15, 0, 0}, {20, 16, 0, 0}, {3, 3, 0, 0},
      {10, 10, 0, 1},  // no terrain: no side, its marker stays
  };
  for (const Case& test : cases) {
    const HexCell& hex = cell(test.column, test.row);
    EXPECT_EQ(hexField(hex, kControl), test.control) << test.column << "," << test.row;
    EXPECT_EQ(hexField(hex, kMarkerLevel), test.marker) << test.column << "," << test.row;
    // Expected to be 0 inside the location too, unlike the side and the marker.
    for (HexField mark : {kAirInterdictS1, kGroundInterdictS1, kAirInterdictS2, kGroundInterdictS2}) {
      EXPECT_EQ(hexField(hex, mark), 0);
    }
  }
}

TEST_F(ScenarioCutTest, UnitsOutsideAreTakenOffTheMapAndObjectsOutsideGo) {
  GameDatabase& data = gameDatabase();
  data.units.resize(2);
  data.units[0].column = 25;
  data.units[0].row = 5;
  data.units[1].column = 20;
  data.units[1].row = 15;
  // Three objectives to remove stand next to each other, so a loop that skips the element after a
  // removed one would leave one behind.
  for (int column : {30, 31, 32, 10}) {
    ObjectiveRecord& objective = data.objectives.emplace_back();
    objective.column = static_cast<uint8_t>(column);
    objective.row = 5;
  }
  data.supplySources.resize(2);
  data.supplySources[0].column = 2;
  data.supplySources[1].column = 5;
  data.supplySources[1].row = 5;
  data.reinforcements.resize(1);
  data.reinforcements[0].column = 10;
  // One row below the last row, 15, while the strong point further down sits exactly on the first
  // corner.
  data.reinforcements[0].row = 16;
  data.strongPoints.resize(1);
  data.strongPoints[0].column = 4;
  data.strongPoints[0].row = 3;

  cutDataSetToLocation(kLocation);

  // Units are never erased here: the one outside goes to (0, 0) and keeps its place in the list,
  // so indexes of units stay valid.
  ASSERT_EQ(data.units.size(), 2u);
  EXPECT_EQ(data.units[0].column, 0);
  EXPECT_EQ(data.units[0].row, 0);
  EXPECT_EQ(data.units[1].column, 20);
  ASSERT_EQ(data.objectives.size(), 1u);
  EXPECT_EQ(data.objectives[0].column, 10);
  ASSERT_EQ(data.supplySources.size(), 1u);
  EXPECT_EQ(data.supplySources[0].column, 5);
  EXPECT_TRUE(data.reinforcements.empty());
  EXPECT_EQ(data.strongPoints.size(), 1u);
}

TEST_F(ScenarioCutTest, ABridgeStaysOnlyWhileBothItsEndsLieOnHeldHexes) {
  const auto bridge = [](uint8_t column, uint8_t row, uint8_t column2, uint8_t row2, const char* name) {
    BridgeRecord record;
    record.endColumn = column;
    record.endRow = row;
    record.endColumn2 = column2;
    record.endRow2 = row2;
    record.name = name;
    return record;
  };
  // This hex still has its side when the cut starts; the missing terrain alone must cost the
  // second bridge its place. The hex at (14, 8) is the reverse, with terrain but no side.
  setHexField(cell(12, 8), kTerrain, 0);
  setHexField(cell(14, 8), kControl, kControlNone);
  // The last bridge starts on column 20, the last one inside, and ends on 21, so one end outside
  // is enough to remove it.
  gameDatabase().bridges = {bridge(10, 8, 11, 8, "kept"), bridge(11, 8, 12, 8, "no terrain"),
                            bridge(13, 8, 14, 8, "no side"), bridge(20, 8, 21, 8, "outside")};

  cutDataSetToLocation(kLocation);

  ASSERT_EQ(gameDatabase().bridges.size(), 1u);
  EXPECT_EQ(gameDatabase().bridges[0].name, "kept");
}

TEST_F(ScenarioCutTest, ColumnAndRowZeroCountAsInsideAFromZeroLocation) {
  gameDatabase().units.resize(1);
  gameDatabase().units[0].column = 0;
  gameDatabase().units[0].row = 7;
  cutDataSetToLocation({.minColumn = 0, .minRow = 0, .maxColumn = 9, .maxRow = 9});
  // The row tells the two outcomes apart: a unit taken off the map would have row 0, while its
  // column is 0 either way.
  EXPECT_EQ(gameDatabase().units[0].row, 7);
  EXPECT_EQ(hexField(cell(0, 0), kControl), kControlSide1);
}

}  // namespace
}  // namespace vostrel::test
