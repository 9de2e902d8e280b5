/*
 * Checks how setComputerSideBonuses raises the replacement and dice bonuses in a side's options
 * block according to the computer level stored there. Each case resets the globals, writes three
 * words into the side's block, makes the call, then compares both bonuses and the other side's
 * block. The cases expect level 3 to lift each bonus to at least 1, level 4 to give 2, and levels
 * 0 and 2 to change nothing. A separate test passes side numbers other than 1 and 2.
 */
#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/turns/side_turn/computer_side_bonuses.h"

namespace vostrel::test {
namespace {

// Words of a side's block: computer level, replacement bonus, dice bonus.
constexpr size_t kLevel = 0;
constexpr size_t kReplacementBonus = 3;
constexpr size_t kDiceBonus = 4;

struct BonusCase {
  const char* name;
  int16_t side;
  int16_t level;
  int16_t replacementBefore;
  int16_t diceBefore;
  int16_t replacementAfter;
  int16_t diceAfter;
};

class ComputerSideBonusesTest : public ::testing::TestWithParam<BonusCase> {
protected:
  void TearDown() override { resetGameGlobals(); }
};

TEST_P(ComputerSideBonusesTest, RaisesOnlyTheSidesOwnBlock) {
  const BonusCase& c = GetParam();
  resetGameGlobals();
  auto& options = gameState().sideOptions;
  // The other side's block holds no bonus, so reading it in place of the
  // side's own shows.
  const size_t other = c.side == 1 ? 2 : 1;
  options[static_cast<size_t>(c.side)][kLevel] = c.level;
  options[static_cast<size_t>(c.side)][kReplacementBonus] = c.replacementBefore;
  options[static_cast<size_t>(c.side)][kDiceBonus] = c.diceBefore;
  // This is a copy, not a reference; a reference would compare the block with itself after the
  // call.
  const auto otherBefore = options[other];

  setComputerSideBonuses(c.side);

  EXPECT_EQ(options[static_cast<size_t>(c.side)][kReplacementBonus], c.replacementAfter);
  EXPECT_EQ(options[static_cast<size_t>(c.side)][kDiceBonus], c.diceAfter);
  EXPECT_EQ(options[other], otherBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ComputerSideBonusesTest,
    ::testing::Values(BonusCase{"AxisLevel3RaisesToOne", 1, 3, 0, 0, 1, 1},
                      BonusCase{"AxisLevel3KeepsHigherChoices", 1, 3, 2, 0, 2, 1},
                      BonusCase{"AlliedLevel3StartsFromItsOwnBlock", 2, 3, 2, 0, 2, 1},
                      BonusCase{"AxisLevel4SetsTwo", 1, 4, 0, 1, 2, 2},
                      BonusCase{"AlliedLevel4SetsTwo", 2, 4, 1, 0, 2, 2},
                      BonusCase{"Level2ChangesNothing", 2, 2, 0, 1, 0, 1},
                      BonusCase{"APersonChangesNothing", 1, 0, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<BonusCase>& info) { return info.param.name; });

TEST(ComputerSideBonusesOutOfRange, ASideNumberNamingNoSideChangesNothing) {
  resetGameGlobals();
  // Block 0 gets the highest level used here, so if side 0 were treated as a playing side its
  // bonuses would rise and the comparison would fail.
  gameState().sideOptions[0][kLevel] = 4;
  const auto before = gameState().sideOptions;
  setComputerSideBonuses(0);
  setComputerSideBonuses(3);
  setComputerSideBonuses(-1);
  EXPECT_EQ(gameState().sideOptions, before);
  resetGameGlobals();
}

}  // namespace
}  // namespace vostrel::test
