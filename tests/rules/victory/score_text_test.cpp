/*
 * Checks the sentence that formatScoreText builds from a score margin and a text mode. The sign of
 * the margin names the leading side, and the mode selects the wording. The text also depends on
 * the current turn in the global game state, so the tests set it first and reset the globals
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/game_database.h"
#include "rules/victory/score_text.h"

namespace vostrel::test {
namespace {

struct ScoreTextCase {
  int32_t margin;
  int16_t mode;
  const char* text;
};

class ScoreTextTest : public ::testing::TestWithParam<ScoreTextCase> {
protected:
  void TearDown() override { resetGameGlobals(); }
};

TEST_P(ScoreTextTest, SentenceForMarginAndMode) {
  // A turn after the first is needed, because on turn 1 every mode gives the same fixed text.
  gameState().turn = 3;
  EXPECT_EQ(formatScoreText(GetParam().margin, GetParam().mode), GetParam().text);
}

// Negative margins favour the Axis and positive ones the Allied side. The word "over" begins at
// exactly 31000, as 30999 is still printed plainly. Mode 2 pads short numbers to three places,
// hence the extra spaces before 5, and modes outside 0 to 3 give an empty text.
INSTANTIATE_TEST_SUITE_P(
    Margins, ScoreTextTest,
    ::testing::Values(ScoreTextCase{0, 0, "Current score is tied"},
                      ScoreTextCase{-40, 0, "Axis currently winning by 40 points"},
                      ScoreTextCase{31000, 0, "Allied currently winning by over 31000 points"},
                      ScoreTextCase{0, 1, "Draw Resulted\n"},
                      ScoreTextCase{-12, 1, "Axis Player won by 12 points\n"},
                      ScoreTextCase{30999, 1, "Allied Player won by 30999 points\n"},
                      ScoreTextCase{0, 2, "Score is tied"},
                      ScoreTextCase{5, 2, "Score Allied   5"},
                      ScoreTextCase{-1234, 2, "Score Axis 1234"},
                      ScoreTextCase{-31000, 2, "Score Axis over 31000"},
                      ScoreTextCase{0, 3, "the game will end in a Draw"},
                      ScoreTextCase{-31000, 3, "the Axis Player will win by over 31000 points"},
                      ScoreTextCase{7, 3, "the Allied Player will win by 7 points"},
                      ScoreTextCase{7, 4, ""}, ScoreTextCase{7, -1, ""}));

TEST(ScoreTextFirstTurnTest, EveryModeHasNoScoreYet) {
  gameState().turn = 1;
  for (int16_t mode = 0; mode < 4; ++mode) {
    for (int32_t margin : {-31000, -12, 0, 5}) {
      EXPECT_EQ(formatScoreText(margin, mode), "No current score") << "mode " << mode << " margin " << margin;
    }
  }
  resetGameGlobals();
}

}  // namespace
}  // namespace vostrel::test
