/*
 * Checks the values a gun gets for indirect fire at a hex: its fire number, whether the target
 * counts as fixed, and the heavy and naval marks. The fixture gives the gun a rating of 3 and
 * marks two hexes as bombardment targets, one with an enemy unit and one with a strong point. One
 * test varies the target and the gun through a table; the other takes away one condition at a time
 * until no values are given.
 */
#include "rules/map/queries/map_queries_fire.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "rules/map/derived_state_fixture.h"
#include "rules/map/hex_state/hex_stacks.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace map_queries_fire_test {

namespace {

constexpr int kGun = kit::kSmallUnitArtillery;
// Adding the offset to an Axis unit's index gives its Allied counterpart.
constexpr int kTarget = kit::kSmallAlliedUnitOffset + kit::kSmallUnitDivisionCombat;  // at (7, 6)
constexpr int kTargetColumn = 7;
constexpr int kTargetRow = 6;
constexpr int kBunkerColumn = 8;
constexpr int kBunkerRow = 4;

class IndirectFireValuesTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    // The stacks are built from the units as first placed; the cases change unit fields later
    // without building them again.
    rebuildHexStacks(false, false, true);
    unit(kGun).ifAttackRating = 3;
    CountryRecord& targetCountry = gameDatabase().countries[unit(kTarget).country];
    // The two bonuses differ, so the fire number shows which one was added: 3 + 1 = 4 for dug in,
    // 3 + 2 = 5 for a fort.
    targetCountry.dugInIndirectFireBonus = 1;
    targetCountry.fortIndirectFireBonus = 2;
    setHexField(cell(kTargetColumn, kTargetRow), kBombardTarget, 1);
    setStrongPoint(cell(kBunkerColumn, kBunkerRow), 0);
    setHexField(cell(kBunkerColumn, kBunkerRow), kBombardTarget, 1);
  }
};

TEST_F(IndirectFireValuesTest, EntrenchedBetrayedOrFortifiedTargetsAreFixedExceptForHeavyGuns) {
  struct Case {
    const char* name;
    std::function<void()> change;
    int column;
    int row;
    int fireNumber;
    bool fixedTarget;
    uint8_t heavy;
  };
  const std::vector<Case> cases = {
      {"units in the open", [] {}, kTargetColumn, kTargetRow, 3, false, 0},
      {"dug in", [] { unit(kTarget).entrenchClass = 1; }, kTargetColumn, kTargetRow, 4, true, 0},
      {"fort", [] { unit(kTarget).entrenchClass = 2; }, kTargetColumn, kTargetRow, 5, true, 0},
      {"revealed by its fire, unseen", [] { unit(kTarget).revealedByFire = 1; }, kTargetColumn, kTargetRow, 3, true, 0},
      {"revealed by its fire, seen",
       [] {
         // The Axis division unit moves from (4, 6) to (6, 6), next to the target. Being seen
         // there cancels the fixed state that firing alone would cause.
         unit(kTarget).revealedByFire = 1;
         unit(kit::kSmallUnitDivisionCombat).column = 6;
         unit(kit::kSmallUnitDivisionCombat).onMap = 1;
       },
       kTargetColumn, kTargetRow, 3, false, 0},
      {"strong point", [] {}, kBunkerColumn, kBunkerRow, 3, true, 0},
      {"heavy guns at a fort",
       [] {
         // Heavy guns still add the fort bonus, 3 + 2 = 5, but the target is no longer fixed. The
         // heavy value repeats the artillery type.
         unit(kTarget).entrenchClass = 2;
         unit(kGun).artilleryType = 2;
       },
       kTargetColumn, kTargetRow, 5, false, 2},
      {"heavy guns at a strong point", [] { unit(kGun).artilleryType = 1; }, kBunkerColumn, kBunkerRow, 3, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh start, or the entrenchment set by the fort case would raise the fire
    // number of those after it.
    SetUp();
    c.change();
    IndirectFireValues values;
    ASSERT_TRUE(hexCombatValues(kGun, c.column, c.row, values));
    EXPECT_EQ(values.fireNumber, c.fireNumber);
    EXPECT_EQ(values.fixedTarget, c.fixedTarget);
    EXPECT_EQ(values.heavy, c.heavy);
    EXPECT_FALSE(values.naval);
  }
}

TEST_F(IndirectFireValuesTest, NoValuesWithoutIndirectFireATargetMarkOrReach) {
  IndirectFireValues values;
  values.fireNumber = 99;
  unit(kGun).onNavalLane = 1;
  ASSERT_TRUE(hexCombatValues(kGun, kTargetColumn, kTargetRow, values));
  EXPECT_TRUE(values.naval);

  setHexField(cell(kTargetColumn, kTargetRow), kBombardOutOfReach, 1);
  EXPECT_FALSE(hexCombatValues(kGun, kTargetColumn, kTargetRow, values));
  // The reach mark is cleared before the target mark is removed, so that each refusal has a single
  // cause.
  setHexField(cell(kTargetColumn, kTargetRow), kBombardOutOfReach, 0);
  setHexField(cell(kTargetColumn, kTargetRow), kBombardTarget, 0);
  EXPECT_FALSE(hexCombatValues(kGun, kTargetColumn, kTargetRow, values));
  // A marked hex with nobody on it.
  setHexField(cell(2, 8), kBombardTarget, 1);
  EXPECT_FALSE(hexCombatValues(kGun, 2, 8, values));
  // The strong point's hex is still marked, which leaves the zero rating as the reason for the
  // refusal.
  unit(kGun).ifAttackRating = 0;
  EXPECT_FALSE(hexCombatValues(kGun, kBunkerColumn, kBunkerRow, values));
  EXPECT_FALSE(hexCombatValues(-1, kBunkerColumn, kBunkerRow, values));
}

}  // namespace

}  // namespace map_queries_fire_test
