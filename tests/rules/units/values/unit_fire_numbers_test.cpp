/*
 * Checks the direct and indirect fire numbers of a unit. The headquarters bonus is subtracted from
 * the unit's rating, so a better headquarters gives a lower number. It is found through the
 * formation's hqUnit and counts only while the unit is attached; asking for the raw number leaves
 * it out.
 */
#include "rules/units/values/unit_fire_numbers.h"

#include <gtest/gtest.h>

#include "rules/units/unit_rules_fixture.h"

using namespace vostrel;
using vostrel::test::UnitRulesTest;

namespace {

// The corps combat unit and its corps headquarters (unit 0).
class UnitFireNumbersTest : public UnitRulesTest {
protected:
  static UnitRecord& hq() { return unit(kit::kSmallUnitCorpsHq); }
};

// A rating of 4 with bonus 2 gives 2, and 2 with bonus 2 would give 0 but is held at 1. Any
// attached value other than 0 counts, as the case with 2 shows. An unknown type gives 7 even when
// the raw number is asked for.
TEST_F(UnitFireNumbersTest, DirectAttackTakesTheAttachedHeadquartersBonus) {
  struct Case {
    uint8_t dfAttack;
    uint8_t unknown;
    uint8_t attached;
    uint8_t dfBonus;
    bool raw;
    int number;
  };
  const Case cases[] = {
      {0, 0, 1, 2, false, 0}, {0, 1, 0, 0, false, 0}, {4, 1, 1, 2, false, 7}, {4, 1, 0, 0, true, 7},
      {4, 0, 0, 2, false, 4}, {4, 0, 1, 2, false, 2}, {4, 0, 2, 1, false, 3}, {4, 0, 1, 2, true, 4},
      {2, 0, 1, 2, false, 1}, {1, 0, 1, 2, false, 1},
  };
  for (const Case& test : cases) {
    unit(kCombat).dfAttack = test.dfAttack;
    unit(kCombat).unknownTypeActive = test.unknown;
    unit(kCombat).attachedToHq = test.attached;
    hq().dfBonus = test.dfBonus;
    EXPECT_EQ(unitDirectAttackNumber(kCombat, test.raw), test.number)
        << int{test.dfAttack} << " " << int{test.unknown} << " " << int{test.attached} << " " << int{test.dfBonus};
  }
}

// The test for a zero rating comes before the one for an unknown type, otherwise the second result
// would be 7.
TEST_F(UnitFireNumbersTest, AnUnknownTypeAndNoDirectAttackGiveSevenAndZero) {
  unit(kCombat).unknownTypeActive = 1;
  unit(kCombat).dfAttack = 3;
  EXPECT_EQ(unitDirectAttackNumber(kCombat, false), 7);
  unit(kCombat).dfAttack = 0;
  EXPECT_EQ(unitDirectAttackNumber(kCombat, false), 0);
}

TEST_F(UnitFireNumbersTest, NoBonusWithoutAHeadquartersUnit) {
  unit(kCombat).dfAttack = 5;
  unit(kCombat).ifAttackRating = 5;
  unit(kCombat).attachedToHq = 1;
  hq().dfBonus = 2;
  hq().ifBonus = 2;
  // The bonuses stay on the headquarters record, but the formation no longer points to it, so both
  // numbers remain 5.
  gameDatabase().formations[0].hqUnit = -1;
  EXPECT_EQ(unitDirectAttackNumber(kCombat, false), 5);
  EXPECT_EQ(unitIndirectFireNumber(kCombat, 0, false), 5);
}

// The number is the rating minus the bonus plus the modifier. 2 - 2 + 0 is raised to 1, and 6 + 2
// is cut to 6. A rating of 0 stays 0 rather than being raised to 1, and the raw number skips the
// modifier too.
TEST_F(UnitFireNumbersTest, IndirectFireIsKeptWithinOneToSix) {
  struct Case {
    uint8_t rating;
    uint8_t attached;
    uint8_t ifBonus;
    int modifier;
    bool raw;
    int number;
  };
  const Case cases[] = {
      {2, 1, 2, 0, false, 1}, {6, 0, 0, 2, false, 6}, {4, 1, 1, 1, false, 4}, {4, 1, 2, -1, false, 1},
      {4, 0, 2, 1, false, 5}, {4, 1, 2, 3, true, 4},  {0, 1, 2, 3, false, 0}, {1, 0, 0, -3, false, 1},
  };
  for (const Case& test : cases) {
    unit(kCombat).ifAttackRating = test.rating;
    unit(kCombat).attachedToHq = test.attached;
    hq().ifBonus = test.ifBonus;
    EXPECT_EQ(unitIndirectFireNumber(kCombat, test.modifier, test.raw), test.number)
        << int{test.rating} << " " << int{test.attached} << " " << int{test.ifBonus} << " " << test.modifier;
  }
}

}  // namespace
