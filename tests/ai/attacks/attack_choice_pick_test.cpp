/*
 * Checks which entry of the attack matrix is picked for an attack, and that -1 comes back when
 * none qualifies. Each test loads the shared matrix through `pickFrom`, so a result is an index
 * into the list just passed. Where the score itself matters, `measuredScore` finds it from outside
 * by letting a second entry of known, rising score compete with the first. The tests change the
 * combat table, the hexes, the strong points or the entry's flags and compare the result with a
 * score of 14, which is odds level 8 plus six defender losses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ai/attacks/attack_choice.h"
#include "ai/attacks/attack_choice_fixture.h"
#include "ai/matrices/attack_matrix.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace attack_choice_pick_test {
namespace {

// Unit 0 is a three-step attacker, units 1 and 2 one-step attackers.
class AttackPickTest : public AttackChoiceTest {
protected:
  // Units are numbered in list order, and the attacker lists of the tests rely on these numbers.
  // Together units 1 and 2 have two steps, one fewer than unit 0 alone.
  void SetUp() override {
    buildChoiceMap({.units = {{.column = 2, .row = 6, .steps = 3}, {.column = 3, .row = 6}, {.column = 4, .row = 6}}});
  }

  // Replaces the shared matrix and leaves it in place, so a test can read afterwards what the pick
  // changed in its entries. The caller's own entries are copies and stay as they were. With
  // `wholeSide` 0 the stricter rules of an operation apply, with 1 those of the remaining attacks.
  static int16_t pickFrom(std::vector<AttackMatrixEntry> entries, int16_t wholeSide) {
    attackMatrix() = std::move(entries);
    return pickAttackMatrixEntry(wholeSide);
  }

  // The entry's score, read off against a later entry at 2:1 whose score is
  // 11 plus its chance value: the later one wins once it scores more. 10
  // stands for any score below 11.
  static int measuredScore(const AttackMatrixEntry& entry, int16_t wholeSide = 1) {
    // Ties go to the earlier entry, so the yardstick first wins at one point above the score,
    // hence the -1. An entry scoring 14 still holds at chance 3 (11 + 3) and loses at chance 4,
    // which gives 11 + 4 - 1 = 14. An entry that may not be chosen at all loses at chance 0 and
    // also reads as 10.
    for (int chance = 0; chance < 256; ++chance) {
      AttackMatrixEntry yardstick = entryAt(1, 1, 5, {0});
      yardstick.chanceValue = static_cast<uint8_t>(chance);
      if (pickFrom({entry, yardstick}, wholeSide) == 1) return 11 + chance - 1;
    }
    // The yardstick has reached its highest score without winning, so 266 stands for 266 or more.
    return 11 + 255;
  }
};

// Two limits apply together, and failing either one refuses the entry.
TEST_F(AttackPickTest, TheLevelsLowestOddsMustBeTwoToOneAndTheComputersMinimumMet) {
  struct Case {
    int levelOdds;
    int computerMinimum;
    int16_t chosen;
  };
  // Odds index 6 is 2:1. Index 5 fails although it meets its minimum of 5, and 7 fails against a
  // minimum of 8. A minimum of 0 refuses the level instead of admitting any odds.
  const Case cases[] = {{5, 5, -1}, {6, 6, 0}, {7, 8, -1}, {7, 0, -1}, {12, 6, 0}};
  for (const Case& test : cases) {
    buildChoiceMap({.units = {{.column = 2, .row = 6, .steps = 3}}});
    gameDatabase().crts[0].columnOdds[8] = static_cast<uint8_t>(test.levelOdds);
    gameDatabase().crts[0].minimumOdds = static_cast<uint8_t>(test.computerMinimum);
    AttackMatrixEntry entry = entryAt(5, 3, 8, {0});
    // The high chance value and the certain retreat lift the score far above zero, so a -1 can
    // come from the odds limits but not from a poor score.
    entry.chanceValue = 200;
    entry.flags = kEntryCertainRetreat;
    EXPECT_EQ(pickFrom({entry}, 1), test.chosen) << test.levelOdds << " " << test.computerMinimum;
  }
}

TEST_F(AttackPickTest, TheScoreIsTheOddsLevelWithTheExpectedLossesAndTheTargetsBonuses) {
  struct Case {
    const char* what;
    int oddsLevel;
    uint16_t flags;
    int chance;
    int score;
  };
  // The flagged retreat counts one more step on each of the six faces: 8 + 12 + 10 = 30. The
  // chance value is added as it is: 8 + 6 + 7 = 21.
  const Case cases[] = {
      {"odds level and six defender losses", 8, 0, 0, 14},
      {"a certain retreat costs a step a face and adds 10", 8, kEntryCertainRetreat, 0, 30},
      {"the chance value", 8, 0, 7, 21},
  };
  for (const Case& test : cases) {
    AttackMatrixEntry entry = entryAt(5, 3, test.oddsLevel, {0});
    entry.flags = test.flags;
    entry.chanceValue = static_cast<uint8_t>(test.chance);
    EXPECT_EQ(measuredScore(entry), test.score) << test.what;
  }
  // One attacker step lost on each face cancels the six defender losses: 10 + 6 - 6 + 5 = 15.
  // Without the chance value of 5 the score would be 10, which `measuredScore` can't tell from
  // lower ones.
  gameDatabase().crts[0].attackerResults[10].fill(1);
  AttackMatrixEntry costly = entryAt(5, 3, 10, {0});
  costly.chanceValue = 5;
  EXPECT_EQ(measuredScore(costly), 15) << "the attacker's losses count against it";
}

// Against the base of 14, a major road adds 4, a minor road 2 and an important place 10. The major
// road is still on the hex when the minor one is added, so the second result is 14 + 4 + 2.
TEST_F(AttackPickTest, RoadsAndAnImportantPlaceNotYetTakenAddToTheScore) {
  setHexField(cell(5, 3), kMajorRoad, 1);
  EXPECT_EQ(measuredScore(entryAt(5, 3, 8, {0})), 18);
  setHexField(cell(5, 3), kMinorRoad, 1);
  EXPECT_EQ(measuredScore(entryAt(5, 3, 8, {0})), 20);

  ObjectiveRecord place;
  place.column = 6;
  place.row = 3;
  place.namePriority = 1;
  gameDatabase().objectives = {place};
  setHexField(cell(6, 3), kPlaceMarker, 1);
  EXPECT_EQ(measuredScore(entryAt(6, 3, 8, {0})), 24);
  gameDatabase().objectives[0].captured = 1;
  EXPECT_EQ(measuredScore(entryAt(6, 3, 8, {0})), 14);
  // The capture is undone first, so the missing name priority alone explains the loss of the 10
  // points.
  gameDatabase().objectives[0].captured = 0;
  gameDatabase().objectives[0].namePriority = 0;
  EXPECT_EQ(measuredScore(entryAt(6, 3, 8, {0})), 14);
}

// The advice is read from the strong point on the target hex. Advice 1 replaces the odds level in
// the score, while 2 and 3 add to it, and a certain overrun halves the bonus of advice 3 from 80
// to 40.
TEST_F(AttackPickTest, AStrongPointsAdviceSetsOrRaisesTheScoreOrForbidsTheAttack) {
  struct Case {
    uint8_t advice;
    uint16_t flags;
    int score;
  };
  const Case cases[] = {
      {0, 0, 18},                    // 12 + 6
      {1, 0, 15},                    // the computer's minimum 6 + 3 + 6, whatever the odds level
      {2, 0, 23},                    // 12 + 5 + 6
      {3, 0, 98},                    // 12 + 80 + 6
      {3, kEntryCertainOverrun, 58},  // 12 + 40 + 6
  };
  StrongPointRecord strongPoint;
  strongPoint.side = 2;
  strongPoint.column = 5;
  strongPoint.row = 3;
  gameDatabase().strongPoints = {strongPoint};
  setStrongPoint(cell(5, 3), 0);
  for (const Case& test : cases) {
    gameDatabase().strongPoints[0].aiAdvice = test.advice;
    AttackMatrixEntry entry = entryAt(5, 3, 12, {0});
    entry.flags = test.flags;
    EXPECT_EQ(measuredScore(entry), test.score) << int{test.advice};
  }
  gameDatabase().strongPoints[0].aiAdvice = 4;
  AttackMatrixEntry forbidden = entryAt(5, 3, 12, {0});
  // Advice 4 is a ban and not a penalty: even the highest chance value doesn't get the entry
  // chosen, neither for an operation nor for the remaining attacks.
  forbidden.chanceValue = 255;
  EXPECT_EQ(pickFrom({forbidden}, 1), -1);
  EXPECT_EQ(pickFrom({forbidden}, 0), -1);
}

TEST_F(AttackPickTest, AnOperationAttacksWithThreeStepsOrMoreTheRemainingAttacksWithAny) {
  // One step from each of units 1 and 2 makes two, one short of what an operation needs.
  const AttackMatrixEntry twoSteps = entryAt(5, 3, 8, {1, 2});
  EXPECT_EQ(pickFrom({twoSteps}, 0), -1);
  EXPECT_EQ(pickFrom({twoSteps}, 1), 0);
  EXPECT_EQ(pickFrom({entryAt(5, 3, 8, {0})}, 0), 0);
  EXPECT_EQ(pickFrom({entryAt(5, 3, 8, {1, 2, 500})}, 0), -1) << "an attacker index naming no unit counts as none";
  EXPECT_EQ(pickFrom({entryAt(5, 3, 8, {1, 2, 500})}, 1), 0);
}

// Two scores of 14 leave index 0 chosen, and 15 against 14 moves the choice to index 1. A negative
// score is never chosen, even when no other entry competes.
TEST_F(AttackPickTest, EqualScoresKeepTheEarlierEntryAndNoEntryScoresBelowZero) {
  EXPECT_EQ(pickFrom({entryAt(5, 3, 8, {0}), entryAt(6, 3, 8, {0})}, 1), 0);
  EXPECT_EQ(pickFrom({entryAt(5, 3, 8, {0}), entryAt(6, 3, 9, {0})}, 1), 1);
  gameDatabase().crts[0].attackerResults[5].fill(3);
  EXPECT_EQ(pickFrom({entryAt(5, 3, 5, {0})}, 1), -1);  // 5 + 6 - 18
}

TEST_F(AttackPickTest, EntriesWithoutAttackDefenderLossesOrATableAreSkipped) {
  AttackMatrixEntry noAttack = entryAt(5, 3, 8, {0});
  noAttack.flags = kEntryNoAttack;
  AttackMatrixEntry noTable = entryAt(5, 3, 8, {0});
  // The fixture sets up a single table, at index 0, so index 1 names none.
  noTable.tableIndex = 1;
  AttackMatrixEntry noLevel = entryAt(5, 3, 13, {0});
  for (const AttackMatrixEntry& entry : {noAttack, noTable, noLevel}) EXPECT_EQ(pickFrom({entry}, 1), -1);
  // With no defender losses the score would still be 8, above zero, yet the entry is passed over.
  gameDatabase().crts[0].defenderResults[8].fill(0);
  EXPECT_EQ(pickFrom({entryAt(5, 3, 8, {0})}, 1), -1);
}

// The mark sits on the target hex, not on the entry, and the remaining attacks ignore it when they
// pick from a matrix that is already built.
TEST_F(AttackPickTest, AnAbandonedTargetIsSkippedByAnOperationOnly) {
  setHexField(cell(5, 3), kAiMark23, 1);
  EXPECT_EQ(pickFrom({entryAt(5, 3, 8, {0})}, 0), -1);
  EXPECT_EQ(pickFrom({entryAt(5, 3, 8, {0})}, 1), 0);
}

// The pick edits the stored entry: the dropped attacker's slot becomes -1, and an entry left with
// no attacker is flagged as no attack.
TEST_F(AttackPickTest, DroppingTheLowSupplyAttackersCanLeaveNoAttack) {
  AttackMatrixEntry entry = entryAt(5, 3, 8, {1});
  entry.lowSupply[0] = 1;
  EXPECT_EQ(pickFrom({entry}, 1), -1);
  EXPECT_EQ(attackMatrix()[0].attackers[0], -1);
  EXPECT_NE(attackMatrix()[0].flags & kEntryNoAttack, 0);

  entry.flags = kEntryCertainOverrun;  // a sure overrun keeps them
  EXPECT_EQ(pickFrom({entry}, 1), 0);
  EXPECT_EQ(attackMatrix()[0].attackers[0], 1);
}

// Unit 0 stands on (2, 6) and would attack from (5, 4). Once unit 1 is dropped for low supply, the
// stacks must not show unit 0 on the planned hex, or later code would find it where it never
// moved.
TEST_F(AttackPickTest, AfterDroppingThemTheHexStacksShowTheAttackersWhereTheyStand) {
  AttackMatrixEntry entry = entryAt(5, 3, 8, {0, 1});
  entry.fromRow[0] = 4;
  entry.fromColumn[0] = 5;
  entry.lowSupply[1] = 1;
  pickFrom({entry}, 1);
  EXPECT_EQ(topUnit(cell(5, 4)), -1);
  EXPECT_EQ(unitSlot(cell(2, 6), 0), 0);
  EXPECT_EQ(unit(0).column, 2);
}

TEST_F(AttackPickTest, ARegionStructuredChoicePrefersTheValuedHexesOfItsArea) {
  AiOperationRecord operation;
  operation.areaHexes = {{.flags = kHexClassTertiary, .column = 6, .row = 3},
                         {.flags = kHexClassPrimary, .column = 2, .row = 3},
                         {.flags = kHexClassTertiary | kKeyDefensiveHex, .column = 6, .row = 1}};
  // Naming the region's operation isn't enough: until `regionStructured` is set, the area values
  // don't count and the tie keeps index 0.
  attackMatrixState().regionOperation = static_cast<int16_t>(addOperation(operation));
  // The nearness of own units adds at most 90, less than the area's values differ.
  const std::vector<AttackMatrixEntry> tertiaryFirst = {entryAt(6, 3, 8, {0}), entryAt(2, 3, 8, {0})};
  EXPECT_EQ(pickFrom(tertiaryFirst, 1), 0);  // a tie without the region
  attackMatrixState().regionStructured = 1;
  EXPECT_EQ(pickFrom(tertiaryFirst, 1), 1);  // 600 for a primary hex beats 200 for a tertiary one
  // Seven odds levels in favour of the primary hex can't make up the 400 points by which the key
  // hex is ahead. That hex is tertiary as well, and the key value is the one that counts.
  EXPECT_EQ(pickFrom({entryAt(2, 3, 12, {0}), entryAt(6, 1, 5, {0})}, 1), 1);  // 1000 for a key hex
}

}  // namespace
}  // namespace attack_choice_pick_test
}  // namespace vostrel::test
