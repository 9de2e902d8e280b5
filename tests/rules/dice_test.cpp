/*
 * Tests the dice generator, which steps its state by state x 25173 + 13849 mod 65536 and scales
 * each value to a die face. The generator is global, so each test starts from a reset with a fixed
 * clock and resets it again afterwards. The first roll after a reset takes its seed from the
 * clock, whatever seedDice set before; tests that want a seed of their own therefore roll once
 * first and seed then. Pinning and restoring a state replays the rolls that followed it.
 */
#include "rules/dice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace vostrel;

namespace {

constexpr int kClockSeconds = 1000;

class DiceTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The reset also removes the clock, so the fixed one has to be set after it.
    resetDice();
    setDiceClock([] { return kClockSeconds; });
  }
  void TearDown() override { resetDice(); }

  static std::vector<int> nextValues(int count) {
    std::vector<int> values;
    for (int draw = 0; draw < count; ++draw) values.push_back(nextDiceRandom());
    return values;
  }
};

TEST_F(DiceTest, TheFirstRollSeedsFromTheClockEvenWhenItRollsNoDie) {
  // With no die to roll the result is the bias, 3, and the state stays at the bare seed.
  EXPECT_EQ(rollDice(0, 6, 3), 3);
  EXPECT_EQ(diceGenerator().diceState, 1000u);
  EXPECT_FALSE(diceGenerator().diceNeedsSeed);

  // A count below 1 draws nothing afterwards either.
  EXPECT_EQ(rollDice(-2, 6, 3), 3);
  EXPECT_EQ(diceGenerator().diceState, 1000u);
}

TEST_F(DiceTest, ASeedGivenBeforeTheFirstRollIsReplacedByTheClock) {
  EXPECT_EQ(seedDice(0), 0u);
  // seedDice stores a seed but leaves the flag raised, which is why the next roll overwrites it.
  EXPECT_TRUE(diceGenerator().diceNeedsSeed);

  rollDice(1, 6, 0);

  // 1000 x 25173 + 13849 mod 65536; seed 0 would have left 13849.
  EXPECT_EQ(diceGenerator().diceState, 21025u);
}

TEST_F(DiceTest, SeedZeroGivesTheKnownSequence) {
  rollDice(1, 6, 0);
  seedDice(0);
  EXPECT_EQ(nextValues(6), (std::vector<int>{13849, 48742, 31223, 17180, 13925, 61346}));
}

TEST_F(DiceTest, SeedsThatDifferAboveBit15GiveTheSameSequence) {
  rollDice(1, 6, 0);
  seedDice(0);
  const std::vector<int> fromZero = nextValues(6);
  // Both seeds have zeros in their low 16 bits, the part that decides the sequence.
  for (const uint32_t seed : {65536u, 0x12340000u}) {
    seedDice(seed);
    EXPECT_EQ(nextValues(6), fromZero) << "seed " << seed;
  }
}

TEST_F(DiceTest, RollsFromKnownSeeds) {
  struct Case {
    std::string name;
    uint32_t seed;
    int16_t count;
    int16_t sides;
    int16_t bias;
    int16_t expected;
  };
  // A face is value x sides / 65535 + 1 in whole numbers, at most the number of sides: 65535 on a
  // d6 gives 7 and is cut to 6. In the wrap case the die shows 2, and 2 + 32767 = 32769 becomes
  // -32767 in 16 bits.
  const std::vector<Case> cases = {
      {"seed 0: 13849 x 6 / 65535 + 1", 0, 1, 6, 0, 2},
      {"seed 65536 as seed 0", 65536, 1, 6, 0, 2},
      {"value 65535 is clamped to the last face", 33870, 1, 6, 0, 6},
      {"value 0 is the first face", 3915, 1, 6, 0, 1},
      {"value 64880 of a d100: 6488000 / 65535 + 1", 59131, 1, 100, 0, 100},
      {"two dice: 2 + 5", 0, 2, 6, 0, 7},
      {"the bias is added", 0, 1, 6, -1, 1},
      {"the sum wraps at 16 bits", 0, 1, 6, 32767, -32767},
  };
  // Uses up the clock seed without drawing; once is enough, since seedDice does not ask for it
  // again.
  rollDice(0, 6, 0);
  for (const Case& each : cases) {
    seedDice(each.seed);
    EXPECT_EQ(rollDice(each.count, each.sides, each.bias), each.expected) << each.name;
  }
}

TEST_F(DiceTest, EveryShapeInUseCoversItsWholeRange) {
  struct Case {
    std::string name;
    int16_t count;
    int16_t sides;
    int16_t bias;
    int lowest;
    int highest;
  };
  const std::vector<Case> cases = {
      {"1d6", 1, 6, 0, 1, 6},        {"1d6 - 1", 1, 6, -1, 0, 5},     {"1d4 + 1", 1, 4, 1, 2, 5},
      {"1d4 + 2", 1, 4, 2, 3, 6},    {"1d5 + 1", 1, 5, 1, 2, 6},      {"1d11 - 1", 1, 11, -1, 0, 10},
      {"1d100", 1, 100, 0, 1, 100},  {"2d6", 2, 6, 0, 2, 12},
  };
  // The generator's full period: every value comes up once.
  constexpr int kRolls = 65536;
  rollDice(0, 6, 0);
  for (const Case& each : cases) {
    seedDice(0);
    int lowest = rollDice(each.count, each.sides, each.bias);
    int highest = lowest;
    for (int roll = 1; roll < kRolls; ++roll) {
      const int result = rollDice(each.count, each.sides, each.bias);
      lowest = std::min(lowest, result);
      highest = std::max(highest, result);
    }
    EXPECT_EQ(lowest, each.lowest) << each.name;
    EXPECT_EQ(highest, each.highest) << each.name;
  }
}

TEST_F(DiceTest, ResetNeedsASeedAgainAndPutsTheCalendarClockBack) {
  rollDice(1, 6, 0);
  resetDice();
  EXPECT_TRUE(diceGenerator().diceNeedsSeed);
  EXPECT_EQ(diceGenerator().clock, nullptr);

  // The seed must fall between two readings of the clock. Rolling no die keeps it unstepped in the
  // state.
  const int before = clockSeconds();
  rollDice(0, 6, 0);
  const int after = clockSeconds();
  const auto seeded = static_cast<int>(diceGenerator().diceState);
  EXPECT_GE(seeded, before);
  EXPECT_LE(seeded, after);
}

// A kept state is the whole generator: the rolls after a restore are those
// that followed the pin, whatever the generator did in between; a generator
// not yet seeded takes its clock seed when pinned, and keeps it.
TEST_F(DiceTest, APinnedStateRestoredRollsTheSameDiceAgain) {
  const uint16_t pinned = pinDiceState();
  EXPECT_FALSE(diceGenerator().diceNeedsSeed);
  EXPECT_EQ(pinned, static_cast<uint16_t>(kClockSeconds & 0xFFFF));
  std::vector<int> first;
  for (int roll = 0; roll < 6; ++roll) first.push_back(rollDice(2, 6, 0));

  resetDice();
  // The clock now differs by 17 seconds, so a reseed would start from 1017 and not from the pinned
  // 1000. Restoring clears the flag, which seedDice does not.
  setDiceClock([] { return kClockSeconds + 17; });
  restoreDiceState(pinned);
  EXPECT_FALSE(diceGenerator().diceNeedsSeed) << "the clock does not replace a restored state";
  std::vector<int> again;
  for (int roll = 0; roll < 6; ++roll) again.push_back(rollDice(2, 6, 0));
  EXPECT_EQ(again, first);
  // A pin is the low 16 bits of the state, enough to repeat the rolls.
  EXPECT_EQ(pinDiceState(), static_cast<uint16_t>(diceGenerator().diceState));
}

}  // namespace
