/*
 * Tests what is told and drawn when a game is over. One path turns the difference in points, the
 * victory limits, a surrender and the computer's sides into an outcome and then into the three
 * lines of the outcome panel; another turns a score record and the game's globals into the rows of
 * each side's panel. The drawing tests run both over the demo battle and compare background pixels
 * from before and after. Outcomes and cells depend on their arguments alone, while the rows and
 * the drawing read global game state that has to be prepared first.
 */
#include "screens/game_flow/end_of_game_results.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "rules/victory/score.h"
#include "screens/game_flow/end_of_game_outcome.h"
#include "screens/game_flow/end_of_game_score_rows.h"
#include "support/games/demo_view_fixture.h"
#include "ui/interface/ui_colours.h"
#include "ui/services/music_choice_services.h"

namespace vostrel::test {
namespace end_of_game_results_test {
namespace {

// A margin has to exceed a limit to reach the next level: up to 10 is a draw, 11 to 40 marginal,
// 41 to 80 decisive, and from 81 on overwhelming.
constexpr VictoryLimits kDemoLimits{10, 40, 80};

// A positive difference is an Allied lead, leader 2, and a negative one an Axis lead, leader 1.
// The level goes by the size of the difference, so -41 is as decisive as 41. A draw within the
// limit still has a leader; an even score has leader 0.
TEST(EndOfGameOutcomeTest, TheMarginAgainstTheLimitsGivesTheLevel) {
  const struct {
    int32_t difference;
    int16_t level;
    int16_t leader;
  } cases[] = {
      {10, kEndOfGameDraw, 2},      {11, kEndOfGameMarginal, 2}, {41, kEndOfGameDecisive, 2},
      {81, kEndOfGameOverwhelming, 2}, {-40, kEndOfGameMarginal, 1}, {-41, kEndOfGameDecisive, 1},
      {0, kEndOfGameDraw, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.difference);
    const EndOfGameOutcome outcome = judgeEndOfGame(test.difference, kDemoLimits, 0, 0);
    EXPECT_EQ(outcome.level, test.level);
    EXPECT_EQ(outcome.leader, test.leader);
    EXPECT_EQ(outcome.margin, std::abs(test.difference));
  }
  // Limits the scenario left unset: any margin but none wins overwhelmingly.
  EXPECT_EQ(judgeEndOfGame(1, VictoryLimits{}, 0, 0).level, kEndOfGameOverwhelming);
  EXPECT_EQ(judgeEndOfGame(0, VictoryLimits{}, 0, 0).level, kEndOfGameDraw);
  // A surrender code outside the two sides is no surrender.
  EXPECT_EQ(judgeEndOfGame(50, kDemoLimits, 5, 0).level, kEndOfGameDecisive);
}

TEST(EndOfGameOutcomeTest, TheOutcomePanelNamesTheResultThePointsAndTheWinner) {
  const struct {
    const char* name;
    int32_t difference;
    // Names the side that gave up, 1 for the Axis's opponent and 2 for the Axis, with 0 for
    // nobody. It outweighs the points: the Allied side, 50 ahead, still loses by surrendering, and
    // the result then carries no level.
    int16_t surrender;
    // 0 when people play both sides, 2 when the computer plays the Axis and 3 when it plays the
    // Allies. It changes the greeting alone, which commiserates when the computer's side has won.
    int16_t computerSides;
    // The lines are compared letter by letter, double spaces included. A margin of 1 is a draw and
    // greets both players, yet the points line still says who is ahead, with "point" in the
    // singular.
    EndOfGameLines lines;
  } cases[] = {
      {"Allied by 50",
       50,
       0,
       0,
       {"Result: Allied  Decisive  Victory", "The Allied  Player has 50 points more than the Axis  Player",
        "Congratulations to the Allied  player"}},
      {"Allied by 1",
       1,
       0,
       0,
       {"Result:  A Draw  ", "The Allied  Player has 1 point more than the Axis  Player",
        "Congratulations to both Players"}},
      {"a tie", 0, 0, 0, {"Result:  A Draw  ", "The game has ended in a tie", "Congratulations to both Players"}},
      {"the Allied player surrendered while ahead",
       50,
       1,
       0,
       {"Result: Axis  Victory", "The Allied  Player has Surrendered", "Congratulations to the Axis  player"}},
      {"the Axis player surrendered",
       -90,
       2,
       0,
       {"Result: Allied  Victory", "The Axis  Player has Surrendered", "Congratulations to the Allied  player"}},
      {"the computer's Axis leads",
       -50,
       0,
       2,
       {"Result: Axis  Decisive  Victory", "The Axis  Player has 50 points more than the Allied  Player",
        "Commiserations: the AI won"}},
      {"the computer's Allies trail",
       -50,
       0,
       3,
       {"Result: Axis  Decisive  Victory", "The Axis  Player has 50 points more than the Allied  Player",
        "Congratulations to the Axis  player"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const EndOfGameLines lines =
        endOfGameLines(judgeEndOfGame(test.difference, kDemoLimits, test.surrender, test.computerSides));
    EXPECT_EQ(lines.result, test.lines.result);
    EXPECT_EQ(lines.points, test.lines.points);
    EXPECT_EQ(lines.greeting, test.lines.greeting);
  }
}

TEST(EndOfGameOutcomeTest, LimitsAreReadAsDecimalNumbersAndAnythingElseIsZero) {
  // A leading space is accepted. A lone sign has no digits, and 99999999999 does not fit into 32
  // bits; both give 0, and the large number is not cut down to the highest value.
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {{"10", 10}, {"80", 80}, {" 7", 7}, {"", 0}, {"ten", 0}, {"-", 0}, {"99999999999", 0}};
  for (const auto& test : cases) EXPECT_EQ(readVictoryLimit(test.text), test.value) << test.text;
}

TEST(EndOfGameScoreCellTest, CellsShowADashForZeroAndTheKindOfTheirValue) {
  // Zero gives a dash whatever the kind. Units and steps stand two spaces after the number and
  // points one, and a kind outside the known ones, here 9, shows the bare number.
  const struct {
    int32_t value;
    int16_t suffix;
    const char* text;
  } cases[] = {{0, kScoreCellPoints, "-"},   {0, kScoreCellSteps, "-"},   {5, kScoreCellPlain, "5"},
               {12, kScoreCellPoints, "12 Points"}, {3, kScoreCellUnits, "3  Units"}, {2, kScoreCellSteps, "2  Steps"},
               {-7, kScoreCellPoints, "-7 Points"}, {4, 9, "4"}};
  for (const auto& test : cases) EXPECT_EQ(formatScoreCell(test.value, test.suffix), test.text) << test.text;
}

// The rows read side options and countries from globals, which are reset before and after each
// test so that no handicap or replacement carries over.
class EndOfGameScoreRowsTest : public ::testing::Test {
protected:
  void SetUp() override { resetGameGlobals(); }
  void TearDown() override { resetGameGlobals(); }
};

TEST_F(EndOfGameScoreRowsTest, TheBonusReadsTheHandicapOptionThroughItsTableAndAStoredValueOutsideItGivesNone) {
  // The option is an index, not an amount: 3 stands for 200 points and 9 for 1000. The value 10 is
  // the first past the table, and like 15 and -1 it must give a dash instead of reading outside
  // it.
  const struct {
    int16_t option;
    const char* bonus;
  } cases[] = {{0, "-"}, {3, "200 Points"}, {9, "1000 Points"}, {10, "-"}, {15, "-"}, {-1, "-"}};
  for (const auto& test : cases) {
    gameState().sideOptions[kSideAxis][kOptionPointsHandicap] = test.option;
    // Row 3 is the bonus in either side's panel.
    EXPECT_EQ(endOfGameScoreRows(kSideAxis, ScoreRecord{})[3].points, test.bonus) << test.option;
  }
}

TEST_F(EndOfGameScoreRowsTest, EachSidesPanelListsWhatItWasAwarded) {
  // The arrays are indexed by side, with place 0 unused, 1 the Axis and 2 the Allies. Losses
  // appear in the enemy's panel, so the Axis's 2 lost strong points are an Allied award;
  // objectives and totals appear in the side's own.
  ScoreRecord score;
  score.axisUnitsLost = 4;
  score.axisLossPoints = 36;
  score.alliedUnitsLost = 1;
  score.alliedLossPoints = 9;
  score.strongPointsLost = {0, 2, 0};
  score.strongPointPoints = {0, 20, 0};
  score.objectivesHeld = {0, 1, 3};
  score.objectivePointsActual = {0, 15, 45};
  // The totals match the rows: 36 + 20 + 45 and a bonus of 200 make 301 for the Allies, 9 + 15
  // make 24 for the Axis.
  score.totalActual = {0, 24, 301};
  gameState().sideOptions[kSideAllied][kOptionPointsHandicap] = 3;
  gameState().sideOptions[kSideAxis][kOptionPointsHandicap] = 15;
  // Replacements are added up over the countries of a side: 2 + 3 armor steps and 1 infantry step
  // for the Allies. The Axis country received none and shows dashes.
  CountryRecord& allied = gameDatabase().countries[1];
  allied.side = kSideAllied;
  allied.mechReplacementsReceived = 2;
  allied.infReplacementsReceived = 1;
  CountryRecord& secondAllied = gameDatabase().countries[2];
  secondAllied.side = kSideAllied;
  secondAllied.mechReplacementsReceived = 3;
  gameDatabase().countries[0].side = kSideAxis;

  const auto alliedRows = endOfGameScoreRows(kSideAllied, score);
  const std::vector<std::vector<std::string>> alliedExpected = {
      {"Eliminated Axis Units:", "4  Units", "36 Points"},
      {"Destroyed Axis Strong Points:", "2", "20 Points"},
      {"Objectives Controlled:", "3", "45 Points"},
      {"Allied Bonus:", "", "200 Points"},
      {"TOTAL VICTORY POINTS:", "", "301 Points"},
      {"Alert Units Received:", "", ""},
      {"Alert Armor Replacements Received:", "", "5  Steps"},
      {"Alert Infantry Replacements Received:", "", "1  Steps"},
  };
  const auto axisRows = endOfGameScoreRows(kSideAxis, score);
  // The Axis labels carry no colon except in the bonus row, and the comparison is exact.
  const std::vector<std::vector<std::string>> axisExpected = {
      {"Eliminated Allied Units", "1  Units", "9 Points"},
      {"Destroyed Allied Strong Points", "-", "-"},
      {"Objectives Controlled", "1", "15 Points"},
      {"Axis Bonus:", "", "-"},
      {"TOTAL VICTORY POINTS", "", "24 Points"},
      {"Alert Units Received", "", ""},
      {"Alert Armor Replacements Received", "", "-"},
      {"Alert Infantry Replacements Received", "", "-"},
  };
  for (size_t row = 0; row < alliedRows.size(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ((std::vector<std::string>{alliedRows[row].label, alliedRows[row].count, alliedRows[row].points}),
              alliedExpected[row]);
    EXPECT_EQ((std::vector<std::string>{axisRows[row].label, axisRows[row].count, axisRows[row].points}),
              axisExpected[row]);
  }
}

class RecordingMusic : public MusicChoiceServices {
public:
  // The global seam keeps a pointer to this object, so the destructor clears it and copying is
  // forbidden.
  RecordingMusic() { installMusicChoice(this); }
  ~RecordingMusic() override { installMusicChoice(nullptr); }
  RecordingMusic(const RecordingMusic&) = delete;
  RecordingMusic& operator=(const RecordingMusic&) = delete;

  void playMusic(int16_t kind) override { kinds.push_back(kind); }
  std::vector<int16_t> kinds;
};

struct Channels {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// A display pixel as 8-bit channels with its low bits 0.
Channels channelsOf(uint16_t pixel) {
  // The pixel holds 5 bits of red, 6 of green and 5 of blue. Moving them up to 8 bits makes full
  // white (248, 252, 248).
  return {(pixel >> 11) << 3, ((pixel >> 5) & 0x3F) << 2, (pixel & 0x1F) << 3};
}

// 3/8 of the colour over 5/8 of what lay there.
Channels blendedOver(const Channels& colour, const Channels& under) {
  // The default colour is black, so blending it leaves 5/8 of what was there: a channel of 80
  // becomes 50.
  return {(3 * colour.red + 5 * under.red) / 8, (3 * colour.green + 5 * under.green) / 8,
          (3 * colour.blue + 5 * under.blue) / 8};
}

::testing::AssertionResult channelsNear(const Channels& actual, const Channels& expected) {
  // Red and blue come in steps of 8 and green in steps of 4, so a blend stored in a display pixel
  // cannot meet the computed figures exactly.
  constexpr int kTolerance = 12;
  const bool near = std::abs(actual.red - expected.red) <= kTolerance &&
                    std::abs(actual.green - expected.green) <= kTolerance &&
                    std::abs(actual.blue - expected.blue) <= kTolerance;
  auto result = near ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
  return result << "(" << actual.red << ", " << actual.green << ", " << actual.blue << ") for (" << expected.red
                << ", " << expected.green << ", " << expected.blue << ")";
}

// The results over the demo battle, whose limits are 10, 40 and 80.
class EndOfGameResultsDrawingTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(view_.ready()) << view_.failure(); }

  uint16_t backgroundPixel(int32_t x, int32_t y) {
    const DisplayLock lock(&view_.graphics());
    const PictureSurface* background = view_.graphics().qvgsGetPictureSurface(kScreenBackgroundPicture);
    return background->pixels[static_cast<size_t>(y * background->width + x)];
  }

  // The handicaps that leave the Allied side ahead by a margin within the
  // limits given; false when no pair does.
  static bool leadAlliedWithin(int32_t above, int32_t atMost) {
    // Tries the 100 pairs of handicaps from 0 to 9 and scores the game afresh for each. The first
    // pair that fits stays set in the game state, which is what the drawing then reads. The lower
    // bound is excluded and the upper included, as with the victory limits.
    for (int16_t allied = 0; allied < 10; ++allied) {
      for (int16_t axis = 0; axis < 10; ++axis) {
        gameState().sideOptions[kSideAllied][kOptionPointsHandicap] = allied;
        gameState().sideOptions[kSideAxis][kOptionPointsHandicap] = axis;
        const int32_t margin = computeScore().actualMargin;
        if (margin > above && margin <= atMost) return true;
      }
    }
    return false;
  }

  DemoView view_;
  RecordingMusic music_;
};

TEST_F(EndOfGameResultsDrawingTest, ADecisiveAlliedVictoryLightsItsBoxSandAndStartsTheVictoryMusic) {
  // A margin above 40 and up to 80 is decisive under the demo limits.
  ASSERT_TRUE(leadAlliedWithin(40, 80));
  // Where the decisive and the draw boxes lie clear of their texts.
  const uint16_t decisiveUnder = backgroundPixel(1000, 670);
  // Both pixels are read before the drawing, because the panels are blended over the background
  // and change it for good.
  const uint16_t drawUnder = backgroundPixel(498, 670);

  drawEndOfGameResults();

  EXPECT_EQ(music_.kinds, std::vector<int16_t>{2});
  // The box that was won is tinted with the sand colour, while the draw box is blended with black
  // and so darkened.
  EXPECT_TRUE(channelsNear(channelsOf(backgroundPixel(1000, 670)),
                           blendedOver({204, 188, 100}, channelsOf(decisiveUnder))));
  EXPECT_TRUE(channelsNear(channelsOf(backgroundPixel(498, 670)), blendedOver({}, channelsOf(drawUnder))));
}

TEST_F(EndOfGameResultsDrawingTest, ASurrenderLightsNoBox) {
  ASSERT_TRUE(leadAlliedWithin(40, 80));
  // The Allied side still leads by a decisive margin, so the decisive box would light if the
  // points were allowed to decide. It has to be darkened like an unlit one.
  setWinningSide(gameState(), kSideAxis);
  const uint16_t decisiveUnder = backgroundPixel(1000, 670);

  drawEndOfGameResults();

  EXPECT_TRUE(channelsNear(channelsOf(backgroundPixel(1000, 670)), blendedOver({}, channelsOf(decisiveUnder))));
}

}  // namespace
}  // namespace end_of_game_results_test
}  // namespace vostrel::test
