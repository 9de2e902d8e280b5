/*
 * Checks three counts taken for one hex: its steps, its occupied unit slots and its movable units.
 * The fixture records each unit twice, in the hex's slots and in the unit's own position fields,
 * because the counts do not all read the same side.
 */
#include "rules/units/lookups/hex_unit_counts.h"

#include <gtest/gtest.h>

#include "rules/units/unit_rules_fixture.h"

using namespace vostrel;
using vostrel::test::UnitRulesTest;

namespace {

constexpr int kColumn = 4;
constexpr int kRow = 4;

// The hex (4, 4) lists the Axis combat unit (3 steps), the artillery and the
// supply unit (one step each).
class HexUnitCountsTest : public UnitRulesTest {
protected:
  void SetUp() override {
    UnitRulesTest::SetUp();
    const int listed[] = {kCombat, kit::kSmallUnitArtillery, kit::kSmallUnitSupply};
    for (int slot = 0; slot < 3; ++slot) {
      setUnitSlot(cell(kColumn, kRow), slot, static_cast<int16_t>(listed[slot]));
      unit(listed[slot]).column = kColumn;
      unit(listed[slot]).row = kRow;
      unit(listed[slot]).onMap = 1;
    }
  }
};

TEST_F(HexUnitCountsTest, CombatStepsCountCombatUnitsAndTheStrongPoint) {
  HexStepCounts counts = countHexSteps(kColumn, kRow);
  EXPECT_EQ(counts.combatSteps, 3);
  EXPECT_EQ(counts.allSteps, 5);
  // The strong point adds only to combatSteps, 3 + 2 = 5, while allSteps stays at 3 + 1 + 1 = 5.
  setStrongPoint(cell(kColumn, kRow), 0);  // two steps
  counts = countHexSteps(kColumn, kRow);
  EXPECT_EQ(counts.combatSteps, 5);
  EXPECT_EQ(counts.allSteps, 5);
  EXPECT_EQ(countHexSteps(-1, 0).allSteps, 0);
}

TEST_F(HexUnitCountsTest, UnitsInHexAreTheOccupiedSlots) {
  EXPECT_EQ(countUnitsInHex(kColumn, kRow), 3);
  EXPECT_EQ(countUnitsInHex(2, 7), 0);
  EXPECT_EQ(countUnitsInHex(99, 99), 0);
}

TEST_F(HexUnitCountsTest, MovableUnitsStandOnTheHexInPlay) {
  EXPECT_EQ(countMovableUnitsAt(kColumn, kRow), 3);
  // The hex's slots stay filled here, so the drop from 3 to 1 comes from the unit records alone.
  unit(kCombat).withdrawn = 1;
  unit(kit::kSmallUnitArtillery).arrivalTurn = 2;
  EXPECT_EQ(countMovableUnitsAt(kColumn, kRow), 1);
  unit(kit::kSmallUnitSupply).onMap = 0;
  EXPECT_EQ(countMovableUnitsAt(kColumn, kRow), 0);
}

}  // namespace
