/*
 * Checks the working parts of the turn status screen that need no drawing: the place of the
 * twelve-row turn list, the texts of one turn's row and the cells of the combat statistics. The
 * list tests work on a local TurnListPosition, which has to be placed at a turn before an opening
 * can keep it. The row texts are read from the global game state, which the fixture resets around
 * each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "data/game_database.h"
#include "screens/turn_status/combat_statistics_texts.h"
#include "screens/turn_status/turn_list_position.h"
#include "screens/turn_status/turn_row_texts.h"

namespace vostrel::test {
namespace turn_status_texts_test {
namespace {

// The first listed turn is the larger of 1 and turn - 11, and the row is turn - first. Turn 12 is
// the last to fit with the list at turn 1; turn 13 moves it to 2 and stays on row 11.
TEST(TurnListPosition, TheListEndsOnTheCurrentTurnOrStartsAtTurnOne) {
  const struct {
    int16_t turn;
    int16_t first;
    int16_t row;
  } cases[] = {{20, 9, 11}, {5, 1, 4}, {12, 1, 11}, {13, 2, 11}, {1, 1, 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.turn);
    TurnListPosition list;
    placeTurnListAtTurn(list, test.turn);
    EXPECT_EQ(list.firstListedTurn, test.first);
    EXPECT_EQ(list.selectedTurn, test.turn);
    EXPECT_EQ(list.selectedRow, test.row);
  }
}

TEST(TurnListPosition, SteppingPastTheBottomRowScrollsByOneAndStopsAtTheEnds) {
  TurnListPosition list;
  placeTurnListAtTurn(list, 20);
  EXPECT_FALSE(stepSelectedTurn(list, 1, 20));
  ASSERT_TRUE(stepSelectedTurn(list, 1, 25));
  EXPECT_EQ(list.firstListedTurn, 10);
  EXPECT_EQ(list.selectedTurn, 21);
  EXPECT_EQ(list.selectedRow, 11);
  // Going back to turn 20 leaves the list at 10 and moves only the selection, up to row 10: turn
  // 20 is still listed, so nothing has to scroll.
  ASSERT_TRUE(stepSelectedTurn(list, -1, 25));
  EXPECT_EQ(list.firstListedTurn, 10);
  EXPECT_EQ(list.selectedRow, 10);

  placeTurnListAtTurn(list, 1);
  EXPECT_FALSE(stepSelectedTurn(list, -1, 25));
  EXPECT_EQ(list.selectedTurn, 1);
}

TEST(TurnListPosition, ARowIsSelectedOnlyWhenItListsATurnOfTheGame) {
  TurnListPosition list;
  placeTurnListAtTurn(list, 5);
  EXPECT_TRUE(selectTurnRow(list, 2, 10));
  EXPECT_EQ(list.selectedTurn, 3);
  EXPECT_FALSE(selectTurnRow(list, 2, 10)) << "already selected";
  EXPECT_FALSE(selectTurnRow(list, 10, 10)) << "turn 11 of 10";
  // Row 12 would be turn 13, well within 40 turns; it is refused because the rows end at 11.
  EXPECT_FALSE(selectTurnRow(list, 12, 40));
  EXPECT_FALSE(selectTurnRow(list, -1, 40));
  EXPECT_EQ(list.selectedTurn, 3);
}

TEST(TurnListPosition, AnOpeningKeepsThePlacedListOnlyWhenAskedAndWithinTheGame) {
  TurnListPosition list;
  EXPECT_FALSE(keepsTurnList(list, true, 10)) << "never placed";
  placeTurnListAtTurn(list, 7);
  EXPECT_TRUE(keepsTurnList(list, true, 10));
  EXPECT_FALSE(keepsTurnList(list, false, 10));
  EXPECT_FALSE(keepsTurnList(list, true, 6)) << "selection past the last turn";
}

class TurnRowTextsTest : public ::testing::Test {
protected:
  void SetUp() override { resetGameGlobals(); }
  void TearDown() override { resetGameGlobals(); }
};

TEST_F(TurnRowTextsTest, ADifferenceThatSwingsToTheAxisShowsItsSizeAndItsChangeInTheAxisColour) {
  GameState& game = gameState();
  game.alliedScoreByTurn[3] = 30;
  game.axisScoreByTurn[3] = 18;  // 12 for the Allies
  game.alliedScoreByTurn[4] = 30;
  game.axisScoreByTurn[4] = 35;  // 5 for the Axis
  game.axisUnitsLostByTurn[4] = 4;
  const TurnRowTexts texts = turnRowTexts(4);
  EXPECT_EQ(texts.alliedPoints, "30");
  EXPECT_EQ(texts.axisPoints, "35");
  EXPECT_EQ(texts.difference, "5");
  EXPECT_EQ(texts.differenceLead, TurnLead::kAxis);
  // The difference goes from 12 for the Allies to 5 for the Axis, a swing of 12 + 5 = 17.
  EXPECT_EQ(texts.change, "( +17 )");
  EXPECT_EQ(texts.changeLead, TurnLead::kAxis);
  EXPECT_EQ(texts.axisUnitsEliminated, "[ 4 ]");
  EXPECT_EQ(texts.alliedUnitsEliminated, "-");

  const TurnRowTexts before = turnRowTexts(3);
  EXPECT_EQ(before.difference, "12");
  EXPECT_EQ(before.differenceLead, TurnLead::kAllies);
}

TEST_F(TurnRowTextsTest, AnEvenTurnShowsDashesAndATurnOutsideTheTablesReadsNothing) {
  gameState().alliedScoreByTurn[2] = 7;
  gameState().axisScoreByTurn[2] = 7;
  // The turn before is just as even, so the change is nothing too and shows its own dash.
  gameState().alliedScoreByTurn[1] = 7;
  gameState().axisScoreByTurn[1] = 7;
  const TurnRowTexts even = turnRowTexts(2);
  EXPECT_EQ(even.difference, "-");
  EXPECT_EQ(even.differenceLead, TurnLead::kEven);
  EXPECT_EQ(even.change, "( - )");
  for (const int16_t turn : {int16_t{80}, int16_t{-3}}) {
    const TurnRowTexts outside = turnRowTexts(turn);
    EXPECT_EQ(outside.alliedPoints, "0");
    EXPECT_EQ(outside.difference, "-");
  }
}

TEST(CombatStatisticsTexts, CellsShowThisTurnAndTheTotalOrDashes) {
  EXPECT_EQ(combatCellText(0, 4), "- / 4");
  EXPECT_EQ(combatCellText(0, 0), "-");
  EXPECT_EQ(combatCellText(2, 9), "2 / 9");
}

TEST(CombatStatisticsTexts, TheAverageIsTheMeanDieValueWithTheHundredthsCutOff) {
  // The counts belong to the die values 1 to 6: 2 x 1 + 1 x 2 + 3 x 6 = 22 over 6 rolls is
  // 3.666..., which rounding would turn into 3.67.
  EXPECT_EQ(combatAverageText({2, 1, 0, 0, 0, 3}), "3.66");
  EXPECT_EQ(combatAverageText({0, 0, 0, 0, 0, 1}), "6.00");
  EXPECT_EQ(combatAverageText({0, 0, 0, 0, 0, 0}), "-");
  EXPECT_EQ(combatAverageText({-5, 0, 0, 0, 0, 0}), "-") << "a corrupt count";
}

}  // namespace
}  // namespace turn_status_texts_test
}  // namespace vostrel::test
