#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/assets/placements/interdiction.h"
#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"
#include "rules/records/order_bodies.h"

namespace vostrel::test {

// A 20 x 6 clear map on turn 1 with side 1 to move: side 1 (country 0) holds
// columns 0-3 with one combat unit at (2, 3), side 2 (country 1) the rest.
// The enemy's best hex to cut is (12, 3): a major road, an objective and an
// enemy headquarters, between two railway hexes (12, 2) and (12, 4); within
// one hex of all three no other hex lies. Every interdiction reaches one hex;
// no country has any this turn until `allow`, and every slot is free.
class InterdictionTest : public AiPhaseTest {
protected:
  static constexpr int kColumns = 20;
  static constexpr int kRows = 6;
  static constexpr int kBestColumn = 12;
  static constexpr int kBestRow = 3;

  void SetUp() override {
    AiPhaseTest::SetUp();
    SmallMapLayout layout;
    layout.columns = kColumns;
    layout.rows = kRows;
    layout.playArea = {0, kColumns, 0, kRows};
    layout.terrainCosts = {{.terrainType = 1, .goodCost = 1, .badCost = 1}};
    layout.controlRows.assign(kRows, std::string(4, '1') + std::string(kColumns - 4, '2'));
    layout.units = {{.side = 1, .country = 0, .column = 2, .row = 3},
                    {.side = 2, .country = 1, .unitType = kUnitTypeHeadquarters, .column = kBestColumn,
                     .row = kBestRow}};
    buildSmallMap(layout);
    constructNetworkSession({});
    gameState().turn = 1;
    gameState().sideToMove = 1;
    forgetComputerState();
    for (CountryRecord& country : gameDatabase().countries) {
      country.side = 0;
      country.turnTable = {};
      for (auto& slots : country.assetSlots) slots.fill(kAssetSlotAvailable);
      country.airInterdictRadiusGood = 1;
      country.airInterdictRadiusBad = 1;
      country.partisanRadius = 1;
      country.airInterdictDistance = 0;
      country.partisanDistance = 0;
    }
    gameDatabase().countries[0].side = 1;
    gameDatabase().countries[1].side = 2;
    gameState().currentCountry = 0;
    aiPhaseState().actingCountry = 0;

    HexCell& best = cell(kBestColumn, kBestRow);
    setHexField(best, kMajorRoad, 1);
    setHexField(best, kPlaceMarker, 1);
    setHexField(cell(kBestColumn, kBestRow - 1), kRailroad, 1);
    setHexField(cell(kBestColumn, kBestRow + 1), kRailroad, 1);
  }

  static CountryRecord& country(int index) { return gameDatabase().countries[static_cast<size_t>(index)]; }

  // The country's air and ground interdiction this turn.
  static void allow(int index, uint8_t air, uint8_t ground) {
    country(index).turnTable[1][8] = air;
    country(index).turnTable[1][9] = ground;
  }

  static int16_t slotState(int index, int kind, int slot) {
    return country(index).assetSlots[static_cast<size_t>(kind)][static_cast<size_t>(slot)];
  }
  static AssetTarget slotTarget(int index, int kind, int slot) {
    return country(index).assetTargets[static_cast<size_t>(kind)][static_cast<size_t>(slot)];
  }
  static int placedSlots(int index, int kind) {
    int placed = 0;
    for (int slot = 0; slot < 4; ++slot) placed += slotState(index, kind, slot) == kAssetSlotPlaced ? 1 : 0;
    return placed;
  }

  // Whether the hex lies in one of side 1's interdiction zones.
  static bool inOwnZone(int column, int row) {
    const HexCell& hex = cell(column, row);
    return hexField(hex, kInterdictZoneAirS1) != 0 || hexField(hex, kInterdictZoneGroundS1) != 0;
  }
};

}  // namespace vostrel::test
