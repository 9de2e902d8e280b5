/*
 * Checks the saved copy of part of the game's string tables: what it covers, when the live options
 * count as different from it, and what comes back when it is restored. The fixture fills the
 * tables with known values and saves them, and the tests then change the live tables and compare
 * or restore. There are two ways to restore: one brings everything back, the other leaves some
 * choices of an email game as they are.
 */
#include "screens/bid_system/game_option_block.h"

#include <gtest/gtest.h>

#include "data/game_database.h"

namespace vostrel::game_option_block_test {
namespace {

class GameOptionBlockTest : public ::testing::Test {
protected:
  void SetUp() override {
    GameStringTables& strings = gameDatabase().gameStrings;
    strings = GameStringTables{};
    strings.messageTurn[3] = 7;
    strings.messageSide[3] = 2;
    for (int slot = 0; slot < 3; ++slot) {
      // The value is the slot plus the word, so slot 2, word 7 holds 9 and a restored word can be
      // checked by a simple sum.
      for (int word = 0; word < 10; ++word) strings.gameOptionDefaults[slot][word] = static_cast<int16_t>(slot + word);
    }
    strings.gameOptionFlags[1][3] = 1;
    saveGameOptionBlock();
  }
  void TearDown() override { gameDatabase().gameStrings = GameStringTables{}; }

  static SideOptionBlocks& options() { return gameDatabase().gameStrings.gameOptionDefaults; }
};

TEST_F(GameOptionBlockTest, TheCopyIsTheTurnMessagesTheOptionsAndTheirLocks) {
  const GameOptionBlock& copy = savedGameOptionBlock();
  // The members are added one by one, so padding in the struct does not count in the total.
  EXPECT_EQ(
      sizeof copy.messageTurn + sizeof copy.messageSide + sizeof copy.gameOptionDefaults + sizeof copy.gameOptionFlags,
      218u);
  GameStringTables& strings = gameDatabase().gameStrings;
  strings.messageTurn[3] = 0;
  strings.gameOptionFlags[1][3] = 0;
  options()[2][7] = 30;
  EXPECT_TRUE(gameOptionsDifferFromSaved());
  restoreGameOptionBlock();
  EXPECT_EQ(strings.messageTurn[3], 7);
  EXPECT_EQ(strings.gameOptionFlags[1][3], 1);
  EXPECT_EQ(options()[2][7], 2 + 7);
  EXPECT_FALSE(gameOptionsDifferFromSaved());
}

TEST_F(GameOptionBlockTest, OnlyAChangedOptionWordCountsAsAChange) {
  // A lock and a message side belong to the saved block too, but changing them must not be
  // reported as a changed option.
  gameDatabase().gameStrings.gameOptionFlags[2][5] = 1;
  gameDatabase().gameStrings.messageSide[0] = 1;
  EXPECT_FALSE(gameOptionsDifferFromSaved());
  options()[0][9] = -1;
  EXPECT_TRUE(gameOptionsDifferFromSaved());
}

TEST_F(GameOptionBlockTest, AnEmailGameKeepsTheChoicesBothPlayersAreFreeToMake) {
  struct Word {
    int slot;
    int word;
    bool kept;
  };
  // Weather; per side the player kind, the word after it, replacements,
  // dice, unknown units, combat advisor, handicap and areas of operations.
  const Word words[] = {
      {0, 0, true},  {0, 1, false}, {1, 0, false}, {1, 1, true},  {1, 3, false}, {1, 4, false},
      {1, 5, true},  {1, 6, false}, {1, 7, false}, {1, 8, true},  {2, 0, false}, {2, 1, true},
      {2, 3, false}, {2, 4, false}, {2, 5, true},  {2, 6, false}, {2, 7, false}, {2, 8, true},
  };
  // The saved values reach at most 2 + 9 = 11, so 40 cannot be mistaken for one of them.
  for (const Word& item : words) options()[item.slot][item.word] = 40;
  restoreGameOptionBlockForEmailGame();
  for (const Word& item : words) {
    SCOPED_TRACE(testing::Message() << "slot " << item.slot << " word " << item.word);
    // For example, slot 1, word 5 keeps its 40, while slot 1, word 6 goes back to 7.
    EXPECT_EQ(options()[item.slot][item.word], item.kept ? 40 : item.slot + item.word);
  }
}

}  // namespace
}  // namespace vostrel::game_option_block_test
