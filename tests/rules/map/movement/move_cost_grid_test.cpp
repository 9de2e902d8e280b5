/*
 * Checks the grid that holds, for each hex and side, the cost of stepping across, with 255 for a
 * closed step. Most cases build a small map, set the search start, adjust the search parameters,
 * build the grid and read a single step south. The remaining tests cover the edge of the play
 * area, the text description of a cell and the separate check whether a unit may enter a hex. Map
 * and search parameters are global, so the fixtures reset them between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/map/movement/move_cost_grid.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace {

constexpr int kWoods = 2;
constexpr int kFromCol = 2;
constexpr int kFromRow = 2;
constexpr int kToCol = 2;  // south of the mover's hex
constexpr int kToRow = 3;
// Sides count clockwise from north at 0, which makes south 3.
constexpr HexDirection kSouth = 3;
constexpr int16_t kLeg = 1;

HexCell& cell(int col, int row) { return *hexAt(gameDatabase().hexMap, col, row); }

// A 5 x 5 map of clear hexes held by side 1, on good ground.
SmallMapLayout clearMapLayout() {
  // Good and bad costs differ only for types 1 and 2, so the ground condition shows up in plain
  // terrain steps alone. The row marked illegal makes a crossing impossible instead of dear: a
  // major river without a way across gives 255, while a minor river adds 2 to the clear step's 3.
  SmallMapLayout layout;
  layout.columns = 5;
  layout.rows = 5;
  layout.playArea = {0, 5, 0, 5};
  layout.terrainCosts = {{.terrainType = 1, .goodCost = 3, .badCost = 5},
                       {.terrainType = 2, .goodCost = 6, .badCost = 8},
                       {.terrainType = 16, .goodCost = 2, .badCost = 2},
                       {.terrainType = 17, .goodCost = 5, .badCost = 5, .illegal = true},
                       {.terrainType = 18, .goodCost = 2, .badCost = 2},
                       {.terrainType = 19, .goodCost = 1, .badCost = 1},
                       {.terrainType = 20, .goodCost = 1, .badCost = 1},
                       {.terrainType = 27, .goodCost = 3, .badCost = 3},
                       {.terrainType = 28, .goodCost = 4, .badCost = 4}};
  return layout;
}

// The feature is named from the mover's hex, so it lies on the very side that the test reads.
SmallMapHexside southSide(SmallMapSide feature) { return {kFromCol, kFromRow, kSouth, feature}; }

// The search moves for side 1 and pays the values kept in kPenaltyValueS2; those in
// kPenaltyValueS1 do not count for it. Terrain costs and penalties of both hexes are summed before
// halving: clear to woods with penalties 4 and 3 is (3 + 6 + 4 + 3) / 2 = 8, where halving in two
// parts would lose one.
void setPenalties(int fromValue, int toValue) {
  setHexField(cell(kFromCol, kFromRow), kPenaltyValueS2, static_cast<uint16_t>(fromValue));
  setHexField(cell(kToCol, kToRow), kPenaltyValueS2, static_cast<uint16_t>(toValue));
}

// The cases name only the members they change, and designated initialisers must keep the order of
// declaration here. The defaults describe a leg mover without penalties on the clear map.
struct StepCase {
  std::string name;
  std::vector<SmallMapHexside> hexsides{};
  std::function<void()> changeMap{};     // after the map is built
  std::function<void()> changeSearch{};  // after the search start is set
  int16_t moveType = kLeg;
  int16_t offRoadPenalty = 0;
  int16_t penaltyScale = 0;
  uint8_t expected = 0;
};

class MoveStepCostTest : public ::testing::TestWithParam<StepCase> {
protected:
  // The parameters start from their defaults, as a case sets only a few and a leftover flag could
  // close the step for another reason.
  void SetUp() override { moveSearchParams() = MoveSearchParams{}; }
  void TearDown() override {
    moveSearchParams() = MoveSearchParams{};
    resetGameGlobals();
  }
};

TEST_P(MoveStepCostTest, StepSouthCosts) {
  const StepCase& step = GetParam();
  SmallMapLayout layout = clearMapLayout();
  layout.hexsides = step.hexsides;
  // The order matters. Hexsides are part of the layout, changeMap needs the finished map, and
  // changeSearch has to follow setMoveSearchStart, which fills the search parameters itself. The
  // grid is built last, since it reads both.
  buildSmallMap(layout);
  if (step.changeMap) step.changeMap();
  setMoveSearchStart(kFromCol, kFromRow, step.moveType, 1, 0, 100, 0, 0, 0, step.penaltyScale, step.offRoadPenalty);
  if (step.changeSearch) step.changeSearch();
  buildMoveCostGrid();
  EXPECT_EQ(directionCostAt(kFromCol, kFromRow, kSouth), step.expected);
}

// The unit list is replaced, so index 0 is this enemy, and the hex has to name it as its top unit
// to be found occupied.
void placeEnemyUnitSouth() {
  UnitRecord enemy;
  enemy.side = 2;
  gameDatabase().units = {enemy};
  setTopUnit(cell(kToCol, kToRow), 0);
}

// The step into woods costs (3 + 6) / 2 = 4, the half being dropped. The lambda is both passed as
// a whole change and called inside a larger one.
const auto woodsSouth = [] { setHexField(cell(kToCol, kToRow), kTerrain, kWoods); };

// With a penalty scale of 5, half of each penalty is forgiven: 10 and 20 become 5 and 10, and (3 +
// 3 + 5 + 10) / 2 gives 10. A penalty of 99 stays whole, so with 10 it is (3 + 3 + 99 + 5) / 2 =
// 55. Penalties of 99 on both hexes give 102, plus 30 extra is 132, cut to 127 so that a dear step
// stays apart from a closed one. An off-road penalty of 7 is no cost but means roads only; such a
// mover pays 2 + 7 / 2 = 5 and not the extra step cost.
INSTANTIATE_TEST_SUITE_P(
    Steps, MoveStepCostTest,
    ::testing::Values(
        StepCase{.name = "ClearIntoWoodsIsTheMeanOfBoth", .changeMap = woodsSouth, .expected = 4},
        StepCase{.name = "PenaltiesOfBothHexesAddHalf",
                 .changeMap = [] { woodsSouth(); setPenalties(4, 3); },
                 .expected = 8},
        StepCase{.name = "MajorRoadCostsItsRoadCost", .hexsides = {southSide(SmallMapSide::kMajorRoad)}, .expected = 1},
        StepCase{.name = "RoadNeedsTheFlagOnBothHexes",
                 .hexsides = {southSide(SmallMapSide::kMajorRoad)},
                 .changeMap = [] { setHexField(cell(kToCol, kToRow), kMajorRoad, 0); },
                 .expected = 3},
        StepCase{.name = "BadGroundReadsTheBadCosts",
                 .changeMap = [] { setGroundCondition(gameState(), 2); },
                 .expected = 5},
        StepCase{.name = "NoGroundHexAlongRoadPaysThePlainCost",
                 .hexsides = {southSide(SmallMapSide::kMinorRoad)},
                 .changeMap = [] { setHexField(cell(kToCol, kToRow), kTerrain, 0); },
                 .expected = 2},
        StepCase{.name = "NoGroundHexAlongRoadIsFreeForSupply",
                 .hexsides = {southSide(SmallMapSide::kMinorRoad)},
                 .changeMap = [] { setHexField(cell(kToCol, kToRow), kTerrain, 0); },
                 .moveType = 0,
                 .expected = 0},
        StepCase{.name = "NoGroundHexOffRoadIsClosed",
                 .changeMap = [] { setHexField(cell(kToCol, kToRow), kControl, 0); },
                 .expected = 255},
        StepCase{.name = "FreeRoadIntoNoGroundHexIsClosed",
                 .hexsides = {southSide(SmallMapSide::kMajorRoad)},
                 .changeMap = [] { setHexField(cell(kToCol, kToRow), kTerrain, 0); },
                 .changeSearch = [] { moveSearchParams().freeRoadLevel = 1; },
                 .expected = 255},
        StepCase{.name = "MajorRoadCrossesMajorRiver",
                 .hexsides = {southSide(SmallMapSide::kMajorRiver), southSide(SmallMapSide::kMajorRoad)},
                 .expected = 1},
        StepCase{.name = "BlownBridgeLetsTheRiverBar",
                 .hexsides = {southSide(SmallMapSide::kMajorRiver), southSide(SmallMapSide::kMajorRoad),
                              southSide(SmallMapSide::kBlownBridge)},
                 .expected = 255},
        StepCase{.name = "MinorRiverAddsItsCost", .hexsides = {southSide(SmallMapSide::kMinorRiver)}, .expected = 5},
        StepCase{.name = "BlownBridgeKeepsTheRiver",
                 .hexsides = {southSide(SmallMapSide::kMinorRiver), southSide(SmallMapSide::kBlownBridge)},
                 .expected = 5},
        StepCase{.name = "IntactBridgeRemovesTheRiver",
                 .hexsides = {southSide(SmallMapSide::kMajorRiver), southSide(SmallMapSide::kBridge)},
                 .expected = 3},
        StepCase{.name = "PontoonRemovesTheRiver",
                 .hexsides = {southSide(SmallMapSide::kMajorRiver), southSide(SmallMapSide::kPontoon)},
                 .expected = 3},
        StepCase{.name = "BridgeLeavesTheCliff",
                 .hexsides = {southSide(SmallMapSide::kCliff), southSide(SmallMapSide::kBridge)},
                 .expected = 7},
        StepCase{.name = "RiverAndCliffAddTheCheaperCrossing",
                 .hexsides = {southSide(SmallMapSide::kCliff), southSide(SmallMapSide::kMinorRiver)},
                 .expected = 5},
        StepCase{.name = "OffRoadPenaltyAddsOffRoad", .offRoadPenalty = 5, .expected = 8},
        StepCase{.name = "OffRoadPenaltyLeavesRoadsAlone",
                 .hexsides = {southSide(SmallMapSide::kMinorRoad)},
                 .offRoadPenalty = 5,
                 .expected = 2},
        StepCase{.name = "RoadsOnlyMoverCannotLeaveTheRoad", .offRoadPenalty = 7, .expected = 255},
        StepCase{.name = "RoadsOnlyMoverPaysRoadPlusHalfPenalties",
                 .hexsides = {southSide(SmallMapSide::kMinorRoad)},
                 .changeMap = [] { setPenalties(4, 3); },
                 .changeSearch = [] { moveSearchParams().extraStepCost = 6; },
                 .offRoadPenalty = 7,
                 .expected = 5},
        StepCase{.name = "RoadsOnlyMoverCannotCrossBridgelessRiverOnRoad",
                 .hexsides = {southSide(SmallMapSide::kMinorRoad), southSide(SmallMapSide::kMinorRiver),
                              southSide(SmallMapSide::kBlownBridge)},
                 .offRoadPenalty = 7,
                 .expected = 255},
        StepCase{.name = "PenaltyScaleForgivesTenths",
                 .changeMap = [] { setPenalties(10, 20); },
                 .penaltyScale = 5,
                 .expected = 10},
        StepCase{.name = "Penalty99IsNeverReduced",
                 .changeMap = [] { setPenalties(99, 10); },
                 .penaltyScale = 5,
                 .expected = 55},
        StepCase{.name = "FullScaleRemovesAllButPenalty99",
                 .changeMap = [] { setPenalties(99, 40); },
                 .penaltyScale = 10,
                 .expected = 52},
        StepCase{.name = "OwnPenaltyValuesDoNotCount",
                 .changeMap = [] { setHexField(cell(kToCol, kToRow), kPenaltyValueS1, 40); },
                 .expected = 3},
        StepCase{.name = "FreeRoadBetweenOwnHexes",
                 .hexsides = {southSide(SmallMapSide::kMajorRoad)},
                 .changeSearch = [] { moveSearchParams().freeRoadLevel = 1; },
                 .expected = 0},
        StepCase{.name = "FreeRoadNeedsTheEnteredHexHeld",
                 .hexsides = {southSide(SmallMapSide::kMajorRoad)},
                 .changeMap = [] { setHexField(cell(kToCol, kToRow), kControl, 2); },
                 .changeSearch = [] { moveSearchParams().freeRoadLevel = 1; },
                 .expected = 1},
        StepCase{.name = "FreeRoadNeedsTheLeftHexHeld",
                 .hexsides = {southSide(SmallMapSide::kMajorRoad)},
                 .changeMap = [] { setHexField(cell(kFromCol, kFromRow), kControl, 2); },
                 .changeSearch = [] { moveSearchParams().freeRoadLevel = 1; },
                 .expected = 1},
        StepCase{.name = "FreeRoadLevelCoversOnlyItsClasses",
                 .hexsides = {southSide(SmallMapSide::kMinorRoad)},
                 .changeSearch = [] { moveSearchParams().freeRoadLevel = 1; },
                 .expected = 2},
        StepCase{.name = "CostAbove127IsClamped",
                 .changeMap = [] { setPenalties(99, 99); },
                 .changeSearch = [] { moveSearchParams().extraStepCost = 30; },
                 .expected = 127},
        StepCase{.name = "EnemyUnitBlocksWhenAsked",
                 .changeMap = placeEnemyUnitSouth,
                 .changeSearch = [] { moveSearchParams().enemyUnitsBlock = 1; },
                 .expected = 255},
        StepCase{.name = "EnemyUnitIgnoredOtherwise",
                 .changeMap = placeEnemyUnitSouth,
                 .expected = 3},
        StepCase{.name = "EnemyStrongPointAlwaysBlocks",
                 .changeMap =
                     [] {
                       StrongPointRecord point;
                       point.side = 2;
                       // The list is replaced so that index 0, written into the hex below, names
                       // this point. enemyUnitsBlock stays off: a strong point bars the step
                       // without being asked, unlike a unit.
                       gameDatabase().strongPoints = {point};
                       setStrongPoint(cell(kToCol, kToRow), 0);
                     },
                 .expected = 255},
        StepCase{.name = "OwnHexesOnlyKeepsOutOfEnemyHexes",
                 .changeMap = [] { setHexField(cell(kToCol, kToRow), kControl, 4); },
                 .changeSearch = [] { moveSearchParams().ownHexesOnly = 1; },
                 .expected = 255},
        StepCase{.name = "ExcludedHexOnlyOutsideTheSupplyPass",
                 .changeMap = [] { setHexField(cell(kToCol, kToRow), kRouteExcluded, 1); },
                 .changeSearch = [] { setMoveSearchFlags(kSearchExcludeMarked | kSearchSupplyPass, true); },
                 .expected = 3},
        StepCase{.name = "ExcludedHexWhenMarked",
                 .changeMap = [] { setHexField(cell(kToCol, kToRow), kRouteExcluded, 1); },
                 .changeSearch = [] { setMoveSearchFlags(kSearchExcludeMarked, true); },
                 .expected = 255},
        StepCase{.name = "OutsideAreaClosedWhileAnAreaIsMarked",
                 .changeMap = [] { setHexField(cell(kToCol, kToRow), kOutsideAreaMark, 1); },
                 .changeSearch = [] { moveSearchParams().areaRestriction = 0; },
                 .expected = 255},
        StepCase{.name = "LaneStepCostsOneAtSea",
                 .changeMap =
                     [] {
                       // Both hexes need the flag of the searched layer. In the next case only the
                       // hex being left has it, and the step is closed although the ground is
                       // clear.
                       setHexField(cell(kFromCol, kFromRow), laneFlagField(2), 1);
                       setHexField(cell(kToCol, kToRow), laneFlagField(2), 1);
                     },
                 .changeSearch =
                     [] {
                       // The layer picks which lane flag counts, and laneSearch is set beside it;
                       // the step then costs 1 instead of the clear ground's 3.
                       moveSearchParams().laneLayer = 2;
                       moveSearchParams().laneSearch = 1;
                     },
                 .expected = 1},
        StepCase{.name = "LaneHexOnlyLeadsAlongTheLane",
                 .changeMap = [] { setHexField(cell(kFromCol, kFromRow), laneFlagField(2), 1); },
                 .changeSearch = [] { moveSearchParams().laneLayer = 2; },
                 .expected = 255}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// The map is built in SetUp because these tests share one layout, while the step cases each build
// their own.
class MoveCostGridTest : public ::testing::Test {
protected:
  void SetUp() override {
    moveSearchParams() = MoveSearchParams{};
    buildSmallMap(clearMapLayout());
  }
  void TearDown() override {
    moveSearchParams() = MoveSearchParams{};
    resetGameGlobals();
  }
};

TEST_F(MoveCostGridTest, RebuildClearsTheEnemyUnitsBlock) {
  // The flag holds for one build. Whoever needs enemy units to block must set it again before the
  // next build.
  moveSearchParams().enemyUnitsBlock = 1;
  buildMoveCostGrid();
  EXPECT_EQ(moveSearchParams().enemyUnitsBlock, 0);
}

TEST_F(MoveCostGridTest, StepsOffThePlayAreaStayClosed) {
  // The end column is exclusive, so columns 0 to 2 remain. Steps across the edge are closed in
  // both directions, while side 4 leads to column 1 and keeps the clear cost of 3.
  activeScenario().playEndColumn = 3;
  setMoveSearchStart(2, 2, kLeg, 1, 0, 100, 0, 0, 0, 0, 0);
  buildMoveCostGrid();
  EXPECT_EQ(directionCostAt(2, 2, 1), 255);  // into column 3
  EXPECT_EQ(directionCostAt(3, 2, 4), 255);  // from column 3
  EXPECT_EQ(directionCostAt(2, 2, 4), 3);
  // A hex outside the map is answered with a closed step, so callers may ask for it.
  EXPECT_EQ(directionCostAt(9, 9, 0), 255);
}

TEST_F(MoveCostGridTest, OffRoadPenaltyIsKeptOnlyWithoutTransport) {
  // The two starts differ only in the eighth argument, which stands for transport. When it is set,
  // the off-road penalty of 5 is dropped.
  setMoveSearchStart(2, 2, kLeg, 1, 0, 100, 0, 1, 1, 0, 5);
  EXPECT_EQ(moveSearchParams().offRoadPenalty, 0);
  setMoveSearchStart(2, 2, kLeg, 1, 0, 100, 0, 0, 1, 0, 5);
  EXPECT_EQ(moveSearchParams().offRoadPenalty, 5);
}

TEST_F(MoveCostGridTest, DescribesACell) {
  setMoveSearchStart(0, 0, kLeg, 1, 0, 100, 0, 0, 0, 0, 0);
  buildMoveCostGrid();
  // No search runs here, so the reach cost that mode 3 describes is written by hand, after the
  // grid has been built.
  movementCostGrid()[0][0].reachCost = 13;
  // Mode 0 lists all six sides clockwise from north. From the corner (0, 0) only north-east,
  // south-east and south lead onto the map, at the clear cost of 3, and a dash stands for a closed
  // side. Modes 1 and 2 give three sides each.
  EXPECT_EQ(describeMoveCell(0, 0, 0), "- 3 3 3 - - ");
  EXPECT_EQ(describeMoveCell(0, 0, 1), "- - 3 ");
  EXPECT_EQ(describeMoveCell(0, 0, 2), "- 3 3 ");
  EXPECT_EQ(describeMoveCell(0, 0, 3), "3");
  EXPECT_EQ(describeMoveCell(1, 1, 3), "-");
}

TEST_F(MoveCostGridTest, DescribesFreeStepsAsADash) {
  for (int col = 0; col < 5; ++col) {
    for (int row = 0; row < 5; ++row) setHexField(*hexAt(gameDatabase().hexMap, col, row), laneFlagField(1), 1);
  }
  // The fifth argument puts the search on lane layer 1, whose flag every hex now carries. The
  // answer is a single dash for the whole cell, not one entry per side as in the test above.
  setMoveSearchStart(2, 2, kLeg, 1, 1, 100, 0, 0, 0, 0, 0);
  buildMoveCostGrid();
  EXPECT_EQ(describeMoveCell(2, 2, 0), "-");
}

// changeHex may be null, which leaves the unit's hex clear and without a road; the test checks for
// that before calling it.
struct EnterCase {
  std::string name;
  uint8_t moveClass;
  uint8_t offRoadPenalty;
  std::function<void(HexCell&)> changeHex;
  int16_t expected;
};

class CanMoveTypeEnterHexTest : public ::testing::TestWithParam<EnterCase> {
protected:
  void TearDown() override { resetGameGlobals(); }
};

TEST_P(CanMoveTypeEnterHexTest, Enters) {
  const EnterCase& test = GetParam();
  SmallMapLayout layout = clearMapLayout();
  layout.units = {{.moveClass = test.moveClass, .column = 1, .row = 1}};
  buildSmallMap(layout);
  gameDatabase().units[0].offRoadPenalty = test.offRoadPenalty;
  // A move cost of 0 means impassable, not free. The index is the move class, so this closes woods
  // to class 3 and leaves the leg unit's entry alone.
  gameDatabase().terrainTypes[kWoods].moveCostGood[3] = 0;  // woods impassable to wheels
  if (test.changeHex) test.changeHex(cell(1, 1));
  // With 0, 0 for the hex, the check judges the unit's own hex (1, 1); that is why changes made
  // there alter the result.
  EXPECT_EQ(canMoveTypeEnterHex(0, 0, 0), test.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Hexes, CanMoveTypeEnterHexTest,
    ::testing::Values(EnterCase{"LegOnClear", 1, 0, nullptr, 1},
                      EnterCase{"WheelInWoods", 3, 0, [](HexCell& hex) { setHexField(hex, kTerrain, kWoods); }, 0},
                      EnterCase{"WheelInWoodsOnMajorRoad", 3, 0,
                                [](HexCell& hex) {
                                  setHexField(hex, kTerrain, kWoods);
                                  // The major road lifts the bar of the woods: the same unit
                                  // without it gets 0.
                                  setHexField(hex, kMajorRoad, 1);
                                },
                                1},
                      EnterCase{"RoadsOnlyOffRoad", 1, 7, nullptr, 0},
                      EnterCase{"RoadsOnlyOnLesserRoad", 1, 7,
                                [](HexCell& hex) { setHexField(hex, kLesserRoad, 1); }, 1}),
    [](const ::testing::TestParamInfo<EnterCase>& info) { return info.param.name; });

TEST(CanMoveTypeEnterHexRangeTest, UnknownUnitEntersNothing) {
  // The layout has no units, so index 5 names none and the answer must be 0 rather than a read
  // past the list.
  buildSmallMap(clearMapLayout());
  EXPECT_EQ(canMoveTypeEnterHex(5, 1, 1), 0);
  // This test has no fixture to clean up after it, so it resets the globals itself; a failed
  // EXPECT does not skip this line.
  resetGameGlobals();
}

}  // namespace
}  // namespace vostrel::test
