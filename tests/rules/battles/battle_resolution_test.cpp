/*
 * Checks how a fought battle is turned into losses, overrun, residue and retreat. Each test
 * prepares table results, dice and hits in the shared battle record, runs the resolution once or
 * once per case, and reads the outcome back from the same record. Flags are often set beforehand
 * to values the resolution has to overwrite. The last test also runs it on broken records, which
 * must not lead to reads outside the lists.
 */
#include "rules/battles/resolution/battle_resolution.h"

#include <gtest/gtest.h>

#include <functional>

#include "rules/battles/resolution/battle_statistics.h"
#include "rules/battles/resolution_fixture.h"

namespace vostrel::test {
namespace {

using BattleResolutionTest = ResolutionTest;

constexpr int kDirectFireKind = 1;
constexpr int kRetreatKind = 2;

int tallied(int side, int kind, int value) {
  // Totals are kept by side, kind of roll and face; faces start at 1 and the array at 0, hence
  // value - 1.
  return diceTotals()[static_cast<size_t>(side)][static_cast<size_t>(kind)][static_cast<size_t>(value - 1)];
}

TEST_F(BattleResolutionTest, ASurrenderResultTakesEveryStepWithoutRetreatOrDefensiveFire) {
  // The arguments are a die value, the attackers' losses and the defenders' losses. With dice 2
  // and 4 the attackers lose 1 + 0 = 1, and the defenders 1 + 4 = 5 against the four steps they
  // have.
  setResults(2, 1, 1);
  setResults(4, 0, 4);
  setDice(2, 4);
  // Two defensive fire hits and a strong point hit are waiting, which would raise the attackers'
  // losses from 1 to 4. The total of 1 expected below shows that a surrender drops them.
  setBits(battle().defenceWord, kDefensiveFireHits, 0b0011);
  setBits(battle().sidesWord, kStrongPointDieHit, 1);
  battle().retreatLikelihood = 1;
  resolveBattleResults();
  EXPECT_EQ(bitsOf(battle().shiftWord, kSurrenderResult), 1);
  EXPECT_EQ(defenderStepLosses(0), 2);
  EXPECT_EQ(defenderStepLosses(1), 2);
  EXPECT_EQ(attackerStepLosses(0) + attackerStepLosses(1) + attackerStepLosses(2), 1);
  EXPECT_EQ(bitsOf(battle().stateFlags, kRetreatPending), 0);
  EXPECT_EQ(bitsOf(battle().shiftWord, kRetreatResult), 0);
  EXPECT_EQ(battle().defenders[0].retreatHexside, 255);
  EXPECT_EQ(battle().defenders[1].retreatHexside, 255);
}

TEST_F(BattleResolutionTest, ASurrenderedStackLosesFourStepsEachAndNobodyElseLoses) {
  setResults(1, 3, 1);
  // This flag marks a stack that has already surrendered, not a surrender rolled on the table. It
  // overrides the table results of 3 and 1 and the direct hit alike.
  setBits(battle().stateFlags, kSurrendered, 1);
  battle().directAttackDie[0] = 104;
  resolveBattleResults();
  EXPECT_EQ(defenderStepLosses(0), 4);
  EXPECT_EQ(defenderStepLosses(1), 4);
  EXPECT_EQ(attackerStepLosses(0) + attackerStepLosses(1) + attackerStepLosses(2), 0);
  // The third defender entry holds no unit and must not be given the four steps.
  EXPECT_EQ(battle().defenders[2].stepLosses, 0);
}

TEST_F(BattleResolutionTest, DefensiveFireAndTheStrongPointDieAddAttackerLosses) {
  setResults(1, 1, 0);
  // Each bit stands for one defender's hit. With the table's 1 and the strong point's 1 the
  // attackers lose 1 + 2 + 1 = 4.
  setBits(battle().defenceWord, kDefensiveFireHits, 0b0011);
  setBits(battle().sidesWord, kStrongPointDieHit, 1);
  battle().defenders[0].defensiveFireDie = 5;
  battle().defenders[1].defensiveFireDie = 5;
  resolveBattleResults();
  // Four losses over attacks 4, 3, 2 of two steps each: the weakest twice.
  EXPECT_EQ(attackerStepLosses(0), 1);
  EXPECT_EQ(attackerStepLosses(1), 1);
  EXPECT_EQ(attackerStepLosses(2), 2);
  // Both defenders rolled a 5, and the rolls count for side 2, which fired them.
  EXPECT_EQ(tallied(2, kDirectFireKind, 5), 2);
}

TEST_F(BattleResolutionTest, DirectHitsGoToDefendersOpenToThemBeforeTheTableLosses) {
  setResults(1, 0, 1);
  unit(kFirstDefender + 1).entrenchClass = 1;
  // A hit is stored as the die plus 100, so 105 is a 5 that hit and 3 is a miss. Both are tallied
  // under their plain face, hit or not.
  battle().directAttackDie[0] = 105;
  battle().directAttackDie[1] = 3;
  resolveBattleResults();
  // The hit goes to the open unit; the table loss then to the entrenched one.
  EXPECT_EQ(defenderStepLosses(0), 1);
  EXPECT_EQ(defenderStepLosses(1), 1);
  EXPECT_EQ(tallied(1, kDirectFireKind, 5), 1);
  EXPECT_EQ(tallied(1, kDirectFireKind, 3), 1);
}

TEST_F(BattleResolutionTest, AStrongPointTakesTheTableLossesUpToItsStepsAndIgnoresDirectHits) {
  StrongPointRecord fort;
  fort.side = 2;
  fort.column = kTargetCol;
  fort.row = kTargetRow;
  // The top index 1 means two steps, 0 and 1. Of the three table losses the strong point takes
  // two, and the third is not passed on to the units behind it.
  fort.topStepIndex = 1;
  gameDatabase().strongPoints = {fort};
  battle().strongPoint = 0;
  setResults(1, 0, 3);
  battle().directAttackDie[0] = 106;
  resolveBattleResults();
  EXPECT_EQ(battle().strongPointLosses, 2);
  EXPECT_EQ(defenderStepLosses(0), 0);
  EXPECT_EQ(defenderStepLosses(1), 0);
}

TEST_F(BattleResolutionTest, OverrunAndResidue) {
  struct Case {
    uint8_t threshold, residueStandard, residueOnOverrun;
    bool noAttack;
    int overrun, residue;
  };
  // An overrun uses residueOnOverrun and any other attack residueStandard; the first three rows
  // set the two apart so that the wrong choice shows. Without an attack both results are 0,
  // whatever the table says.
  const Case cases[] = {
      {1, 0, 1, false, 1, 1},
      {0, 1, 0, false, 0, 1},
      {1, 1, 0, false, 1, 0},
      {0, 0, 0, false, 0, 0},
      {1, 1, 1, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.threshold) << " " << c.noAttack);
    prepareBattle();
    table().overrunThreshold[0] = c.threshold;
    table().residueStandard = c.residueStandard;
    table().residueOnOverrun = c.residueOnOverrun;
    setBits(battle().oddsWord, kNoAttack, c.noAttack ? 1 : 0);
    // Both result bits start at 1, so an expected 0 proves the resolution cleared an old result.
    setBits(battle().shiftWord, kOverrunResult, 1);
    setBits(battle().stateFlags, kResidueResult, 1);
    resolveBattleResults();
    EXPECT_EQ(bitsOf(battle().shiftWord, kOverrunResult), c.overrun);
    EXPECT_EQ(bitsOf(battle().stateFlags, kResidueResult), c.residue);
  }
}

TEST_F(BattleResolutionTest, ARetreatIsPlannedOnlyForDefendersWithStepsLeft) {
  setResults(1, 0, 3);
  battle().retreatLikelihood = 3;
  // The die of 4 reaches the likelihood of 3, so the stack retreats. Three losses leave the first
  // defender one step and the second none, and a retreat hexside of 255 means that no retreat was
  // planned for that unit.
  battle().retreatDie = 4;
  resolveBattleResults();
  EXPECT_EQ(battle().retreatCheckValue, 3);
  EXPECT_EQ(bitsOf(battle().stateFlags, kRetreatPending), 1);
  EXPECT_EQ(bitsOf(battle().shiftWord, kRetreatResult), 1);
  EXPECT_EQ(defenderStepLosses(1), 2);
  EXPECT_NE(battle().defenders[0].retreatHexside, 255);
  EXPECT_EQ(battle().defenders[1].retreatHexside, 255);
  EXPECT_EQ(tallied(2, kRetreatKind, 4), 1);
}

TEST_F(BattleResolutionTest, APoliticalDefenderNeverRetreats) {
  battle().retreatLikelihood = 1;
  // The 9 is a leftover that has to survive: for a political defender the retreat check is
  // skipped, not merely failed. The pending bit set below is still cleared.
  battle().retreatCheckValue = 9;
  setBits(battle().stateFlags, kPoliticalDefender, 1);
  setBits(battle().stateFlags, kRetreatPending, 1);
  resolveBattleResults();
  EXPECT_EQ(battle().retreatCheckValue, 9);
  EXPECT_EQ(bitsOf(battle().stateFlags, kRetreatPending), 0);
  EXPECT_EQ(battle().defenders[0].retreatHexside, 255);
}

TEST_F(BattleResolutionTest, RecordsThatNameNothingOrReadOutsideTheTableAreUnusable) {
  EXPECT_TRUE(isBattleRecordUsable(battle()));
  struct Case {
    const char* what;
    std::function<void(BattleRecord&)> change;
    bool usable;
  };
  // The table has odds columns 0..12 and rows 0..9, and a row is base + die - 1: base 4 with die 6
  // is row 9 and fits, die 7 gives 10, and base 0 with die 0 gives -1. A second die is judged only
  // when its flag is set. Empty unit entries hold -1, so -5 and 999 are bad references and not
  // gaps.
  const Case cases[] = {
      {"odds column 13", [](BattleRecord& r) { setBits(r.oddsWord, kOddsLevel, 13); }, false},
      {"odds column 12", [](BattleRecord& r) { setBits(r.oddsWord, kOddsLevel, 12); }, true},
      {"die row -1", [](BattleRecord& r) { r.columnBase = 0; setBits(r.oddsWord, kDie1, 0); }, false},
      {"die row 9", [](BattleRecord& r) { r.columnBase = 4; setBits(r.oddsWord, kDie1, 6); }, true},
      {"die row 10", [](BattleRecord& r) { r.columnBase = 4; setBits(r.oddsWord, kDie1, 7); }, false},
      {"die row 254", [](BattleRecord& r) { r.columnBase = 250; }, false},
      {"second die row 15", [](BattleRecord& r) { setBits(r.oddsWord, kSecondDie, 1); setBits(r.oddsWord, kDie2, 15); },
       false},
      {"unused second die", [](BattleRecord& r) { setBits(r.oddsWord, kDie2, 15); }, true},
      {"no table", [](BattleRecord& r) { r.crtNumber = 0; }, false},
      {"table 3 of 2", [](BattleRecord& r) { r.crtNumber = 3; }, false},
      {"attacker unit 999", [](BattleRecord& r) { r.attackers[5].unit = 999; }, false},
      {"attacker unit -5", [](BattleRecord& r) { r.attackers[0].unit = -5; }, false},
      {"defender unit 999", [](BattleRecord& r) { r.defenders[3].unit = 999; }, false},
      {"strong point 4", [](BattleRecord& r) { r.strongPoint = 4; }, false},
      {"attacking country 9", [](BattleRecord& r) { setBits(r.sidesWord, kAttackerCountry, 9); }, false},
      {"defending country 12", [](BattleRecord& r) { setBits(r.defenceWord, kDefenderCountry, 12); }, false},
      {"target off the map", [](BattleRecord& r) { r.targetCol = 40; }, false},
      {"target -1", [](BattleRecord& r) { r.targetRow = -1; }, false},
  };
  // Losses on both sides, overrun, residue, retreat and direct hits are all switched on, so that a
  // bad record meets as many branches of the resolution as possible.
  setResults(1, 3, 3);
  table().overrunThreshold.fill(1);
  table().residueStandard = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case damages the record, so it is rebuilt before the next one.
    prepareBattle();
    battle().retreatLikelihood = 1;
    battle().directAttackDie = {101, 102, 103, 104, 105, 106};
    c.change(battle());
    EXPECT_EQ(isBattleRecordUsable(battle()), c.usable);
    // Resolution reads nothing outside its lists even when nobody asked first.
    resolveBattleResults();
  }
}

}  // namespace
}  // namespace vostrel::test
