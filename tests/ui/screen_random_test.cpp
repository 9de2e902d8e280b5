/*
 * Checks that screenRandom gives numbers from 1 to the sides asked for, hands out queued numbers
 * first, and draws without touching the dice of the rules. The queue is shared by the whole
 * program, so each test starts and ends with an empty one.
 */
#include "ui/screen_random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rules/dice.h"

namespace vostrel {
namespace {

class ScreenRandomTest : public ::testing::Test {
protected:
  ScreenRandomTest() { queueScreenRandom({}); }
  ~ScreenRandomTest() override { queueScreenRandom({}); }
};

TEST_F(ScreenRandomTest, NumbersStayBetweenOneAndTheSides) {
  struct Case {
    int32_t sides;
    int32_t highest;
  };
  // Zero and negative sides count as one side, so they give 1.
  for (const Case& test : {Case{1, 1}, Case{6, 6}, Case{10000, 10000}, Case{0, 1}, Case{-3, 1}}) {
    SCOPED_TRACE(test.sides);
    // One slot more than the highest number, so a number is its own index; slot 0 stays unused.
    std::vector<bool> seen(static_cast<size_t>(test.highest) + 1, false);
    for (int i = 0; i < 2000; ++i) {
      const int32_t number = screenRandom(test.sides);
      ASSERT_GE(number, 1);
      ASSERT_LE(number, test.highest);
      seen[static_cast<size_t>(number)] = true;
    }
    // A small die shows every face in 2000 throws.
    if (test.highest <= 6) {
      for (int32_t face = 1; face <= test.highest; ++face) EXPECT_TRUE(seen[static_cast<size_t>(face)]) << face;
    }
  }
}

TEST_F(ScreenRandomTest, QueuedNumbersComeBackInOrderThenTheSourceGoesOn) {
  queueScreenRandom({500, 9000, 500, 3});
  EXPECT_EQ(screenRandom(10000), 500);
  EXPECT_EQ(screenRandom(10000), 9000);
  EXPECT_EQ(screenRandom(10000), 500);
  // After the fourth number the queue is empty, and the draws below come from the source.
  EXPECT_EQ(screenRandom(6), 3);
  for (int i = 0; i < 200; ++i) {
    const int32_t number = screenRandom(6);
    ASSERT_GE(number, 1);
    ASSERT_LE(number, 6);
  }
}

TEST_F(ScreenRandomTest, ANewQueueReplacesWhatWasLeft) {
  queueScreenRandom({40, 41});
  queueScreenRandom({7});
  // Had the second queue been appended, this would give 40.
  EXPECT_EQ(screenRandom(100), 7);
  const int32_t next = screenRandom(6);
  EXPECT_GE(next, 1);
  EXPECT_LE(next, 6);
}

TEST_F(ScreenRandomTest, DrawsLeaveTheRulesDiceWhereTheyWere) {
  seedDice(1234);
  const uint32_t before = diceGenerator().diceState;
  const bool neededSeed = diceGenerator().diceNeedsSeed;
  // A single draw taken from the rules' generator would show in the state compared below.
  for (int i = 0; i < 100; ++i) screenRandom(10000);
  EXPECT_EQ(diceGenerator().diceState, before);
  EXPECT_EQ(diceGenerator().diceNeedsSeed, neededSeed);
  resetDice();
}

}  // namespace
}  // namespace vostrel
