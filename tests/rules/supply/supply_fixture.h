#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "kit/scenario_pieces.h"
#include "rules/dice.h"
#include "rules/map/movement/move_search.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {

// A 10 x 6 map of clear hexes at 10 operation points a step: side 1 holds
// columns 0-5, side 2 columns 6-9. Countries 0 and 1 are side 1's, 2 and 3
// side 2's, each at full supply level for turn 1, which is side 1's.
//
// The small scenario's sources, by index:
//   0 side 1's source for all its countries on (1, 2), burst 20;
//   1 side 1's second source for all its countries on (3, 5), burst 20;
//   2 side 1's dump for country 0 on (4, 1), 3 turns left, burst 10;
//   3 side 2's source for country 2 on (5, 3), on side 1's ground, working
//     for the side that took it, burst 10.
class SupplyTest : public ::testing::Test {
protected:
  static constexpr uint8_t kMainSource = 0;
  static constexpr uint8_t kSecondSource = 1;
  static constexpr uint8_t kDump = 2;
  static constexpr uint8_t kCapturedSource = 3;

  void TearDown() override {
    moveSearchParams() = MoveSearchParams{};
    resetGameGlobals();
    resetDice();
  }

  // terrainRows as for buildSmallMap; terrain 2 costs 100 a step, terrain 3 101.
  static void buildMap(std::vector<SmallMapUnit> units, std::vector<std::string> terrainRows = {}) {
    SmallMapLayout layout;
    layout.columns = 10;
    layout.rows = 6;
    layout.playArea = {0, 10, 0, 6};
    layout.terrainRows = std::move(terrainRows);
    layout.controlRows = std::vector<std::string>(6, "1111112222");
    layout.terrainCosts = {{.terrainType = 1, .goodCost = 10, .badCost = 10},
                           {.terrainType = 2, .goodCost = 100, .badCost = 100},
                           {.terrainType = 3, .goodCost = 101, .badCost = 101}};
    layout.units = std::move(units);
    buildSmallMap(layout);
    moveSearchParams() = MoveSearchParams{};
    gameState().turn = 1;
    gameState().sideToMove = 1;
    for (CountryRecord& country : gameDatabase().countries) country.turnTable[1][7] = 4;
    diceGenerator().diceNeedsSeed = false;
    seedDice(1234);
  }

  static void addSmallScenarioSources() {
    SupplySourceRecord main = source(kSideAxis, kSupplyKindSource, kNoCountry, 1, 2, 20);
    SupplySourceRecord second = source(kSideAxis, kSupplyKindSource, kNoCountry, 3, 5, 20);
    SupplySourceRecord dump = source(kSideAxis, kSupplyKindDump, 0, 4, 1, 10);
    dump.dumpTurns = 3;
    SupplySourceRecord captured = source(kSideAllied, kSupplyKindSource, 2, 5, 3, 10);
    captured.whenCaptured = 2;
    gameDatabase().supplySources = {main, second, dump, captured};
  }

  static SupplySourceRecord source(uint8_t side, uint8_t kind, uint8_t country, uint8_t column, uint8_t row,
                                   uint8_t burstOps) {
    SupplySourceRecord record = kit::makeSupplySource("Source", kind, side, country, column, row);
    record.burstOps = burstOps;
    record.opType = kMoveClassLeg;
    return record;
  }

  // A headquarters that traces and bursts as wheeled transport.
  static SmallMapUnit hq(uint8_t side, uint8_t country, int column, int row) {
    return {.side = side, .country = country, .unitType = kUnitTypeHeadquarters, .moveClass = kMoveClassWheel,
            .column = column, .row = row};
  }
  static SmallMapUnit combat(uint8_t side, uint8_t country, int column, int row) {
    return {.side = side, .country = country, .unitType = kUnitTypeCombat, .moveClass = kMoveClassLeg,
            .column = column, .row = row};
  }

  static UnitRecord& unit(int index) { return gameDatabase().units[static_cast<size_t>(index)]; }
  static SupplySourceRecord& sourceAt(int index) { return gameDatabase().supplySources[static_cast<size_t>(index)]; }
  static HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }
  static uint16_t supplyOf(int column, int row, int country) {
    return hexField(cell(column, row), supplyLevelField(country));
  }
  static bool hqBitOf(int column, int row, int country) {
    return hexField(cell(column, row), hqSupplyField(country)) != 0;
  }
};

}  // namespace vostrel::test
