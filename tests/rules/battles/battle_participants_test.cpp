/*
 * Checks the questions asked of a battle's attacker entries: whether a unit takes part, whether it
 * is committed, how much strength is committed, and what the attackers in one hex look like to the
 * map. Each test writes entries straight into the shared battle record and then queries it.
 * Entries may repeat a unit or name none that exists, and the lookups differ in which repeated
 * entry they use.
 */
#include "rules/battles/battle_participants.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle_fixture.h"

using namespace vostrel;
using vostrel::test::BattleTest;

namespace {

class BattleParticipantsTest : public BattleTest {
protected:
  // Entry `slot` holds the unit with the strength given.
  static void enter(int slot, int16_t unitIndex, uint8_t strength, bool committed, uint8_t halvedLoss = 0) {
    BattleAttackerEntry& entry = battle().attackers[static_cast<size_t>(slot)];
    // The whole entry is replaced, so flags left by an earlier case are gone before the two bits
    // are set.
    entry = {.unit = unitIndex, .strength = strength, .halvedLoss = halvedLoss};
    setBits(entry.flags, kAttackerEligible, 1);
    setBits(entry.flags, kAttackerCommitted, committed ? 1 : 0);
  }
};

TEST_F(BattleParticipantsTest, EntriesAnswerForTheirUnits) {
  enter(0, 0, 4, true);
  enter(1, 1, 3, false);
  // Unit 0 now has two entries that disagree about being committed, which shows which one a lookup
  // stops at.
  enter(2, 0, 4, false);

  EXPECT_EQ(isBattleParticipant(0), 1);
  EXPECT_EQ(isBattleParticipant(2), 0);
  EXPECT_EQ(isBattleParticipant(-1), 0) << "the empty entries hold -1";

  int16_t slot = 9;
  EXPECT_EQ(battleEntryOfUnit(0, &slot), 0) << "the last entry of the unit counts";
  EXPECT_EQ(slot, 2);
  // Both calls return 0, so the slot is what separates a unit that was found from one without an
  // entry: 2 against -1.
  EXPECT_EQ(battleEntryOfUnit(2, &slot), 0);
  EXPECT_EQ(slot, -1);

  EXPECT_EQ(isUnitCommittedToBattle(unit(0)), 1) << "the first entry of the unit counts";
  EXPECT_EQ(isUnitCommittedToBattle(unit(1)), 0);
  // The copy has the same field values, so the match must rest on which record it is and not on
  // its contents.
  const UnitRecord copy = unit(0);
  EXPECT_EQ(isUnitCommittedToBattle(copy), 0) << "a record that is not the game's unit";

  // Only entry 0 is committed; the 3 and the second 4 stay out.
  EXPECT_EQ(sumCommittedAttackStrength(), 4);
}

TEST_F(BattleParticipantsTest, TheCommittedSumIsNotCutToAByte) {
  // 24 times 200 is 4800; kept in a byte it would come out as 192. Repeated entries of one unit
  // are each added.
  for (int slot = 0; slot < 24; ++slot) enter(slot, 0, 200, true);
  EXPECT_EQ(sumCommittedAttackStrength(), 4800);
}

TEST_F(BattleParticipantsTest, AHexWithAttackersTellsWhatTheMapMarks) {
  struct Case {
    const char* name;
    uint8_t qualityOf0;
    uint8_t qualityOf1;
    bool committed0;
    bool committed1;
    uint8_t halvedLoss;
    int16_t result;
    int16_t committed;
    int16_t allSubStandard;
    int16_t halved;
  };
  // The result is 1 when the units here are all sub-standard, quality 1, and 2 when a better one
  // is among them. Once something is committed, allSubStandard looks at the committed units alone:
  // in the third case the result is 2 but the flag is 1. A halvedLoss of 2 is reported simply as
  // 1.
  const std::vector<Case> cases = {
      {"both normal", 2, 2, false, false, 0, 2, 0, 0, 0},
      {"both sub-standard", 1, 1, true, false, 0, 1, 1, 1, 0},
      {"a sub-standard unit committed alone", 1, 2, true, false, 0, 2, 1, 1, 0},
      {"a better unit committed too", 1, 2, true, true, 0, 2, 1, 0, 0},
      {"halved across the hexside", 2, 3, false, false, 2, 2, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unit(0).troopQuality = c.qualityOf0;
    unit(1).troopQuality = c.qualityOf1;
    enter(0, 0, 4, c.committed0);
    enter(1, 1, 3, c.committed1, c.halvedLoss);
    int16_t committed = 9, allSubStandard = 9, halved = 9;
    EXPECT_EQ(battleAttackersAtHex(kAttackCol, kAttackRow, &committed, &allSubStandard, &halved), c.result);
    EXPECT_EQ(committed, c.committed);
    EXPECT_EQ(allSubStandard, c.allSubStandard);
    EXPECT_EQ(halved, c.halved);
  }
}

TEST_F(BattleParticipantsTest, WithoutTheCommittedQuestionOnlyAllSubStandardCounts) {
  unit(0).troopQuality = 1;
  enter(0, 0, 4, true);
  enter(1, 1, 3, false);
  int16_t allSubStandard = 9;
  // A null pointer for the committed answer changes the meaning of allSubStandard: unit 1 is
  // uncommitted but now counts, so its better quality gives 0.
  EXPECT_EQ(battleAttackersAtHex(kAttackCol, kAttackRow, nullptr, &allSubStandard, nullptr), 2);
  EXPECT_EQ(allSubStandard, 0);
}

TEST_F(BattleParticipantsTest, AHexWithoutAttackersAndTheColumnMinusOne) {
  enter(0, 0, 4, true);
  int16_t committed = 9, allSubStandard = 9, halved = 9;
  EXPECT_EQ(battleAttackersAtHex(kTargetCol, kTargetRow, &committed, &allSubStandard, &halved), 0);
  EXPECT_EQ(committed, 0);
  EXPECT_EQ(allSubStandard, 1) << "all of none are sub-standard";
  EXPECT_EQ(halved, 0);

  // Column -1 returns before the outputs are written, unlike an empty hex, which sets them.
  committed = 9;
  EXPECT_EQ(battleAttackersAtHex(-1, kAttackRow, &committed, nullptr, nullptr), 0);
  EXPECT_EQ(committed, 9) << "nothing is set";
}

TEST_F(BattleParticipantsTest, AnEntryNamingNoUnitIsPassedBy) {
  // Such indexes lie outside the unit list and must be passed over before they are used to look up
  // a unit.
  enter(0, 999, 4, true);
  enter(1, -7, 4, true);
  EXPECT_EQ(battleAttackersAtHex(0, 0), 0);
  EXPECT_EQ(isUnitCommittedToBattle(unit(0)), 0);
}

}  // namespace
