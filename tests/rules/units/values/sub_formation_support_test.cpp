/*
 * Checks how the units sharing one entry of a formation support each other. One ready member is
 * chosen as the pick unit, and the entry's range is measured from its hex. Members within that
 * range may make a group attack, and headquarters support then adds a percentage of a unit's own
 * top step to its attack and defence. The members stand in one row at growing distances from slot
 * 0, so changing who is ready or how far the range reaches changes the answers.
 */
#include "rules/units/values/sub_formation_support.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/stand_ins/recording_game_services.h"
#include "rules/units/unit_rules_fixture.h"

using namespace vostrel;
using vostrel::test::UnitRulesTest;

namespace {

constexpr int kFormation = 0;
constexpr int kEntry = 2;

// Formation 0's entry 2 with range 3 and four ready members in slots 0..3 on
// row 4: columns 2, 3, 5 and 6. Units of other entries stay as built.
class SubFormationSupportTest : public UnitRulesTest {
protected:
  // Filling the slots with -1 first removes the units the scenario put there, so only the four
  // added members can be picked.
  void SetUp() override {
    UnitRulesTest::SetUp();
    formation().entryRange[kEntry] = 3;
    formation().entrySlots[kEntry].fill(-1);
    for (int slot = 0; slot < 4; ++slot) members_[slot] = addMember(slot, kMemberColumns[slot], 4);
  }

  static FormationRecord& formation() { return gameDatabase().formations[kFormation]; }

  // The new unit is a copy of the corps combat unit, which gives it the same formation, entry and
  // type. It has to be in the unit list before its index can be written to the slot.
  int addMember(int slot, uint8_t column, uint8_t row) {
    UnitRecord record = unit(kCombat);
    record.column = column;
    record.row = row;
    record.onMap = 1;
    gameDatabase().units.push_back(record);
    const int index = static_cast<int>(gameDatabase().units.size()) - 1;
    formation().entrySlots[kEntry][slot] = static_cast<int16_t>(index);
    return index;
  }

  int member(int slot) const { return members_[slot]; }

private:
  static constexpr uint8_t kMemberColumns[4] = {2, 3, 5, 6};
  int members_[4] = {};
};

TEST_F(SubFormationSupportTest, ThePickUnitIsTheFirstReadyMemberNeverEliminated) {
  const FormationPick pick = formationPickUnit(kFormation, kEntry);
  EXPECT_EQ(pick.unit, member(0));
  EXPECT_EQ(pick.slot, 0);
}

TEST_F(SubFormationSupportTest, ThePickPassesOverAMemberEliminatedOnce) {
  unit(member(0)).eliminationCount = 1;
  const FormationPick pick = formationPickUnit(kFormation, kEntry);
  EXPECT_EQ(pick.unit, member(1));
  EXPECT_EQ(pick.slot, 1);
}

// Counts 2, 1, 0, 3 pick the member with 0. Counts 2, 3, 1, 1 have no 0, so the first 1 wins, in
// slot 2. In 4, 2, 3, 5 there is neither, and the first ready slot is taken even though slot 1 has
// a lower count.
TEST_F(SubFormationSupportTest, EliminatedOnceWinsOverMoreAndAnyReadyMemberComesLast) {
  struct Case {
    uint8_t eliminations[4];
    int pickSlot;
  };
  const Case cases[] = {{{2, 1, 0, 3}, 2}, {{2, 3, 1, 1}, 2}, {{4, 2, 3, 5}, 0}};
  for (const Case& test : cases) {
    for (int slot = 0; slot < 4; ++slot) unit(member(slot)).eliminationCount = test.eliminations[slot];
    EXPECT_EQ(formationPickUnit(kFormation, kEntry).slot, test.pickSlot);
  }
}

// Member 0 is restored after each change, so every condition is tested alone and must by itself
// move the pick to member 1.
TEST_F(SubFormationSupportTest, MembersNotReadyAreNeverPicked) {
  const std::function<void(UnitRecord&)> notReady[] = {
      [](UnitRecord& u) { u.column = 0; },       [](UnitRecord& u) { u.row = 0; },
      [](UnitRecord& u) { u.onMap = 0; },        [](UnitRecord& u) { u.withdrawn = 1; },
      [](UnitRecord& u) { u.arrivalTurn = 2; },  [](UnitRecord& u) { u.unitType = kUnitTypeArtillery; },
  };
  for (const auto& spoil : notReady) {
    const UnitRecord kept = unit(member(0));
    spoil(unit(member(0)));
    EXPECT_EQ(formationPickUnit(kFormation, kEntry).unit, member(1));
    unit(member(0)) = kept;
  }
}

// A range of 0 turns the pick off even though all four members are ready. Unit and slot are then
// both -1.
TEST_F(SubFormationSupportTest, NoPickWithoutRangeFormationOrEntry) {
  formation().entryRange[kEntry] = 0;
  EXPECT_EQ(formationPickUnit(kFormation, kEntry).unit, -1);
  EXPECT_EQ(formationPickUnit(kFormation, kEntry).slot, -1);
  formation().entryRange[kEntry] = 3;
  EXPECT_EQ(formationPickUnit(-1, kEntry).unit, -1);
  EXPECT_EQ(formationPickUnit(99, kEntry).unit, -1);
  EXPECT_EQ(formationPickUnit(kFormation, 8).unit, -1);
}

// With the editor active the pick ignores the elimination count, but the group lead does not, so
// the two name different members.
TEST_F(SubFormationSupportTest, TheEditorPicksSlotZeroButTheGroupLeadStillSearches) {
  unit(member(0)).eliminationCount = 1;
  editorActive() = 1;
  EXPECT_EQ(formationPickUnit(kFormation, kEntry).unit, member(0));
  EXPECT_FALSE(isUnitFormationGroupLead(member(0)));
  EXPECT_TRUE(isUnitFormationGroupLead(member(1)));
}

// The pick unit stands at column 2 and the range is 3. Passing -1, -1 measures to the unit's own
// hex, so column 5 is just inside and column 6 is outside. A given hex is measured instead, and
// (4, 4) is near enough.
TEST_F(SubFormationSupportTest, GroupRangeCountsFromThePickUnit) {
  EXPECT_TRUE(isUnitWithinGroupRange(member(0), -1, -1));
  EXPECT_TRUE(isUnitWithinGroupRange(member(2), -1, -1));   // 3 hexes away
  EXPECT_FALSE(isUnitWithinGroupRange(member(3), -1, -1));  // 4 hexes away
  EXPECT_TRUE(isUnitWithinGroupRange(member(3), 4, 4));     // asked for another hex
  EXPECT_FALSE(isUnitWithinGroupRange(kit::kSmallUnitDivisionCombat, -1, -1));
  unit(member(1)).withdrawn = 1;
  EXPECT_FALSE(isUnitWithinGroupRange(member(1), -1, -1));
}

TEST_F(SubFormationSupportTest, GroupAttackNeedsThePickUnitOrItsRange) {
  EXPECT_TRUE(isUnitEligibleForGroupAttack(member(0), nullptr));
  EXPECT_TRUE(isUnitEligibleForGroupAttack(member(2), nullptr));
  EXPECT_FALSE(isUnitEligibleForGroupAttack(member(3), nullptr));
  unit(member(2)).onMap = 0;
  EXPECT_FALSE(isUnitEligibleForGroupAttack(member(2), nullptr));
}

// Member 3 is out of range, yet it qualifies while the computer is moving. An entry range of 0
// still rules it out.
TEST_F(SubFormationSupportTest, TheComputerOpponentsUnitsAlwaysGetTheGroupAttack) {
  test::ScriptedComputerOpponent computer;
  computer.moving = 1;
  EXPECT_TRUE(isUnitEligibleForGroupAttack(member(3), nullptr));
  formation().entryRange[kEntry] = 0;
  EXPECT_FALSE(isUnitEligibleForGroupAttack(member(3), nullptr));
}

TEST_F(SubFormationSupportTest, EntryZeroAndARangeOfZeroGiveNoSupport) {
  formation().entryRange[kEntry] = 0;
  EXPECT_FALSE(isUnitEligibleForGroupAttack(member(0), nullptr));
  formation().entryRange[kEntry] = 3;
  // Entry 0 gets the same range and members that work for entry 2, so the entry number alone must
  // refuse the support.
  formation().entryRange[0] = 3;
  formation().entrySupport[0] = 50;
  formation().entrySlots[0] = formation().entrySlots[kEntry];
  for (int slot = 0; slot < 4; ++slot) unit(member(slot)).subFormation = 0;
  EXPECT_FALSE(isUnitEligibleForGroupAttack(member(0), nullptr));
  int attack = 10;
  int defence = 10;
  addHqSupportToUnit(member(0), attack, defence);
  EXPECT_EQ(attack, 10);
  EXPECT_EQ(defence, 10);
}

TEST_F(SubFormationSupportTest, TheFlagsListOccupiedSlotsFromTheTopDown) {
  addMember(9, 4, 3);
  unit(member(3)).withdrawn = 1;
  unit(member(2)).arrivalTurn = 3;
  unit(member(1)).onMap = 0;
  GroupMemberFlags flags;
  // The 9s show that the function also clears the entries it does not use.
  flags.fill(9);
  // Slot 9 is ready and gives 1, slot 3 is withdrawn and gives 3, slot 2 has not arrived and gives
  // 4, and slot 0 gives 1. The skipped slot 1 leaves no gap, and the rest are 0.
  EXPECT_TRUE(isUnitEligibleForGroupAttack(formation().entrySlots[kEntry][9], &flags));
  // Slots 9, 3, 2, 0; slot 1 is off the map and gets no entry.
  const GroupMemberFlags expected{1, 3, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(flags, expected);
}

// The top step is slot 1 with 5 and 9, and half of each is added to the values passed in. The 40
// in slot 0 would have added 20.
TEST_F(SubFormationSupportTest, SupportAddsTheRoundedPercentageOfTheTopStep) {
  formation().entrySupport[kEntry] = 50;
  setSteps(member(1), 2, 5, 9);
  unit(member(1)).stepAttack[0] = 40;  // only the top step counts
  int attack = 3;
  int defence = 4;
  addHqSupportToUnit(member(1), attack, defence);
  EXPECT_EQ(attack, 3 + 3);   // 2.5 rounds up
  EXPECT_EQ(defence, 4 + 5);  // 4.5 rounds up
}

// Each change is undone before the next, so one exclusion cannot hide another.
TEST_F(SubFormationSupportTest, NoSupportAtSeaOrForOtherUnitTypes) {
  formation().entrySupport[kEntry] = 100;
  const std::function<void(UnitRecord&)> excluded[] = {
      [](UnitRecord& u) { u.atSea = 1; },
      [](UnitRecord& u) { u.unitType = kUnitTypeSupport; },
      [](UnitRecord& u) { u.formationIndex = -1; },
  };
  for (const auto& exclude : excluded) {
    const UnitRecord kept = unit(member(1));
    exclude(unit(member(1)));
    int attack = 1;
    int defence = 1;
    addHqSupportToUnit(member(1), attack, defence);
    EXPECT_EQ(attack, 1);
    EXPECT_EQ(defence, 1);
    unit(member(1)) = kept;
  }
}

}  // namespace
