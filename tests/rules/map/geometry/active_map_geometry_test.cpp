/*
 * Checks that the geometry calls without explicit bounds take them from the global game state: the
 * active scenario's play area for steps and neighbours, the battle map for the on-map list.
 */
#include "rules/map/geometry/active_map_geometry.h"

#include <gtest/gtest.h>

#include "data/game_database.h"

using namespace vostrel;

namespace {

class ActiveMapGeometryTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    ScenarioInfo& scenario = activeScenario();
    scenario.playFirstColumn = 2;
    scenario.playEndColumn = 6;
    scenario.playFirstRow = 3;
    scenario.playEndRow = 7;
    // The battle map reaches past the play area, so the two neighbour lists must differ at column
    // 6.
    battleInfo().playArea[kPlayAreaEndColumn] = 10;
    battleInfo().playArea[kPlayAreaEndRow] = 9;
  }
  void TearDown() override { resetGameGlobals(); }
};

TEST_F(ActiveMapGeometryTest, StepHexIsBoundedByTheActiveScenario) {
  int16_t column = 3;
  int16_t row = 4;
  EXPECT_EQ(stepHex(column, row, kDirectionSouthWest, 0), 1);
  EXPECT_EQ(column, 2);
  // Column 1 lies before the first play column 2: the step reports 0 but has still changed the
  // coordinates.
  EXPECT_EQ(stepHex(column, row, kDirectionNorthWest, 0), 0);
  EXPECT_EQ(column, 1);
}

TEST_F(ActiveMapGeometryTest, NeighbourListsUseThePlayAreaOrTheBattleMap) {
  NeighbourList inScenario;
  NeighbourList onMap;
  listNeighbourHexes(6, 5, inScenario);
  listNeighbourHexesOnMap(6, 5, onMap);

  // Column 6 is past the scenario's end column, so only the column-5 neighbours count.
  EXPECT_EQ(inScenario[kDirectionNorth].column, -1);
  EXPECT_EQ(inScenario[kDirectionNorthWest].column, 5);
  EXPECT_EQ(onMap[kDirectionNorth].column, 6);
  EXPECT_EQ(onMap[kDirectionNorth].row, 4);
  EXPECT_EQ(onMap[kDirectionNorthEast].column, 7);
}

}  // namespace
