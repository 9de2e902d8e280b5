/*
 * Checks how a unit receives the hex it attacks from inside one attack-matrix entry. The tests
 * place units on a small map, reset the matrix, get the entry aimed at the target hex and let
 * assignAttackPosition write the unit into an attacker slot with its from-hex, start hex and move
 * cost. Tests in which the unit may have to move run its movement search first; the last two use
 * units that already stand next to the target and skip it. A refused unit shows up as a missing
 * slot or an unchanged entry.
 */
#include <gtest/gtest.h>

#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/attack_matrix_fixture.h"
#include "ai/matrices/attack_positions.h"
#include "ai/matrices/attack_targets.h"
#include "rules/map/movement/move_search.h"

namespace vostrel::test {
namespace attack_matrix_positions_test {
namespace {

using AttackMatrixPositionTest = AttackMatrixTest;

// The unit's movement search, then the unit planned into the entry aimed at
// the target as the collection does it.
void planAttacker(int unit, int column, int row) {
  searchUnitMoveRange(unit, false, 0, false);
  // An unreachable target returns before findOrAddAttackMatrixEntry runs, so this helper then adds
  // no entry and a lookup of the target may give null.
  if (canReachAttackPosition(1, unit, column, row) == 0) return;
  assignAttackPosition(unit, 0, findOrAddAttackMatrixEntry(column, row));
}

void setMinorRiver(int column, int row, HexDirection direction, int otherColumn, int otherRow) {
  HexMap& map = gameDatabase().hexMap;
  // A hexside is stored twice, once in each hex it separates, under opposite directions. Both
  // copies must get the bit or the river would exist from one side only; the OR keeps whatever
  // else the hexside holds.
  hexAt(map, column, row)->words[static_cast<size_t>(kHexsidesWord + direction)] |= kMinorRiver;
  hexAt(map, otherColumn, otherRow)->words[static_cast<size_t>(kHexsidesWord + oppositeDirection(direction))] |=
      kMinorRiver;
}

struct OwnHexCase {
  const char* name;
  uint8_t riverRule;  // 0 normal combat, 1 attacker halved, 2 no attack across
  uint8_t permission;
  bool attacks;
  // Read only when attacks is true. It stands for two checks at once: the from-hex is (4, 3) and
  // the move cost is 0.
  bool fromOwnHex;
};

class AttackMatrixOwnHexTest : public AttackMatrixTest, public ::testing::WithParamInterface<OwnHexCase> {};

TEST_P(AttackMatrixOwnHexTest, AUnitNextToTheTargetAttacksFromItsOwnHexUnlessTheHexsideForbidsIt) {
  const OwnHexCase& param = GetParam();
  // A river between (4, 3) and the target makes every other neighbour score
  // better, but the unit standing there still takes its own hex at once.
  place({attacker(4, 3), enemy(4, 4)});
  setMinorRiver(kAttackTargetColumn, kAttackTargetRow, kDirectionNorth, 4, 3);
  gameDatabase().terrainTypes[kTerrainMinorRiver].combatResultGood = param.riverRule;
  resetAttackMatrix(0);
  aiUnitMarks(0).attackPermission = param.permission;

  planAttacker(0, kAttackTargetColumn, kAttackTargetRow);

  // The entry must exist even in the case that ends without an attack. There the reach check lets
  // the unit through, and it is assignAttackPosition that leaves it out.
  const AttackMatrixEntry* entry = entryAimedAt(kAttackTargetColumn, kAttackTargetRow);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->hexsideRiver[kDirectionNorth], 1);
  const int slot = slotOf(*entry, 0);
  ASSERT_EQ(slot >= 0, param.attacks);
  if (!param.attacks) return;
  const auto index = static_cast<size_t>(slot);
  EXPECT_EQ(fromHexOf(*entry, 0) == std::pair(4, 3), param.fromOwnHex);
  EXPECT_EQ(entry->moveCost[index] == 0, param.fromOwnHex);
  // The start hex stays (4, 3) even when the river rule sends the unit to another neighbour, so
  // start hex and from-hex differ in that case.
  EXPECT_EQ(entry->startColumn[index], 4);
  EXPECT_EQ(entry->startRow[index], 3);
}

INSTANTIATE_TEST_SUITE_P(Hexsides, AttackMatrixOwnHexTest,
                         ::testing::Values(OwnHexCase{"RiverCrossable", 0, 1, true, true},
                                           OwnHexCase{"RiverHalved", 1, 1, true, true},
                                           OwnHexCase{"NoAttackAcrossMovesElsewhere", 2, 1, true, false},
                                           OwnHexCase{"NoMoveAttackStaysPut", 0, 0, true, true},
                                           OwnHexCase{"NoMoveAttackAcrossNoAttackHexside", 2, 0, false, false}),
                         [](const ::testing::TestParamInfo<OwnHexCase>& info) { return std::string(info.param.name); });

// Standing and planned units count together against the stack limit, which is 3 in these cases: 2
// standing leave room, 3 do not, and 2 standing plus 1 planned do not either.
struct StackCase {
  const char* name;
  int standing;             // units already in the neighbour (3, 4)
  uint8_t standingCountry;  // their country
  bool planned;             // another unit of the entry is to move into (3, 4)
  uint8_t plannedCountry;
  bool attackerMixesStacks;  // the attacker's country stacks with any other
  bool chosen;
};

class AttackMatrixStackTest : public AttackMatrixTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(AttackMatrixStackTest, ANeighbourAtTheStackLimitOrOfAnotherMinorCountryIsNeverAnAttackFromHex) {
  const StackCase& param = GetParam();
  std::vector<SmallMapUnit> units = {attacker(2, 4)};
  for (int index = 0; index < param.standing; ++index) units.push_back(attacker(3, 4, 1, param.standingCountry));
  // The attacker under test is placed first and is therefore unit 0. With 2 units standing, the
  // planned one gets index 3. Without a planned unit this index belongs to the enemy and is not
  // used.
  const int plannedUnit = static_cast<int>(units.size());
  if (param.planned) units.push_back(attacker(6, 6, 1, param.plannedCountry));
  units.push_back(enemy(kAttackTargetColumn, kAttackTargetRow));
  place(units);
  if (param.attackerMixesStacks) setCountryMixesStacks(0);
  // Only the north-west neighbour (3, 4) is left to attack from.
  for (const auto& [column, row] :
       {std::pair(4, 3), std::pair(5, 4), std::pair(5, 5), std::pair(4, 5), std::pair(3, 5)}) {
    setHexField(cell(column, row), kRouteExcluded, 1);
  }
  resetAttackMatrix(0);
  const int16_t entryIndex = findOrAddAttackMatrixEntry(kAttackTargetColumn, kAttackTargetRow);
  ASSERT_EQ(entryIndex, 0);
  AttackMatrixEntry& entry = attackMatrix()[0];
  if (param.planned) {
    // The planned unit really stands at (6, 6); only the from-hex written here ties it to (3, 4).
    // The case therefore shows that intended moves fill a stack as well as units on the spot.
    entry.attackers[0] = static_cast<int16_t>(plannedUnit);
    entry.fromColumn[0] = 3;
    entry.fromRow[0] = 4;
  }
  aiUnitMarks(0).attackPermission = 1;
  searchUnitMoveRange(0, false, 0, false);

  assignAttackPosition(0, 0, entryIndex);

  ASSERT_EQ(slotOf(entry, 0) >= 0, param.chosen);
  if (param.chosen) {
    EXPECT_EQ(fromHexOf(entry, 0), std::pair(3, 4));
  }
}

INSTANTIATE_TEST_SUITE_P(Neighbours, AttackMatrixStackTest,
                         ::testing::Values(StackCase{"BelowTheLimit", 2, 0, false, 0, false, true},
                                           StackCase{"AtTheLimit", 3, 0, false, 0, false, false},
                                           StackCase{"AtTheLimitWithAPlannedAttacker", 2, 0, true, 0, false, false},
                                           StackCase{"StandingUnitOfAnotherMinorCountry", 1, 1, false, 0, false, false},
                                           StackCase{"PlannedUnitOfAnotherMinorCountry", 0, 0, true, 1, false, false},
                                           StackCase{"StandingUnitWithAMixingAttacker", 1, 1, false, 0, true, true},
                                           StackCase{"PlannedUnitWithAMixingAttacker", 0, 0, true, 1, true, true}),
                         [](const ::testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

TEST_F(AttackMatrixPositionTest, AnEntryTakesNoTwentyFifthAttackerAndNoUnitTwice) {
  place({attacker(4, 3), enemy(kAttackTargetColumn, kAttackTargetRow)});
  resetAttackMatrix(0);
  const int16_t entryIndex = findOrAddAttackMatrixEntry(kAttackTargetColumn, kAttackTargetRow);
  AttackMatrixEntry& entry = attackMatrix()[static_cast<size_t>(entryIndex)];
  // The made-up numbers 100 to 123 fill all 24 slots and cannot match unit 0, so the refusal comes
  // from the full entry and not from a duplicate.
  for (size_t slot = 0; slot < kAttackersPerEntry; ++slot) entry.attackers[slot] = static_cast<int16_t>(100 + slot);
  const AttackMatrixEntry full = entry;

  assignAttackPosition(0, 0, entryIndex);
  EXPECT_EQ(entry, full);

  entry.attackers[23] = -1;
  assignAttackPosition(0, 1, entryIndex);
  EXPECT_EQ(entry.attackers[23], 0);
  EXPECT_EQ(entry.lowSupply[23], 1);
  const AttackMatrixEntry once = entry;
  // This call passes 0 for low supply where the earlier one passed 1, so an equal entry also shows
  // that the stored value was not overwritten.
  assignAttackPosition(0, 0, entryIndex);
  EXPECT_EQ(entry, once);
}

TEST_F(AttackMatrixPositionTest, AnAttackerOfMoreThanOneStepClearsTheSingleStepMark) {
  place({attacker(4, 3), attacker(3, 4, 2), enemy(kAttackTargetColumn, kAttackTargetRow)});
  resetAttackMatrix(0);
  const int16_t entryIndex = findOrAddAttackMatrixEntry(kAttackTargetColumn, kAttackTargetRow);
  const AttackMatrixEntry& entry = attackMatrix()[static_cast<size_t>(entryIndex)];
  // A new entry starts with the mark set. One-step attackers leave it alone, and the two-step unit
  // 1 clears it.
  EXPECT_EQ(entry.flags, kEntrySingleStepAttackers);

  assignAttackPosition(0, 0, entryIndex);
  EXPECT_EQ(entry.flags, kEntrySingleStepAttackers);
  assignAttackPosition(1, 0, entryIndex);
  EXPECT_EQ(entry.flags, 0);
}

}  // namespace
}  // namespace attack_matrix_positions_test
}  // namespace vostrel::test
