/*
 * Checks the small rules that change one unit's record when it acts, draws supply, loses its
 * entrenchment or spends ammunition. Most tests fill a bare UnitRecord, call one function and
 * compare the fields it left behind. The refresh of the top steps works on the shared game
 * database instead, so that test resets the globals before and after itself.
 */
#include "rules/units/values/unit_readiness.h"

#include <gtest/gtest.h>

#include "data/game_database.h"
#include "support/stand_ins/recording_game_services.h"

using namespace vostrel;
using namespace vostrel::test;

TEST(UnitReadinessTest, MarkingAUnitActedAddsTheBitsAndMayKeepItsEntrenchment) {
  RecordingGamePanels panels;
  UnitRecord unit;
  unit.canAct = 2;
  unit.actionBits = 1;
  unit.entrenchClass = 2;

  // The new bits are merged into those already set, so 1 and 8 give 9. The true flag is what keeps
  // the entrenchment class at 2.
  markUnitActed(unit, 8, true);

  EXPECT_EQ(unit.actionBits, 9);
  EXPECT_EQ(unit.canAct, 0);
  EXPECT_EQ(unit.actedMark, 1);
  EXPECT_EQ(unit.entrenchClass, 2);
  EXPECT_EQ(panels.mainButtonsRecounts, 1);
  EXPECT_EQ(panels.assetButtonStaleMarks, 1);

  // With no bits to add, 9 stays, but the false flag clears the entrenchment, and the main buttons
  // are still recounted.
  markUnitActed(unit, 0, false);

  EXPECT_EQ(unit.actionBits, 9);
  EXPECT_EQ(unit.entrenchClass, 0);
  EXPECT_EQ(panels.mainButtonsRecounts, 2);
}

TEST(UnitReadinessTest, ASupplyPointIsDrawnOnlyWhileTheUnitCarriesOne) {
  UnitRecord unit;
  unit.carriedSupply = 1;

  useUnitSupplyPoint(unit);
  EXPECT_EQ(unit.carriedSupply, 0);
  EXPECT_EQ(unit.drewSupply, 1);

  // Clearing the mark lets the next call show that an empty unit draws nothing; a mark left at 1
  // would hide that.
  unit.drewSupply = 0;
  useUnitSupplyPoint(unit);
  EXPECT_EQ(unit.carriedSupply, 0);
  EXPECT_EQ(unit.drewSupply, 0);
}

TEST(UnitReadinessTest, ClearingTheClassTellsWhetherTheUnitWasEntrenched) {
  UnitRecord unit;
  unit.entrenchClass = 1;
  EXPECT_TRUE(clearUnitClass(unit));
  EXPECT_EQ(unit.entrenchClass, 0);
  EXPECT_FALSE(clearUnitClass(unit));
}

struct BulletCase {
  uint8_t unitType;
  uint8_t bullets;
  uint8_t bulletsUsed;
  uint8_t bulletsAfter;
  uint8_t canActAfter;
};

class SpendBulletAfterBattleTest : public ::testing::TestWithParam<BulletCase> {};

TEST_P(SpendBulletAfterBattleTest, TheUnitMayAttackAgainWhileItsAmmunitionCoversOneAttack) {
  const BulletCase& c = GetParam();
  UnitRecord unit;
  unit.unitType = c.unitType;
  unit.bullets = c.bullets;
  unit.bulletsUsed = c.bulletsUsed;
  unit.canAct = 0;

  spendBulletAfterBattle(unit);

  EXPECT_EQ(unit.bullets, c.bulletsAfter);
  EXPECT_EQ(unit.canAct, c.canActAfter);
}

// One bullet goes first, then the rest is compared with the cost of an attack. From 3 with a cost
// of 2, the remaining 2 suffice and canAct becomes 2; from 2, the remaining 1 falls short and
// canAct becomes 1. An empty unit stays at 0 instead of wrapping, and a cost of 0 is still
// covered. The headquarters keeps both values.
INSTANTIATE_TEST_SUITE_P(Units, SpendBulletAfterBattleTest,
                         ::testing::Values(BulletCase{kUnitTypeCombat, 3, 2, 2, 2},
                                           BulletCase{kUnitTypeCombat, 2, 2, 1, 1},
                                           BulletCase{kUnitTypeArtillery, 0, 0, 0, 2},
                                           BulletCase{kUnitTypeArtillery, 0, 1, 0, 1},
                                           BulletCase{kUnitTypeHeadquarters, 3, 1, 3, 0}));

TEST(UnitReadinessTest, FireSpendsTheAmmunitionOfOneAttackDownToNone) {
  UnitRecord unit;
  unit.bullets = 3;
  unit.bulletsUsed = 2;

  spendBulletsOnFire(unit);
  EXPECT_EQ(unit.bullets, 1);
  EXPECT_EQ(unit.drewSupply, 1);

  // One bullet is left against a cost of 2, so the count stops at 0 rather than wrapping around in
  // its unsigned byte.
  spendBulletsOnFire(unit);
  EXPECT_EQ(unit.bullets, 0);

  unit.drewSupply = 0;
  spendBulletsOnFire(unit);
  EXPECT_EQ(unit.drewSupply, 0);
}

TEST(UnitReadinessTest, TopStepsFollowTheHighestPresentSlotOfUnitsInPlay) {
  resetGameGlobals();
  std::vector<UnitRecord>& units = gameDatabase().units;
  units.resize(3);
  // A state of 1 marks a present step. The highest such slot is 1, so the stale index 3 drops to
  // 1.
  units[0].stepStates = {1, 1, 2, 0};
  units[0].topStepIndex = 3;
  units[1].stepStates = {2, 3, 0, 0};  // no present step: unchanged
  units[1].topStepIndex = 1;
  units[2].stepStates = {1, 1, 1, 0};
  units[2].topStepIndex = 0;
  units[2].withdrawn = 1;

  refreshAllTopSteps();

  EXPECT_EQ(units[0].topStepIndex, 1);
  EXPECT_EQ(units[1].topStepIndex, 1);
  EXPECT_EQ(units[2].topStepIndex, 0);
  resetGameGlobals();
}
