#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/map/movement/move_cost_grid.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test::move_cost_rebuild_test {
namespace {

constexpr int kMapSize = 160;

// A map of every kind of hex and hexside the step costs read, drawn from a
// seeded generator: hex terrains and hexes off the ground, roads of every
// class, rivers with bridges (some blown) and pontoons, cliffs, both sides'
// hexes and a few neutral ones, penalties of both sides, sea lanes, units of
// both sides on top, strong points of both sides and the hexes a route or an area leaves out.
void buildRandomBigMap() {
  std::mt19937 random(88);
  const auto pick = [&random](uint32_t count) { return random() % count; };
  SmallMapLayout layout;
  layout.columns = kMapSize;
  layout.rows = kMapSize;
  layout.playArea = {2, kMapSize - 1, 1, kMapSize - 2};
  for (int row = 0; row < kMapSize; ++row) {
    std::string terrain;
    std::string control;
    for (int col = 0; col < kMapSize; ++col) {
      terrain += "1111222345x"[pick(11)];
      control += "111122220"[pick(9)];
    }
    layout.terrainRows.push_back(terrain);
    layout.controlRows.push_back(control);
  }
  constexpr SmallMapSide kFeatures[] = {
      SmallMapSide::kMinorRiver, SmallMapSide::kMajorRiver, SmallMapSide::kLesserRoad, SmallMapSide::kMinorRoad,
      SmallMapSide::kMajorRoad,  SmallMapSide::kRailway,    SmallMapSide::kBridge,     SmallMapSide::kBlownBridge,
      SmallMapSide::kPontoon,    SmallMapSide::kCliff};
  for (int side = 0; side < kMapSize * kMapSize; ++side) {
    const int col = static_cast<int>(pick(kMapSize - 1));
    const int row = static_cast<int>(1 + pick(kMapSize - 2));
    layout.hexsides.push_back({col, row, static_cast<HexDirection>(pick(6)), kFeatures[pick(10)]});
  }
  layout.terrainCosts = {{.terrainType = 3, .goodCost = 0, .badCost = 2},
                         {.terrainType = 4, .goodCost = 9, .badCost = 12},
                         {.terrainType = 5, .goodCost = 4, .badCost = 4, .illegal = true}};
  for (int unit = 0; unit < 400; ++unit) {
    layout.units.push_back({.side = static_cast<uint8_t>(1 + pick(2)),
                            .column = static_cast<int>(pick(kMapSize)),
                            .row = static_cast<int>(pick(kMapSize))});
  }
  buildSmallMap(layout);
  GameDatabase& database = gameDatabase();
  database.strongPoints.assign(2, StrongPointRecord{});
  database.strongPoints[0].side = 1;
  database.strongPoints[1].side = 2;
  for (std::vector<HexCell>& column : database.hexMap) {
    for (HexCell& cell : column) {
      if (pick(30) == 0) setStrongPoint(cell, static_cast<int16_t>(pick(2)));
      setHexField(cell, kPenaltyValueS1, static_cast<uint16_t>(pick(8) == 0 ? 99 : pick(12)));
      setHexField(cell, kPenaltyValueS2, static_cast<uint16_t>(pick(8) == 0 ? 99 : pick(12)));
      setHexField(cell, kLaneFlags, static_cast<uint16_t>(pick(4) == 0 ? pick(64) : 0));
      setHexField(cell, kRouteExcluded, pick(10) == 0 ? 1 : 0);
      setHexField(cell, kOutsideAreaMark, pick(3) == 0 ? 1 : 0);
      setHexField(cell, kAreaTerrainMark, pick(4) == 0 ? 1 : 0);
    }
  }
}

// FNV-1a over every step cost of the grid, columns outer.
uint32_t stepCostDigest() {
  uint32_t digest = 2166136261u;
  for (const std::vector<MoveCostCell>& column : movementCostGrid()) {
    for (const MoveCostCell& cell : column) {
      for (const int8_t cost : cell.stepCost) digest = (digest ^ static_cast<uint8_t>(cost)) * 16777619u;
    }
  }
  return digest;
}

struct Mover {
  std::string name;
  int16_t moveType = 1;
  int16_t side = 1;
  int16_t laneLayer = 0;
  int16_t transportMode = 0;
  int16_t ownHexesOnly = 0;
  int16_t penaltyScale = 0;
  int16_t offRoadPenalty = 0;
  int16_t roadOption = 0;
  int16_t freeRoadLevel = 0;
  int16_t extraStepCost = 0;
  int16_t laneSearch = 0;
  int16_t areaRestriction = -1;
  int16_t enemyUnitsBlock = 0;
  int16_t groundOverride = -1;
  int16_t searchFlags = 0;
  uint32_t digest = 0;
};

void PrintTo(const Mover& mover, std::ostream* out) { *out << mover.name; }

class MoveCostRebuildTest : public ::testing::TestWithParam<Mover> {
protected:
  static void SetUpTestSuite() { buildRandomBigMap(); }
  static void TearDownTestSuite() {
    moveSearchParams() = MoveSearchParams{};
    resetGameGlobals();
  }
};

// The step costs of every hex of a big map, for movers that take each way
// through the rules, pinned as the rebuild first gave them: a faster rebuild
// must not change a single one.
TEST_P(MoveCostRebuildTest, BuildsThePinnedStepCosts) {
  const Mover& mover = GetParam();
  moveSearchParams() = MoveSearchParams{};
  setMoveSearchStart(40, 40, mover.moveType, mover.side, mover.laneLayer, 100, 0, mover.transportMode,
                     mover.ownHexesOnly, mover.penaltyScale, mover.offRoadPenalty);
  MoveSearchParams& params = moveSearchParams();
  params.roadOption = mover.roadOption;
  params.freeRoadLevel = mover.freeRoadLevel;
  params.extraStepCost = mover.extraStepCost;
  params.laneSearch = mover.laneSearch;
  params.areaRestriction = mover.areaRestriction;
  params.enemyUnitsBlock = mover.enemyUnitsBlock;
  params.groundOverride = mover.groundOverride;
  params.searchFlags = mover.searchFlags;
  buildMoveCostGrid();
  EXPECT_EQ(stepCostDigest(), mover.digest);
}

INSTANTIATE_TEST_SUITE_P(
    Movers, MoveCostRebuildTest,
    ::testing::Values(
        Mover{.name = "Leg", .digest = 3182285143u},
        Mover{.name = "SupplyOfSide2", .moveType = 0, .side = 2, .digest = 1772146330u},
        Mover{.name = "WheelOnBadGround", .moveType = 3, .groundOverride = 2, .digest = 2008821533u},
        Mover{.name = "Trucks", .moveType = 3, .transportMode = 1, .digest = 1903646179u},
        Mover{.name = "Trains", .moveType = 3, .side = 2, .transportMode = 2, .digest = 4145824153u},
        Mover{.name = "ShipOnLane", .laneLayer = 3, .laneSearch = 1, .digest = 3414324725u},
        Mover{.name = "LandingFromLane", .moveType = 4, .laneLayer = 2, .digest = 2588702625u},
        Mover{.name = "ForgivenPenalties", .moveType = 2, .penaltyScale = 4, .digest = 469520723u},
        Mover{.name = "HeadquartersOnRoadsOnly", .offRoadPenalty = 7, .digest = 1752310955u},
        Mover{.name = "OffRoadPenalty", .moveType = 5, .offRoadPenalty = 2, .digest = 272998235u},
        Mover{.name = "OwnHexesRoadsOrRail", .ownHexesOnly = 1, .roadOption = 2, .digest = 655402829u},
        Mover{.name = "SupplyTraceOnRoads",
              .moveType = 0,
              .ownHexesOnly = 1,
              .roadOption = 1,
              .extraStepCost = 1,
              .digest = 3453567855u},
        Mover{.name = "FreeRoads", .moveType = 0, .side = 2, .freeRoadLevel = 3, .digest = 989852880u},
        Mover{.name = "AreaAndEnemyUnits", .areaRestriction = 1, .enemyUnitsBlock = 1, .digest = 3514754461u},
        Mover{.name = "MarkedHexesLeftOut", .searchFlags = kSearchExcludeMarked, .digest = 2289025639u},
        // Values from a hostile file: a bonus that raises the penalties past
        // what a hex's packed weight holds, and an off-road penalty below 0.
        Mover{.name = "PenaltiesRaisedByANegativeBonus", .penaltyScale = -1000, .digest = 3335871243u},
        Mover{.name = "NegativeOffRoadPenalty", .moveType = 3, .offRoadPenalty = -3, .digest = 3092446637u}),
    [](const ::testing::TestParamInfo<Mover>& info) { return info.param.name; });

}  // namespace
}  // namespace vostrel::test::move_cost_rebuild_test
