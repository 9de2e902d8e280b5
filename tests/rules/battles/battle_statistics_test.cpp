/*
 * Checks how die rolls are tallied in two parallel tables, one of totals and one for the current
 * turn, indexed by side, kind of roll and die value less one. The tests feed tallyDie directly, or
 * pass fire and battle records to countBattleStatistics, or resolve a whole battle for the retreat
 * die. They then read single counters, and the sum over the totals shows that nothing landed
 * elsewhere.
 */
#include "rules/battles/resolution/battle_statistics.h"

#include <gtest/gtest.h>

#include <limits>

#include "rules/battles/resolution/battle_resolution.h"
#include "rules/battles/resolution_fixture.h"
#include "rules/orders/replay/replay_state.h"

namespace vostrel::test {
namespace {

constexpr int kAxis = 1;
constexpr int kAllied = 2;
constexpr int kCloseCombat = 0;
constexpr int kRetreats = 2;
constexpr int kArtillery = 3;

class BattleStatisticsTest : public ResolutionTest {
protected:
  // Both tallies must agree on every count.
  static int16_t counted(int side, int kind, int value) {
    const int16_t total = diceTotals()[side][kind][value - 1];
    EXPECT_EQ(diceThisTurn()[side][kind][value - 1], total);
    return total;
  }

  // Sums the totals table only, so a test can prove that no counter besides the ones it names was
  // raised.
  static int16_t everything() {
    int sum = 0;
    for (const auto& kinds : diceTotals()) {
      for (const auto& values : kinds) {
        for (int16_t count : values) sum += count;
      }
    }
    return static_cast<int16_t>(sum);
  }

  static BombardRecord fireOf(int16_t side, std::initializer_list<BombardTargetEntry> entries) {
    BombardRecord record;
    record.firingSide = side;
    size_t slot = 0;
    for (const BombardTargetEntry& entry : entries) record.targets[slot++] = entry;
    return record;
  }

  static void setBattleDice(uint16_t die1, uint16_t die2) {
    setBits(battle().oddsWord, kDie1, die1);
    setBits(battle().oddsWord, kDie2, die2);
  }
};

TEST_F(BattleStatisticsTest, ADieIsCountedAtItsValueLessOneAndOnlyForValuesOneToSix) {
  tallyDie(kAxis, kArtillery, 6);
  tallyDie(kAxis, kArtillery, 1);
  EXPECT_EQ(counted(kAxis, kArtillery, 6), 1);
  EXPECT_EQ(diceTotals()[kAxis][kArtillery][5], 1);
  EXPECT_EQ(counted(kAxis, kArtillery, 1), 1);

  // Values, sides and kinds outside the table are dropped instead of written past its end. The sum
  // stays at 2, from the valid 6 and 1 above.
  for (int value : {0, 7, -1, 16}) tallyDie(kAxis, kArtillery, value);
  tallyDie(3, kArtillery, 2);
  tallyDie(-1, kArtillery, 2);
  tallyDie(kAxis, 6, 2);
  EXPECT_EQ(everything(), 2);
}

TEST_F(BattleStatisticsTest, AFullCounterStaysFull) {
  // Only the total is filled up, so this test reads the tables directly: counted() demands equal
  // tallies, and here they end at 32767 and 1.
  diceTotals()[kAllied][kArtillery][2] = std::numeric_limits<int16_t>::max();
  tallyDie(kAllied, kArtillery, 3);
  EXPECT_EQ(diceTotals()[kAllied][kArtillery][2], std::numeric_limits<int16_t>::max());
  EXPECT_EQ(diceThisTurn()[kAllied][kArtillery][2], 1);
}

TEST_F(BattleStatisticsTest, FireCountsBothDiceOfEveryEntryWithAHexForTheFiringSide) {
  // The first entry gives a 6 and a 2, the second a 6 and no second die. The last two have column
  // or row 0 and are skipped, which makes three dice.
  const BombardRecord fire = fireOf(kAllied, {{.col = 4, .row = 5, .die1 = 6, .die2 = 2},
                                              {.col = 4, .row = 6, .die1 = 6},
                                              {.col = 0, .row = 6, .die1 = 3},
                                              {.col = 4, .row = 0, .die1 = 3}});
  countBattleStatistics(fire);
  EXPECT_EQ(counted(kAllied, kArtillery, 6), 2);
  EXPECT_EQ(counted(kAllied, kArtillery, 2), 1);
  EXPECT_EQ(everything(), 3);
}

TEST_F(BattleStatisticsTest, DuringAReplayFireAddsNothingWhileBattlesCount) {
  replayState().replayActive = 1;
  ASSERT_EQ(playbackState(), kReplayPlaying);
  countBattleStatistics(fireOf(kAxis, {{.col = 4, .row = 5, .die1 = 5, .die2 = 5}}));
  EXPECT_EQ(everything(), 0);

  // The second die is 0 and is not counted, so the battle adds one die, not two.
  setBattleDice(4, 0);
  countBattleStatistics(battle());
  EXPECT_EQ(counted(kAxis, kCloseCombat, 4), 1);
  EXPECT_EQ(everything(), 1);
}

TEST_F(BattleStatisticsTest, CloseCombatCountsTheBattleDiceForTheAttackingSideUnlessTheStackSurrendered) {
  setBattleDice(3, 6);
  // The flags are set on copies, so battle() itself stays unflagged for the counting call at the
  // end.
  BattleRecord surrendered = battle();
  setBits(surrendered.stateFlags, kSurrendered, 1);
  countBattleStatistics(surrendered);
  BattleRecord surrenderResult = battle();
  setBits(surrenderResult.shiftWord, kSurrenderResult, 1);
  countBattleStatistics(surrenderResult);
  EXPECT_EQ(everything(), 0);

  countBattleStatistics(battle());
  EXPECT_EQ(counted(kAxis, kCloseCombat, 3), 1);
  EXPECT_EQ(counted(kAxis, kCloseCombat, 6), 1);
  EXPECT_EQ(diceTotals()[kAxis][kCloseCombat][5], 1);
  EXPECT_EQ(everything(), 2);
}

TEST_F(BattleStatisticsTest, TheRetreatDieCountsOnlyForALikelihoodOfOneToSix) {
  struct Case {
    uint8_t likelihood;
    int16_t counted;
  };
  for (const Case c : {Case{0, 0}, Case{7, 0}, Case{1, 1}, Case{6, 1}}) {
    SCOPED_TRACE(c.likelihood);
    // Both tallies are emptied for each case, as a die counted for one likelihood would otherwise
    // show up in the next.
    prepareBattle();
    diceTotals() = {};
    diceThisTurn() = {};
    battle().retreatLikelihood = c.likelihood;
    battle().retreatDie = 4;
    setBits(battle().stateFlags, kPoliticalDefender, 1);  // no retreat check: only the tally is looked at
    resolveBattleResults();
    // The retreat die is booked for side 2, while the close combat dice of the same fixture go to
    // side 1.
    EXPECT_EQ(counted(kAllied, kRetreats, 4), c.counted);
  }
}

}  // namespace
}  // namespace vostrel::test
