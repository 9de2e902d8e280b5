#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "ai/assets/placements/mines_and_strong_points.h"
#include "ai/phases/ai_phase_fixture.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"

namespace vostrel::test {

using MineHex = std::pair<int, int>;

// Side 1 to move on turn 1 on the clear 8 x 8 map that side 1 holds
// everywhere; country 0 is side 1's and plans now, country 1 is side 2's.
// Every hex lies 20 hexes from the enemy. No hex carries country 0's supply,
// so none takes a minefield or a strong point until `supply`; country 0 has
// no minefields and no strong points due until given; every asset slot is
// free and no placement keeps away from the enemy's units.
class MinesTest : public AiPhaseTest {
protected:
  void SetUp() override {
    AiPhaseTest::SetUp();
    for (CountryRecord& country : gameDatabase().countries) {
      country.side = 0;
      country.turnTable = {};
      country.minefieldDistance = 0;
      country.strongPointDistance = 0;
      for (auto& slots : country.assetSlots) slots.fill(kAssetSlotAvailable);
    }
    gameDatabase().countries[0].side = 1;
    gameDatabase().countries[1].side = 2;
    gameState().currentCountry = 0;
    aiPhaseState().actingCountry = 0;
    for (auto& column : gameDatabase().hexMap) {
      for (HexCell& hex : column) setHexField(hex, kNearestEnemyDistance, 20);
    }
  }

  static HexCell& at(MineHex hex) { return cell(hex.first, hex.second); }

  static void supply(MineHex hex) { setHexField(at(hex), supplyLevelField(0), 3); }

  // The hex joins the operation areas marked for the country, with its flags.
  static void markArea(MineHex hex, uint16_t flags = 0) {
    setHexField(at(hex), kAiWorkMark, 1);
    at(hex).words[kAiMarkWord] = flags;
  }

  static void setEnemyDistance(MineHex hex, int distance) {
    setHexField(at(hex), kNearestEnemyDistance, static_cast<uint16_t>(distance));
  }

  static void allowMinefields(uint8_t count) { gameDatabase().countries[0].turnTable[1][10] = count; }

  // A strong point of country 0 to be placed on turn 1.
  static void addStrongPointDue() {
    StrongPointRecord point;
    point.side = 1;
    point.country = 0;
    point.placedLater = 1;
    point.placeOnTurn = 1;
    gameDatabase().strongPoints.push_back(point);
  }

  // A unit of side 2 standing at the hex: naval artillery unless changed.
  static UnitRecord& addEnemyGun(MineHex hex, uint8_t range) {
    UnitRecord gun;
    gun.side = 2;
    gun.country = 1;
    gun.unitType = 3;
    gun.onNavalLane = 1;
    gun.artilleryRange = range;
    gun.column = static_cast<uint8_t>(hex.first);
    gun.row = static_cast<uint8_t>(hex.second);
    gameDatabase().units.push_back(gun);
    return gameDatabase().units.back();
  }

  static int16_t slotState(int kind, int slot) {
    return gameDatabase().countries[0].assetSlots[static_cast<size_t>(kind)][static_cast<size_t>(slot)];
  }

  static MineHex slotTarget(int kind, int slot) {
    const AssetTarget& target =
        gameDatabase().countries[0].assetTargets[static_cast<size_t>(kind)][static_cast<size_t>(slot)];
    return {target.column, target.row};
  }
};

}  // namespace vostrel::test
