#pragma once

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/orders/order_fixture.h"
#include "rules/records/battle_record.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {

// A 7 x 7 map of clear hexes held by side 1, whose turn it is, except the
// attacked hex (3, 3), held by side 2. North of it, in (3, 2), stand three
// combat units of country 0 (side 1) that may still act: attack 4, 3 and 2 at
// their top step. In the attacked hex stand two combat units of country 2
// (side 2) with defence 3 and 2. Every unit has two steps and is supplied.
// The order road and every seam are recorded; the dice are seeded.
class BattleTest : public OrderTest {
protected:
  static constexpr int kTargetCol = 3;
  static constexpr int kTargetRow = 3;
  // The attacking hex lies north (direction 0) of the target.
  static constexpr int kAttackCol = 3;
  static constexpr int kAttackRow = 2;
  static constexpr int kAttackHexside = 0;
  // Unit indexes.
  static constexpr int kFirstAttacker = 0;
  static constexpr int kAttackerCount = 3;
  static constexpr int kFirstDefender = 3;
  static constexpr int kDefenderCount = 2;
  static constexpr uint8_t kAttackingCountry = 0;
  static constexpr uint8_t kDefendingCountry = 2;

  // The map builder's pieces, for tests written outside this namespace.
  using SmallMapUnit = test::SmallMapUnit;
  using SmallMapHexside = test::SmallMapHexside;
  using SmallMapSide = test::SmallMapSide;

  void SetUp() override {
    OrderTest::SetUp();
    resetSelectedStack();
    // Seeded and never reseeded from the clock, so every roll can be foreseen.
    diceGenerator().diceNeedsSeed = false;
    seedDice(1234);
    buildBattleMap();
  }
  void TearDown() override {
    resetSelectedStack();
    OrderTest::TearDown();
  }

  // The map above; `extraUnits` follow the five units (index 5 on) and
  // `hexsides` are added to it.
  static void buildBattleMap(std::vector<SmallMapUnit> extraUnits = {}, std::vector<SmallMapHexside> hexsides = {}) {
    SmallMapLayout layout;
    layout.columns = 7;
    layout.rows = 7;
    layout.playArea = {0, 7, 0, 7};
    layout.defaultControl = 1;
    layout.controlRows = {"1111111", "1111111", "1111111", "1112111", "1111111", "1111111", "1111111"};
    layout.hexsides = std::move(hexsides);
    for (int index = 0; index < kAttackerCount; ++index) {
      layout.units.push_back({.side = 1, .country = kAttackingCountry, .column = kAttackCol, .row = kAttackRow, .steps = 2});
    }
    for (int index = 0; index < kDefenderCount; ++index) {
      layout.units.push_back({.side = 2, .country = kDefendingCountry, .column = kTargetCol, .row = kTargetRow, .steps = 2});
    }
    for (const SmallMapUnit& extra : extraUnits) layout.units.push_back(extra);
    buildSmallMap(layout);
    GameState& state = gameState();
    state.turn = 1;
    state.sideToMove = 1;
    state.currentCountry = kAttackingCountry;
    state.selectedCountry = kAttackingCountry;
    for (UnitRecord& record : gameDatabase().units) {
      record.canAct = 2;
      record.suppliedThisTurn = 1;
      record.troopQuality = 2;
      record.operationPoints = 12;
      record.unitOps = 12;
    }
    const uint8_t attacks[kAttackerCount] = {4, 3, 2};
    for (int index = 0; index < kAttackerCount; ++index) setAttack(kFirstAttacker + index, attacks[index]);
    const uint8_t defences[kDefenderCount] = {3, 2};
    for (int index = 0; index < kDefenderCount; ++index) setDefence(kFirstDefender + index, defences[index]);
  }

  // The clear ground of the map takes the first combat table and the
  // attacking country shifts nothing for its attacking hexsides, so that a
  // battle there can be recomputed to real odds.
  static void giveClearGroundATable() {
    TerrainTypeRecord& clear = gameDatabase().terrainTypes[1];
    clear.crtGood = clear.crtBad = clear.crtGoodSide2 = clear.crtBadSide2 = 1;
    gameDatabase().countries[kAttackingCountry].tacticalShifts.fill(7);
  }

  // The attack or defence of the unit's top step.
  static void setAttack(int index, uint8_t value) { unit(index).stepAttack[unit(index).topStepIndex] = value; }
  static void setDefence(int index, uint8_t value) { unit(index).stepDefence[unit(index).topStepIndex] = value; }

  // The battle in preparation.
  static BattleRecord& battle() { return battleState().currentBattle; }

  // Attacker entries in use (the list has no gaps).
  static int usedAttackerEntries(const BattleRecord& record) {
    int count = 0;
    while (count < static_cast<int>(kBattleAttackerSlots) && record.attackers[static_cast<size_t>(count)].unit != -1) ++count;
    return count;
  }

  // Chooses the target as the attack pointer does, without the order.
  static void chooseTarget(int column = kTargetCol, int row = kTargetRow, int16_t country = kAttackingCountry) {
    BattleState& state = battleState();
    state.selectedBattleCol = static_cast<int16_t>(column);
    state.selectedBattleRow = static_cast<int16_t>(row);
    state.selectedAttackerCountry = country;
  }
};

}  // namespace vostrel::test
