/*
 * Tests the movement search from its cost limits to the routes read out of its grid. A test builds
 * a map, sets the shared search parameters, runs a search and reads reach costs, which start at 10
 * and are 0 where nothing was reached. Step costs are kept between searches with equal keys, so
 * several tests change the map or the parameters between two searches to see whether costs are
 * reused or rebuilt. Larger random maps and the demo battle are checked against a plain
 * priority-queue search over the same step costs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/movement/move_route.h"
#include "rules/map/movement/move_search.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test::move_search_test {
namespace {

constexpr int16_t kLeg = 1;
constexpr uint8_t kNorth = 1;  // route bytes: direction + 1
constexpr uint8_t kSouth = 4;

// Returns a reference into the live map, so tests can alter a hex after the map is built. Such a
// write does not by itself make the search rebuild its step costs.
HexCell& cell(int col, int row) { return *hexAt(gameDatabase().hexMap, col, row); }

// Clear hexes costing 3 for every movement class (a step costs 3), woods 15, on good ground.
SmallMapLayout clearLayout(int columns, int rows) {
  SmallMapLayout layout;
  layout.columns = columns;
  layout.rows = rows;
  // The play area's ends are exclusive and held in 8 bits, so neither columns nor rows may exceed
  // 255.
  layout.playArea = {0, static_cast<uint8_t>(columns), 0, static_cast<uint8_t>(rows)};
  // Good and bad costs differ here only for terrain 1, which lets the ground test tell 3 from 5.
  layout.terrainCosts = {{.terrainType = 1, .goodCost = 3, .badCost = 5},
                       {.terrainType = 2, .goodCost = 15, .badCost = 15},
                       {.terrainType = 19, .goodCost = 1, .badCost = 1}};
  return layout;
}

// Searches for a leg mover of side 1. The allowance is a ceiling on the reach cost and so includes
// the 10 of the start: 22 leaves 12 points to spend. The start and limits stay in the shared
// parameters after the search.
void searchFrom(int col, int row, int16_t maxStepCost, int16_t allowance) {
  setMoveSearchStart(static_cast<int16_t>(col), static_cast<int16_t>(row), kLeg, 1, 0, maxStepCost, 0, 0, 0, 0, 0);
  setMoveSearchLimits(allowance);
  searchMoveRange();
}

RouteBuffer routeTo(int col, int row) {
  RouteBuffer route;
  // Fills the buffer with non-zero bytes first, so that comparing with an empty RouteBuffer shows
  // whether the whole buffer was cleared and not just its first byte.
  route.fill(0xEE);
  buildRouteFromGrid(route, col, row);
  return route;
}

// Counts the bytes before the first 0; a buffer without a 0 gives its full size.
int routeLength(const RouteBuffer& route) {
  return static_cast<int>(std::find(route.begin(), route.end(), 0) - route.begin());
}

class MoveSearchTest : public ::testing::Test {
protected:
  void SetUp() override { moveSearchParams() = MoveSearchParams{}; }
  void TearDown() override {
    moveSearchParams() = MoveSearchParams{};
    resetGameGlobals();
  }
};

TEST_F(MoveSearchTest, TwelveOpsReachFourClearHexes) {
  buildSmallMap(clearLayout(15, 15));
  // 12 points pay for four steps of 3, reaching 10 + 12 = 22; a fifth would make 25.
  searchFrom(7, 7, 100, 22);
  EXPECT_EQ(pathCostAt(7, 7), 10);
  EXPECT_EQ(pathCostAt(7, 11), 22);
  EXPECT_EQ(pathCostAt(7, 12), 0);
  for (int col = 0; col < 15; ++col) {
    for (int row = 0; row < 15; ++row) {
      const int distance = hexDistance(7, 7, static_cast<int16_t>(col), static_cast<int16_t>(row));
      // On even ground the cost depends on the distance alone, so this checks all directions and
      // that the limit cuts at the same ring everywhere.
      EXPECT_EQ(pathCostAt(col, row), distance <= 4 ? 10 + 3 * distance : 0) << col << "," << row;
    }
  }
}

TEST_F(MoveSearchTest, UnitWithTwelveOpsReachesFourClearHexes) {
  SmallMapLayout layout = clearLayout(15, 15);
  layout.units = {{.side = 1, .moveClass = 1, .column = 7, .row = 7}};
  buildSmallMap(layout);
  UnitRecord& unit = gameDatabase().units[0];
  unit.operationPoints = 12;
  unit.unitOps = 12;
  searchUnitMoveRange(0, false, 0, true);
  EXPECT_EQ(pathCostAt(7, 11), 22);
  EXPECT_EQ(pathCostAt(7, 12), 0);
  // With the second argument true the unit's 12 points no longer bind: seven steps reach 10 + 21 =
  // 31.
  searchUnitMoveRange(0, true, 0, true);
  EXPECT_EQ(pathCostAt(7, 14), 31);
}

struct AllowanceCase {
  int kind;
  uint8_t hqExtraOps;
  uint8_t inHqRange;
  int16_t reachedSouth;  // reach cost of the hex 2 south, 0 unreached
};

// Takes the parameter through WithParamInterface, because TestWithParam would bring in a second
// ::testing::Test base beside the one from MoveSearchTest.
class UnitAllowanceTest : public MoveSearchTest, public ::testing::WithParamInterface<AllowanceCase> {};

// 10 OPs and unitOps 8: kind 1 keeps 10 - 8 / 2 = 6, or 10 - (8 + 4) / 2 = 4 with
// the HQ's extra 4 while in its range; two steps south cost 6.
TEST_P(UnitAllowanceTest, ReachesByKind) {
  const AllowanceCase& test = GetParam();
  SmallMapLayout layout = clearLayout(9, 9);
  layout.units = {{.side = 1, .unitType = 4, .moveClass = 1, .column = 1, .row = 1},
                {.side = 1, .moveClass = 1, .column = 4, .row = 4}};
  buildSmallMap(layout);
  FormationRecord formation;
  // Unit 0 is the headquarters of the formation that unit 1 is put in below, so the extra points
  // have an HQ to come from.
  formation.hqUnit = 0;
  gameDatabase().formations = {formation};
  UnitRecord& unit = gameDatabase().units[1];
  unit.formationIndex = 0;
  unit.operationPoints = 10;
  unit.unitOps = 8;
  unit.hqExtraOps = test.hqExtraOps;
  unit.inHqRange = test.inHqRange;
  searchUnitMoveRange(1, false, test.kind, true);
  // One step costs 3 and fits into the 4 or more points of kinds 0 and 1; kind 2 does not leave
  // enough even for that.
  EXPECT_EQ(pathCostAt(4, 5), test.kind == 2 ? 0 : 13);
  EXPECT_EQ(pathCostAt(4, 6), test.reachedSouth);
}

// The third and fourth cases differ only in being in range: with the extra 4 counted, 4 points do
// not pay for two steps, while out of range the 6 points just do.
INSTANTIATE_TEST_SUITE_P(Kinds, UnitAllowanceTest,
                         ::testing::Values(AllowanceCase{0, 0, 0, 16}, AllowanceCase{1, 0, 0, 16},
                                           AllowanceCase{1, 4, 1, 0}, AllowanceCase{1, 4, 0, 16},
                                           AllowanceCase{2, 0, 0, 0}));

TEST_F(MoveSearchTest, ShipKeepsToItsLaneAtOneAStep) {
  SmallMapLayout layout = clearLayout(9, 9);
  layout.units = {{.side = 1, .moveClass = 1, .column = 4, .row = 1}};
  buildSmallMap(layout);
  // Lays lane 2 down the whole of column 4 and nowhere else, so a step to a neighbouring column
  // leaves the lane.
  for (int row = 0; row < 9; ++row) setHexField(cell(4, row), laneFlagField(2), 1);
  UnitRecord& ship = gameDatabase().units[0];
  ship.atSea = 1;
  ship.transportMode = 3;
  ship.shipLane = 1;  // lane 2
  ship.operationPoints = 3;
  searchUnitMoveRange(0, false, 0, true);
  // Three points buy three steps of 1, from row 1 to row 4. The hex at (3, 1) is next to the start
  // but off the lane, so it stays at 0.
  EXPECT_EQ(pathCostAt(4, 4), 13);
  EXPECT_EQ(pathCostAt(4, 5), 0);
  EXPECT_EQ(pathCostAt(3, 1), 0);
  // The lane setting is shared state and must be back at 0, or the next land search would run as a
  // lane search.
  EXPECT_EQ(moveSearchParams().laneSearch, 0);
}

TEST_F(MoveSearchTest, ClosedStartReachesNothingElse) {
  buildSmallMap(clearLayout(7, 7));
  // A start hex that belongs to neither side offers no way out. It still gets its 10, and the
  // large allowance shows that points are not what stops the search.
  setHexField(cell(3, 3), kControl, 0);
  searchFrom(3, 3, 100, 1000);
  for (int col = 0; col < 7; ++col) {
    for (int row = 0; row < 7; ++row) EXPECT_EQ(pathCostAt(col, row), col == 3 && row == 3 ? 10 : 0);
  }
}

TEST_F(MoveSearchTest, TargetAtTheStartGivesAnEmptyRoute) {
  buildSmallMap(clearLayout(7, 7));
  searchFrom(3, 3, 100, 1000);
  // The start is reached at cost 10, yet no step leads to it, so the buffer must come back all
  // zero.
  EXPECT_EQ(routeLength(routeTo(3, 3)), 0);
  EXPECT_EQ(routeTo(3, 3), RouteBuffer{});
}

TEST_F(MoveSearchTest, RouteRunsStraightBackToTheStart) {
  buildSmallMap(clearLayout(9, 9));
  searchFrom(4, 6, 100, 1000);
  const RouteBuffer route = routeTo(4, 2);
  EXPECT_EQ(routeLength(route), 4);
  EXPECT_TRUE(std::all_of(route.begin(), route.begin() + 4, [](uint8_t step) { return step == kNorth; }));
}

TEST_F(MoveSearchTest, RouteOf248StepsIsKeptAnd249IsDropped) {
  // With a single column the only way on is south, so the number of steps equals the row number.
  buildSmallMap(clearLayout(1, 252));
  searchFrom(0, 0, 100, 10000);
  const RouteBuffer full = routeTo(0, 248);
  EXPECT_EQ(routeLength(full), 248);
  EXPECT_TRUE(std::all_of(full.begin(), full.begin() + 248, [](uint8_t step) { return step == kSouth; }));
  // The hex itself is reached, at 10 + 747 = 757. Only its route is too long, and it is dropped
  // whole rather than cut to 248 steps.
  EXPECT_EQ(pathCostAt(0, 249), 10 + 3 * 249);
  EXPECT_EQ(routeTo(0, 249), RouteBuffer{});
}

TEST_F(MoveSearchTest, UnreachedTargetGivesAnEmptyRoute) {
  buildSmallMap(clearLayout(9, 9));
  // An allowance of 13 pays for one step, while the target is three hexes off.
  searchFrom(4, 4, 100, 13);
  EXPECT_EQ(routeTo(4, 7), RouteBuffer{});
}

TEST_F(MoveSearchTest, FreeStepIsNeverTracedBackwards) {
  SmallMapLayout layout = clearLayout(5, 5);
  layout.hexsides = {{2, 2, 3, SmallMapSide::kMajorRoad}};
  buildSmallMap(layout);
  setMoveSearchStart(2, 2, kLeg, 1, 0, 100, 0, 0, 0, 0, 0);
  // Makes the major road free, so the step south costs 0 and (2, 3) has the same reach cost as the
  // start. The hex counts as reached, but no route to it is given.
  moveSearchParams().freeRoadLevel = 1;
  setMoveSearchLimits(1000);
  searchMoveRange();
  EXPECT_EQ(pathCostAt(2, 3), 10);
  EXPECT_EQ(routeTo(2, 3), RouteBuffer{});
}

TEST_F(MoveSearchTest, MaxStepCostExcludesADearStep) {
  SmallMapLayout layout = clearLayout(1, 4);
  layout.terrainRows = {".", "2", ".", "."};  // the step into woods costs (3 + 15) / 2 = 9
  buildSmallMap(layout);
  searchFrom(0, 0, 8, 1000);
  // The woods fill the only column, so barring the step into them also cuts off the hexes behind.
  EXPECT_EQ(pathCostAt(0, 1), 0);
  EXPECT_EQ(pathCostAt(0, 2), 0);
  // The limit is inclusive: 9 admits a step of exactly 9. Leaving the woods costs the same mean of
  // 3 and 15, hence 10 + 9 + 9 = 28.
  searchFrom(0, 0, 9, 1000);
  EXPECT_EQ(pathCostAt(0, 1), 19);
  EXPECT_EQ(pathCostAt(0, 2), 28);
}

TEST_F(MoveSearchTest, EqualKeysShareOneCostBuild) {
  SmallMapLayout layout = clearLayout(9, 9);
  layout.units = {{.side = 1, .moveClass = 1, .column = 2, .row = 2},
                {.side = 1, .moveClass = 1, .column = 2, .row = 6},
                {.side = 2, .moveClass = 1, .column = 6, .row = 6}};
  buildSmallMap(layout);
  for (UnitRecord& unit : gameDatabase().units) unit.operationPoints = unit.unitOps = 30;
  searchUnitMoveRange(0, false, 0, true);
  setHexField(cell(2, 5), kTerrain, 2);  // the map changes without a stale mark
  searchUnitMoveRange(1, false, 0, true);
  // Unit 1 has the same side and movement class as unit 0, so the old step cost of 3 is still used
  // although the hex is woods by now.
  EXPECT_EQ(pathCostAt(2, 5), 13);
  EXPECT_EQ(directionCostAt(2, 6, 0), 3);
  // Marking the grid stale forces the rebuild that the changed terrain needs; the step north then
  // costs (3 + 15) / 2 = 9.
  setMoveGridStale();
  searchUnitMoveRange(1, false, 0, true);
  EXPECT_EQ(directionCostAt(2, 6, 0), 9);
  // Again there is no stale mark; this time the change of side alone must bring the new terrain
  // in.
  setHexField(cell(6, 5), kTerrain, 2);
  searchUnitMoveRange(2, false, 0, true);  // another side: another key
  EXPECT_EQ(directionCostAt(6, 6, 0), 9);
}

TEST_F(MoveSearchTest, ResetForgetsTheCosts) {
  buildSmallMap(clearLayout(5, 5));
  searchFrom(2, 2, 100, 1000);
  setHexField(cell(2, 3), kTerrain, 2);
  resetMoveSearch();
  searchFrom(2, 2, 100, 1000);
  // 10 + 9 for the step into woods. Without the reset, the equal key would have kept the old cost
  // and given 13.
  EXPECT_EQ(pathCostAt(2, 3), 19);
}

TEST_F(MoveSearchTest, FreeRoadSearchLeavesNoFreeCostsBehind) {
  SmallMapLayout layout = clearLayout(5, 5);
  layout.hexsides = {{2, 2, 3, SmallMapSide::kMajorRoad}};
  buildSmallMap(layout);
  searchMoveRange2(2, 2, 1, 1, 100, kLeg, false);
  // The road step is free during this search, so the neighbour costs no more than the start.
  EXPECT_EQ(pathCostAt(2, 3), 10);
  searchFrom(2, 2, 100, 1000);  // the same rebuild key
  // A major road step normally costs 1. If the free costs had stayed in the grid under the same
  // key, this would read 10 again.
  EXPECT_EQ(pathCostAt(2, 3), 11);
  EXPECT_EQ(moveSearchParams().freeRoadLevel, 0);
}

TEST_F(MoveSearchTest, FlippedGroundSearchUsesTheOtherGround) {
  buildSmallMap(clearLayout(5, 5));
  searchMoveRange2(2, 2, 1, 0, 100, kLeg, true);
  // The last argument swaps good ground for bad: 10 + 5 = 15. The search after it gives 10 + 3 =
  // 13, so the swap must not outlast its own call.
  EXPECT_EQ(pathCostAt(2, 3), 15);
  EXPECT_EQ(moveSearchParams().groundOverride, -1);
  searchMoveRange2(2, 2, 1, 0, 100, kLeg, false);
  EXPECT_EQ(pathCostAt(2, 3), 13);
}

TEST_F(MoveSearchTest, RoadSearchKeepsToRoadsOnlyDuringItself) {
  SmallMapLayout layout = clearLayout(5, 5);
  layout.hexsides = {{2, 1, 3, SmallMapSide::kMajorRoad}, {2, 2, 3, SmallMapSide::kMajorRoad}};
  buildSmallMap(layout);
  searchMoveRangeWithRoads(1, 2, 1, 50, kLeg, 0, 1);
  // Two road steps of 1 lead south from (2, 1). The neighbour (1, 2) has no road to it and stays
  // unreached.
  EXPECT_EQ(pathCostAt(2, 3), 12);
  EXPECT_EQ(pathCostAt(1, 2), 0);
  searchFrom(2, 1, 50, 60);
  moveSearchParams().ownHexesOnly = 1;  // the same rebuild key as the road search
  // Runs again from the start and limits that searchFrom left in the parameters, with only
  // ownHexesOnly changed. Off-road steps must be open again, so (1, 2) costs 10 + 3 = 13.
  searchMoveRange();
  EXPECT_EQ(pathCostAt(1, 2), 13);
}

TEST_F(MoveSearchTest, HeadquartersTracesSupplyAlongTheRoad) {
  SmallMapLayout layout = clearLayout(5, 6);
  layout.hexsides = {{1, 1, 3, SmallMapSide::kMajorRoad},
                   {1, 2, 3, SmallMapSide::kMajorRoad},
                   {1, 3, 3, SmallMapSide::kMajorRoad}};
  layout.units = {{.side = 1, .unitType = 4, .moveClass = 3, .column = 1, .row = 1}};
  buildSmallMap(layout);
  UnitRecord& hq = gameDatabase().units[0];
  // The trace moves as leg although the headquarters itself has movement class 3.
  hq.traceMoveType = kLeg;
  hq.traceRestrictions = 1;
  RouteBuffer route;
  searchPathForUnit(0, route, 1, 4);
  EXPECT_EQ(route, (RouteBuffer{kSouth, kSouth, kSouth}));
  // A road step costs 1 + the extra 1, but a roads-only mover pays at most
  // its road's cost plus half the penalties, (0 + 2 x 1) / 2 = 1.
  EXPECT_EQ(pathCostAt(1, 4), 13);
  // This hex is beside the start but has no road to it, which shows that the trace kept to roads.
  EXPECT_EQ(pathCostAt(2, 1), 0);
  // The road option and the extra step cost belong to the trace alone and must be cleared again
  // for later searches.
  EXPECT_EQ(moveSearchParams().roadOption, 0);
  EXPECT_EQ(moveSearchParams().extraStepCost, 0);
}

// Least costs by a plain priority-queue search over the step costs of the
// grid, within the play area and the limits of the last search.
std::vector<std::vector<int>> leastCosts() {
  // Reads limits, start and step costs from what the last search left behind. It therefore checks
  // how the search adds costs up, not whether the step costs themselves are right.
  const MoveSearchParams& params = moveSearchParams();
  const ScenarioRect rect = moveSearchRect();
  // Sized to the end column and row, so the map's own coordinates index it directly; 0 means
  // unreached, as in the grid.
  std::vector<std::vector<int>> best(rect.endColumn, std::vector<int>(rect.endRow, 0));
  if (!containsHex(rect, params.startCol, params.startRow)) return best;
  using Entry = std::tuple<int, int, int>;
  // std::greater puts the cheapest entry on top, so hexes are settled in order of rising cost.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  best[params.startCol][params.startRow] = 10;
  open.emplace(10, params.startCol, params.startRow);
  while (!open.empty()) {
    const auto [cost, col, row] = open.top();
    open.pop();
    // A hex is queued again each time a cheaper way to it is found. Entries whose cost is no
    // longer the best are left over from before and are skipped.
    if (cost != best[col][row]) continue;
    NeighbourList neighbours;
    listNeighbourHexes(col, row, neighbours, rect);
    for (int direction = 0; direction < 6; ++direction) {
      // The cast to a signed byte makes a closed step compare equal to -1, even if it came back as
      // 255.
      const int step = static_cast<int8_t>(directionCostAt(col, row, direction));
      const NeighbourHex next = neighbours[direction];
      // A negative column marks a side without a neighbour in the play area. Both limits are
      // inclusive, and the allowance is compared with the total that includes the start's 10.
      if (next.column < 0 || step == -1 || step > params.maxStepCost || cost + step > params.allowance) continue;
      int& known = best[next.column][next.row];
      // Equal costs are not queued again, which keeps free steps from circling between two hexes
      // without end.
      if (known != 0 && known <= cost + step) continue;
      known = cost + step;
      open.emplace(known, next.column, next.row);
    }
  }
  return best;
}

// Compares the last search with the least costs hex for hex; returns the count of hexes reached.
int expectLeastCosts(const std::string& what) {
  const auto expected = leastCosts();
  const ScenarioRect rect = moveSearchRect();
  int reached = 0;
  int wrong = 0;
  for (int col = 0; col < rect.endColumn; ++col) {
    for (int row = 0; row < rect.endRow; ++row) {
      // The counter goes up for each wrong hex but only the first five are reported, so a broken
      // search on a big map does not flood the output. The final check still gives the full
      // number.
      if (pathCostAt(col, row) != expected[col][row] && ++wrong <= 5) {
        ADD_FAILURE() << what << " at " << col << "," << row << ": " << pathCostAt(col, row) << " instead of "
                      << expected[col][row];
      }
      // Counts from the expected costs, so the result does not depend on the search under test.
      reached += expected[col][row] != 0 ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0) << what;
  return reached;
}

// A square map of random clear, woods, cheap and dear hexes crossed by roads
// every 16 rows, with random penalties of side 2.
void buildRoughMap(int size, uint32_t seed) {
  SmallMapLayout layout = clearLayout(size, size);
  // The standard fixes the output of mt19937 for a seed, and plain remainders are used instead of
  // a distribution, so a seed gives the same map on each platform.
  std::mt19937 random(seed);
  for (int row = 0; row < size; ++row) {
    std::string line;
    for (int col = 0; col < size; ++col) line += "1234"[random() % 4];
    layout.terrainRows.push_back(line);
  }
  for (int row = 8; row < size; row += 16) {
    for (int col = 0; col + 1 < size; ++col) {
      // Going east along a row means direction 1 from an even column and 2 from an odd one. A
      // fixed direction would drift off the row and break the road.
      const auto eastward = static_cast<HexDirection>(col % 2 == 0 ? 1 : 2);
      layout.hexsides.push_back({col, row, eastward, SmallMapSide::kMajorRoad});
    }
  }
  layout.terrainCosts.push_back({.terrainType = 3, .goodCost = 1, .badCost = 1});
  // Off the road, a step between two such hexes costs at least 40 and is barred by the limits of
  // 25 and 12 used below, so the search has to find ways round.
  layout.terrainCosts.push_back({.terrainType = 4, .goodCost = 40, .badCost = 40});
  buildSmallMap(layout);
  for (int col = 0; col < size; ++col) {
    // Penalties run from 0 to 4 and are written after the build because they go into the finished
    // map.
    for (int row = 0; row < size; ++row) setHexField(cell(col, row), kPenaltyValueS2, random() % 5);
  }
}

struct RoughSearch {
  std::string name;
  int size = 0;
  int startCol = 0;
  int startRow = 0;
  int16_t maxStepCost = 0;
  int16_t allowance = 0;
  // The search must reach more hexes than this; otherwise one that stops early because all steps
  // are closed would still agree with the expected costs.
  int leastReached = 0;
};

class RoughMapSearchTest : public MoveSearchTest, public ::testing::WithParamInterface<RoughSearch> {};

TEST_P(RoughMapSearchTest, FindsTheLeastCosts) {
  const RoughSearch& search = GetParam();
  buildRoughMap(search.size, 7);
  searchFrom(search.startCol, search.startRow, search.maxStepCost, search.allowance);
  EXPECT_GT(expectLeastCosts(search.name), search.leastReached);
}

// The big maps have 255 x 255 = 65025 hexes, and the first of them must reach over 60000. The last
// case starts in the final row and tightens both limits, so dear steps and distance each cut hexes
// off.
INSTANTIATE_TEST_SUITE_P(
    Maps, RoughMapSearchTest,
    ::testing::Values(RoughSearch{"Small", 24, 13, 10, 25, 120, 100},
                      RoughSearch{"BigFromTheMiddle", 255, 127, 127, 25, kUnlimitedCost, 60000},
                      RoughSearch{"BigFromACornerWithDearStepsLeftOut", 255, 0, 254, 12, 900, 10000}),
    [](const ::testing::TestParamInfo<RoughSearch>& info) { return info.param.name; });

struct DemoReach {
  std::string name;
  int kind = 0;
  bool noArea = false;
  int16_t ground = kConditionGood;
};

// Shares the parameter reset of MoveSearchTest, while the battle itself is built inside the test,
// once for each parameter.
class DemoBattleReachTest : public MoveSearchTest, public ::testing::WithParamInterface<DemoReach> {};

// Every unit of the demo battle in turn, as a turn of the selection and the
// computer opponent asks, each search reusing the costs where the key allows.
TEST_P(DemoBattleReachTest, EveryUnitReachesTheLeastCosts) {
  const DemoReach& reach = GetParam();
  kit::buildDemoBattle();
  resizeMoveGrid(kit::kDemoMapColumns, kit::kDemoMapRows);
  setGroundCondition(gameState(), reach.ground);
  int searched = 0;
  for (size_t index = 0; index < gameDatabase().units.size(); ++index) {
    UnitRecord& unit = gameDatabase().units[index];
    // Skips units that are off the map or outside the play area, since they have no start hex to
    // search from.
    if (unit.onMap == 0 || !containsHex(moveSearchRect(), unit.column, unit.row)) continue;
    unit.operationPoints = unit.unitOps;
    searchUnitMoveRange(static_cast<int>(index), false, reach.kind, reach.noArea);
    // Must follow each search at once: the next one overwrites the grid and the parameters that
    // the comparison reads.
    expectLeastCosts("unit " + std::to_string(index));
    ++searched;
  }
  // Guards against a battle whose units are nearly all skipped, which would pass without checking
  // much.
  EXPECT_GT(searched, 20);
}

// The second case uses kind 1, which holds back half of unitOps, lifts the area limit and sets
// ground condition 2.
INSTANTIATE_TEST_SUITE_P(Searches, DemoBattleReachTest,
                         ::testing::Values(DemoReach{"FullOpsWithinTheArea"},
                                           DemoReach{"HalfOpsAnywhereOnBadGround", 1, true, 2}),
                         [](const ::testing::TestParamInfo<DemoReach>& info) { return info.param.name; });

}  // namespace
}  // namespace vostrel::test::move_search_test
