/*
 * Checks how quality codes become combat modifiers and how damaged steps reduce them. Sapper, tank
 * and anti-tank codes are read from separate fields of the unit.
 */
#include "rules/units/values/unit_quality.h"

#include <gtest/gtest.h>

#include "rules/units/unit_rules_fixture.h"

using namespace vostrel;
using vostrel::test::UnitRulesTest;

namespace {

using UnitQualityTest = UnitRulesTest;

// Codes up to 4 are the modifier itself, whatever the damage. Codes 5 to 8 start at the code minus
// 4 and lose one per damaged step, but not below 0: code 7 with 2 damaged gives 3 - 2 = 1. Higher
// codes give 0.
TEST_F(UnitQualityTest, CodesFiveToEightLoseOneForEachDamagedStep) {
  struct Case {
    uint8_t code;
    int damaged;
    int modifier;
  };
  const Case cases[] = {{0, 0, 0}, {3, 3, 3}, {4, 9, 4}, {5, 0, 1}, {5, 1, 0}, {6, 1, 1},
                        {7, 2, 1}, {7, 3, 0}, {8, 0, 4}, {8, 5, 0}, {9, 0, 0}, {200, 0, 0}};
  for (const Case& test : cases) {
    unit(kCombat).sapperShock = test.code;
    EXPECT_EQ(unitStepQualityModifier(kCombat, test.damaged), test.modifier)
        << int{test.code} << " with " << test.damaged << " damaged";
  }
}

// Code 8 starts at 4. Three slots in state 2 or above leave 1, and a single one leaves 3.
TEST_F(UnitQualityTest, MinusOneCountsTheSlotsInStateTwoOrAbove) {
  unit(kCombat).tankAttack = 8;
  unit(kCombat).stepStates = {1, 2, 3, 15};
  EXPECT_EQ(unitAttackQuality(kCombat, true, -1), 1);
  unit(kCombat).stepStates = {1, 1, 4, 0};
  EXPECT_EQ(unitAttackQuality(kCombat, true, -1), 3);
}

TEST_F(UnitQualityTest, AttackingReadsTheTankCodeAndDefendingTheAntiTankCode) {
  unit(kCombat).tankAttack = 2;
  unit(kCombat).antiTankShock = 3;
  EXPECT_EQ(unitAttackQuality(kCombat, true, 0), 2);
  EXPECT_EQ(unitAttackQuality(kCombat, false, 0), 3);
}

// The artillery unit's sapper code is ignored, but its tank code still counts.
TEST_F(UnitQualityTest, SapperCodesCountOnlyForCombatUnits) {
  unit(kit::kSmallUnitArtillery).sapperShock = 3;
  unit(kit::kSmallUnitArtillery).tankAttack = 3;
  EXPECT_EQ(unitStepQualityModifier(kit::kSmallUnitArtillery, 0), 0);
  EXPECT_EQ(unitAttackQuality(kit::kSmallUnitArtillery, true, 0), 3);
}

// All three codes would give a modifier of 4 if the type were known.
TEST_F(UnitQualityTest, AnUnknownTypeHasNoModifier) {
  UnitRecord& record = unit(kCombat);
  record.sapperShock = 4;
  record.tankAttack = 4;
  record.antiTankShock = 8;
  record.unknownTypeActive = 1;
  EXPECT_EQ(unitStepQualityModifier(kCombat, 0), 0);
  EXPECT_EQ(unitAttackQuality(kCombat, true, 0), 0);
  EXPECT_EQ(unitAttackQuality(kCombat, false, 0), 0);
}

}  // namespace
