/*
 * Checks that hitChance gives rounded percentages for one die and for two dice that must both
 * succeed, and what a default-built entry yields.
 */
#include <gtest/gtest.h>

#include "ai/matrices/fire_matrix.h"

namespace vostrel::test {
namespace fire_matrix_hit_chance_test {
namespace {

struct HitChanceCase {
  int toHit;
  int oneDie;
  int twoDice;
};

TEST(FireMatrixHitChanceTest, OneDieAndBothOfTwoDiceShowTheNumberOrMore) {
  // A 3 or more comes up on 4 of 6 faces, 67 percent, and on both dice in 16 of 36 throws, 44
  // percent; numbers outside 1 to 6 give 0.
  const HitChanceCase cases[] = {
      {1, 100, 100}, {2, 83, 69}, {3, 67, 44}, {4, 50, 25}, {5, 33, 11}, {6, 17, 3},
      {0, 0, 0},     {7, 0, 0},   {-1, 0, 0},
  };
  for (const HitChanceCase& tested : cases) {
    EXPECT_EQ(hitChance(tested.toHit, false), tested.oneDie) << "to hit " << tested.toHit;
    EXPECT_EQ(hitChance(tested.toHit, true), tested.twoDice) << "to hit " << tested.toHit;
  }
}

TEST(FireMatrixHitChanceTest, AFreshEntryHasTheChanceOfASixOnTwoDice) {
  const FireMatrixEntry entry;
  EXPECT_EQ(hitChance(entry.bestDie, entry.bestTwoDice != 0), 3);
  EXPECT_EQ(entry.bestHeavy, 0);
  for (const int16_t firer : entry.firers) EXPECT_EQ(firer, -1);
}

}  // namespace
}  // namespace fire_matrix_hit_chance_test
}  // namespace vostrel::test
