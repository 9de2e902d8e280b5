#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "data/game_database.h"
#include "rules/battles/bombardment/bombardment.h"
#include "rules/dice.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/orders/order_fixture.h"
#include "rules/units/steps/strong_point_steps.h"
#include "support/games/small_map_builder.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::test {

// A 7 x 7 map of clear hexes without residue, side 1 to move. The side 1 gun
// at (2, 3) fires with a to-hit number of 4. In (4, 3) stand a two-step
// enemy unit of defence 3 and a one-step enemy of defence 1; in (4, 5) a
// lone one-step enemy; at (4, 1) a two-step enemy strong point. Every target
// hex is marked as within the gun's reach. The order road and every seam are
// recorded.
inline constexpr int kGun = 0;
inline constexpr int kStrongEnemy = 1;
inline constexpr int kWeakEnemy = 2;
inline constexpr int kLoneEnemy = 3;
inline constexpr int kStackCol = 4;
inline constexpr int kStackRow = 3;
inline constexpr int kLoneCol = 4;
inline constexpr int kLoneRow = 5;
inline constexpr int kBunkerCol = 4;
inline constexpr int kBunkerRow = 1;
inline constexpr int kBunker = 0;

// Seeds the dice so that the next two d6 come up `first` and `second`.
inline void seedNextTwoDice(int first, int second) {
  for (uint32_t seed = 0; seed <= 0xFFFF; ++seed) {
    seedDice(seed);
    if (rollDice(1, 6, 0) == first && rollDice(1, 6, 0) == second) {
      seedDice(seed);
      return;
    }
  }
  FAIL() << "no seed gives " << first << " and " << second;
}

// Seeds the dice so that the next d11 - 1 comes up `roll`.
inline void seedNextCounterBatteryRoll(int roll) {
  for (uint32_t seed = 0; seed <= 0xFFFF; ++seed) {
    seedDice(seed);
    if (rollDice(1, 11, -1) == roll) {
      seedDice(seed);
      return;
    }
  }
  FAIL() << "no seed gives " << roll;
}

class BombardTest : public OrderTest {
protected:
  void SetUp() override {
    OrderTest::SetUp();
    currentBombard() = {};
    SmallMapLayout layout;
    layout.columns = 7;
    layout.rows = 7;
    layout.playArea = {0, 7, 0, 7};
    layout.units = {
        {.side = 1, .country = 0, .unitType = kUnitTypeArtillery, .column = 2, .row = 3, .steps = 1},
        {.side = 2, .country = 2, .column = kStackCol, .row = kStackRow, .steps = 2},
        {.side = 2, .country = 2, .column = kStackCol, .row = kStackRow, .steps = 1},
        {.side = 2, .country = 2, .column = kLoneCol, .row = kLoneRow, .steps = 1},
    };
    buildSmallMap(layout);
    gameState().turn = 1;
    gameState().sideToMove = 1;
    gameDatabase().terrainTypes[1].residueChance = 0;
    gameDatabase().terrainTypes[1].indirectFireModifier = 0;
    UnitRecord& gun = unit(kGun);
    gun.ifAttackRating = 4;
    gun.bullets = 3;
    gun.bulletsUsed = 1;
    gun.canAct = 2;
    unit(kStrongEnemy).stepDefence[1] = 3;
    addBunker();
    for (const auto& [col, row] : {std::pair{kStackCol, kStackRow}, {kLoneCol, kLoneRow}, {kBunkerCol, kBunkerRow}}) {
      setHexField(cell(col, row), kBombardTarget, 1);
    }
    diceGenerator().diceNeedsSeed = false;
  }

  static void addBunker() {
    StrongPointRecord bunker;
    bunker.side = 2;
    bunker.country = 2;
    bunker.stepDefence = {4, 4, 0, 0};
    bunker.column = kBunkerCol;
    bunker.row = kBunkerRow;
    bunker.onMap = 1;
    gameDatabase().strongPoints = {bunker};
    updateStrongPointSteps(kBunker, true);
    setStrongPoint(cell(kBunkerCol, kBunkerRow), kBunker);
  }

  RecordingSound sound;
  RecordingSession session;
};

}  // namespace vostrel::test
