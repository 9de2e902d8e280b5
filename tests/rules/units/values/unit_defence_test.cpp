/*
 * Checks when a unit counts as out of supply and how that, together with entrenchment, changes the
 * defence shown for its top step. The entrenchment bonuses are percentages held by the unit's
 * country, and the attack passes through unchanged.
 */
#include "rules/units/values/unit_defence.h"

#include <gtest/gtest.h>

#include "rules/units/unit_rules_fixture.h"

using namespace vostrel;
using vostrel::test::UnitRulesTest;

namespace {

using UnitDefenceTest = UnitRulesTest;

// One source is enough: supply this turn or a carried point keeps the unit in supply. An index
// that names no unit is not reported as out of supply.
TEST_F(UnitDefenceTest, OutOfSupplyOnlyWithoutSupplyAndCarriedSupply) {
  struct Case {
    uint8_t supplied;
    uint8_t carried;
    bool outOfSupply;
  };
  const Case cases[] = {{0, 0, true}, {1, 0, false}, {0, 2, false}, {1, 1, false}};
  for (const Case& test : cases) {
    unit(kCombat).suppliedThisTurn = test.supplied;
    unit(kCombat).carriedSupply = test.carried;
    EXPECT_EQ(isUnitOutOfSupply(kCombat), test.outOfSupply) << int{test.supplied} << " " << int{test.carried};
  }
  EXPECT_FALSE(isUnitOutOfSupply(-1));
}

// Class 1 adds 50 percent and drops the fraction, so 5 becomes 7; class 2 adds 100 percent and
// gives 10. Halving rounds up, so 5 becomes 3 and a defence of 1 stays 1. With the editor active
// the lack of supply is ignored and the last case keeps its 7.
TEST_F(UnitDefenceTest, EntrenchmentRaisesAndLackOfSupplyHalvesTheDefence) {
  struct Case {
    uint8_t entrenchClass;
    uint8_t defence;
    bool supplied;
    int16_t editor;
    int shown;
  };
  const Case cases[] = {
      {0, 5, true, 0, 5},   {1, 5, true, 0, 7},  {1, 5, false, 0, 4}, {2, 5, true, 0, 10},
      {0, 5, false, 0, 3},  {0, 1, false, 0, 1}, {1, 5, false, 1, 7},
  };
  CountryRecord& country = gameDatabase().countries[0];
  country.dugInStrengthBonus = 50;
  country.fortStrengthBonus = 100;
  for (const Case& test : cases) {
    setSteps(kCombat, 2, 3, test.defence);
    unit(kCombat).entrenchClass = test.entrenchClass;
    unit(kCombat).suppliedThisTurn = test.supplied ? 1 : 0;
    editorActive() = test.editor;
    const StepValues values = unitEffectiveDefence(kCombat);
    EXPECT_TRUE(values.present);
    EXPECT_EQ(values.attack, 3);
    EXPECT_EQ(values.defence, test.shown) << int{test.entrenchClass} << " " << int{test.defence} << " "
                                          << test.supplied << " " << test.editor;
  }
}

TEST_F(UnitDefenceTest, AUnitWithoutPresentStepShowsNothing) {
  unit(kCombat).stepStates = {2, 2, 0, 0};
  const StepValues values = unitEffectiveDefence(kCombat);
  EXPECT_FALSE(values.present);
  EXPECT_EQ(values.defence, 0);
}

}  // namespace
