/*
 * Asks ruledButtonState and mainScreenButtonState for the state of single controls without opening
 * the screen. The answers come from game words, from a replay script on disk and from what the
 * recorded services offer, so each test sets these up and then asks. State 0 can be pressed, 1 is
 * disabled and 2 is hidden. The state is asked for again after each change of a word, so one test
 * can walk through several situations without reopening anything.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "game/panels/command_bar/command_bar.h"
#include "game/panels/command_bar/hexside_buttons.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_button_rules.h"
#include "game/screen/main_screen_state.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/map/movement/move_animation.h"
#include "support/files/temp_folder.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::test {
namespace {

// The button states from the game's words alone, with an empty data set and
// a program folder that may hold the replay script.
class MainScreenStatesTest : public ::testing::Test {
protected:
  // The program folder points into a temporary folder, so no replay script exists until a test
  // writes one. Side 1 is to move unless a test says otherwise.
  void SetUp() override {
    resetGameGlobals();
    resetMainScreenState();
    moveAnimation() = MoveAnimation{};
    gameState().sideToMove = 1;
    folders().programFolder = kit::programPath(folder_.path());
  }

  void TearDown() override {
    resetGameGlobals();
    resetMainScreenState();
    moveAnimation() = MoveAnimation{};
  }

  // The path is relative to the temporary folder and matches where the program folder is set to
  // point; the button tests depend on the file being there, not on its contents.
  void writeReplayScript() { folder_.writeFile("ReplayGame/ReplayScript.dat", "script"); }
  static void setMoveAnimated(bool animated) { moveAnimation().animRunning = animated ? 1 : 0; }

  TempFolder folder_;
  // Stands in for the screen services; its missingScreens list names the screens the program is to
  // lack.
  RecordingScreen screen_;
};

struct AnimationCase {
  int16_t id;
  int16_t still;   // no move animated
  int16_t moving;  // a stack walks its route
};

TEST_F(MainScreenStatesTest, NothingCanBePressedWhileAStackMoves) {
  // The script, the several countries and the zeroed button arrays remove other reasons for a
  // button to be disabled, so that a difference between the two columns comes from the animation
  // alone.
  writeReplayScript();
  mainScreenState().sideHasSeveralCountries = 1;
  commandBarState().commandButtonState = {0, 0, 0, 0, 0, 0};
  hexsideButtonsState().hexsideButtonState = {0, 0, 0, 0, 0, 0};
  // The animation does not act on all ids alike: 216 and 254 go from 0 to 1, while 248 and 253 go
  // from 0 to 2. Ids 3, 4 and 260 answer 0 in both columns, and 224 is disabled already with
  // nothing selected.
  const std::vector<AnimationCase> cases = {
      {216, 0, 1}, {261, 0, 1}, {218, 0, 1}, {295, 0, 1},   {294, 0, 1},   {248, 0, 2},   {253, 0, 2}, {254, 0, 1},
      {6, 3, 3},   {3, 0, 0},   {4, 0, 0},   {260, 0, 0},   {224, 1, 1},   {210, -1, -1}, {265, 0, 1}, {247, -1, -1},
  };
  for (const AnimationCase& test : cases) {
    SCOPED_TRACE(test.id);
    setMoveAnimated(false);
    EXPECT_EQ(ruledButtonState(test.id), test.still);
    setMoveAnimated(true);
    EXPECT_EQ(ruledButtonState(test.id), test.moving);
  }
  // The fixture's own resets do not name the command bar or the hexside buttons, so the test puts
  // both back.
  resetCommandButtons();
  hexsideButtonsState() = {};
}

// A running animation must not turn a hidden button into a merely disabled one, which would make
// it appear on the panel: the answer has to stay 2 and not become 1.
TEST_F(MainScreenStatesTest, ButtonsAnsweringHiddenStayHiddenWhileAStackMoves) {
  for (const int16_t id : {227, 243, 248, 253, 254, 259}) {
    SCOPED_TRACE(id);
    setMoveAnimated(false);
    EXPECT_EQ(mainScreenButtonState(id), 2);
    setMoveAnimated(true);
    EXPECT_EQ(mainScreenButtonState(id), 2);
  }
}

TEST_F(MainScreenStatesTest, ThePanelButtonsFollowTheRules) {
  writeReplayScript();
  // The end of turn, the replay and the unit finder can be pressed.
  for (const int16_t id : {209, 217, 260}) EXPECT_EQ(mainScreenButtonState(id), 0) << id;
  // The finder's own buttons stay hidden while it is closed.
  for (const int16_t id : {227, 238, 239, 243}) EXPECT_EQ(mainScreenButtonState(id), 2) << id;
  // A country without a formation of its own has no order of battle to show.
  EXPECT_EQ(ruledButtonState(288), 1);
}

TEST_F(MainScreenStatesTest, AButtonIsDisabledWhileTheProgramLacksItsScreen) {
  struct ScreenCase {
    int16_t id;
    std::vector<int32_t> missing;
    uint8_t finished;
    int16_t state;
  };
  // A button depends on its own screen only: 287 is disabled when 127 is missing but not when 111
  // is. Id 295 depends on the finished word: an unfinished game needs screen 129 and a finished
  // one 130, so a missing 129 no longer matters once the word is 1.
  const std::vector<ScreenCase> cases = {
      {287, {127}, 0, 1}, {287, {111}, 0, 0}, {294, {111}, 0, 1}, {296, {124}, 0, 1},
      {295, {129}, 0, 1}, {295, {129}, 1, 0}, {295, {130}, 1, 1}, {295, {130}, 0, 0},
  };
  for (const ScreenCase& test : cases) {
    SCOPED_TRACE(testing::Message() << test.id << " finished " << int{test.finished});
    screen_.missingScreens = test.missing;
    gameState().allVisible = test.finished;
    EXPECT_EQ(mainScreenButtonState(test.id), test.state);
  }
}

TEST_F(MainScreenStatesTest, TheEliminatedUnitsViewDisablesWhatWouldChangeThePlay) {
  writeReplayScript();
  // Without a computer opponent 289 and 291 would answer 1 from the start, and the check with the
  // view off would fail for them.
  ScriptedComputerOpponent computer;  // its target views exist
  for (const int16_t id : {260, 217, 261, 287, 295, 296, 294, 289, 291}) {
    SCOPED_TRACE(id);
    mainScreenState().eliminatedUnitsViewOn = 0;
    EXPECT_EQ(ruledButtonState(id), 0);
    // The word is still 1 after the last pass, and the check of ids 5 and 226 after the loop is
    // made with the view on.
    mainScreenState().eliminatedUnitsViewOn = 1;
    EXPECT_EQ(ruledButtonState(id), 1);
  }
  for (const int16_t id : {5, 226}) EXPECT_EQ(ruledButtonState(id), 1) << id;
}

TEST_F(MainScreenStatesTest, TheReplayButtonNeedsTheScriptOfTheLastTurn) {
  // The temporary folder is new for each test, so there is no script yet.
  EXPECT_EQ(ruledButtonState(260), 1);
  writeReplayScript();
  EXPECT_EQ(ruledButtonState(260), 0);
}

TEST_F(MainScreenStatesTest, AWatchedSecureGameEndsItsTurnOnlyPastItsLastTurn) {
  struct LockCase {
    int16_t locked;
    int16_t turn;
    int16_t lastTurn;
    int16_t endTurn;
    int16_t saveLoad;
  };
  // An unlocked screen leaves both buttons enabled. A locked one always disables 294, and enables
  // 209 only when the turn is greater than the last turn: 5 of 5 is still disabled, 6 of 5 is
  // enabled.
  for (const LockCase& test :
       {LockCase{0, 3, 5, 0, 0}, LockCase{1, 3, 5, 1, 1}, LockCase{1, 5, 5, 1, 1}, LockCase{1, 6, 5, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << "locked " << test.locked << " turn " << test.turn);
    mainScreenState().mainScreenLocked = test.locked;
    gameState().turn = test.turn;
    gameState().lastTurn = test.lastTurn;
    EXPECT_EQ(ruledButtonState(209), test.endTurn);
    EXPECT_EQ(ruledButtonState(294), test.saveLoad);
  }
}

TEST_F(MainScreenStatesTest, SavingAndLoadingIsForAPlainGameOnly) {
  EXPECT_EQ(ruledButtonState(294), 0);
  gameState().hotSeat = 1;
  EXPECT_EQ(ruledButtonState(294), 1);
  // Set back to 0 so that the e-mail word alone has to disable the button in the last check.
  gameState().hotSeat = 0;
  gameSettings().playModeWords[kPlayModeEmailGame] = 1;
  EXPECT_EQ(ruledButtonState(294), 1);
}

TEST_F(MainScreenStatesTest, TheComputerTargetViewsFollowWordSixOfTheSideToMove) {
  ScriptedComputerOpponent computer;  // its target views exist
  struct ViewCase {
    int16_t side;
    int16_t axisWord;
    int16_t alliedWord;
    int16_t state;
  };
  // A word of 0 allows the views and 1 disables them, and only the word of the side to move
  // counts: side 1 with words 0 and 1 gets state 0, side 2 with the same words gets 1. Sides 3 and
  // -1 have no word of their own here and are disabled even with both words at 0.
  for (const ViewCase& test : {ViewCase{1, 0, 1, 0}, ViewCase{1, 1, 0, 1}, ViewCase{2, 1, 0, 0},
                               ViewCase{2, 0, 1, 1}, ViewCase{3, 0, 0, 1}, ViewCase{-1, 0, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << "side " << test.side);
    gameState().sideToMove = test.side;
    gameState().sideOptions[1][6] = test.axisWord;
    gameState().sideOptions[2][6] = test.alliedWord;
    EXPECT_EQ(ruledButtonState(289), test.state);
    EXPECT_EQ(ruledButtonState(291), test.state);
  }
}

// Until the computer opponent can work out its targets, its views would show
// nothing: their buttons stay disabled whatever the side allows.
TEST_F(MainScreenStatesTest, TheComputerTargetViewsWaitForAComputerThatWorksThemOut) {
  for (const int16_t id : {289, 291}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(ruledButtonState(id), 1);
    // Built inside the loop so that it is gone at the end of each pass; the second id then starts
    // without a computer opponent again, as the first did.
    ScriptedComputerOpponent computer;
    EXPECT_EQ(ruledButtonState(id), 0);
  }
}

TEST_F(MainScreenStatesTest, TheRefitButtonIsWorkedOutOnlyWhenStale) {
  MainScreenState& screen = mainScreenState();
  // The stored 0 is answered as it stands, although working it out on the empty data set would
  // give 1. That difference shows that nothing is recomputed until the stale word is set.
  screen.refitButtonState = 0;
  EXPECT_EQ(ruledButtonState(290), 0);
  screen.refitButtonStale = 1;
  // No unit of the empty data set may refit.
  EXPECT_EQ(ruledButtonState(290), 1);
  // Working the state out stores the result and clears the stale word, so the next question is
  // answered from the stored value.
  EXPECT_EQ(screen.refitButtonStale, 0);
  EXPECT_EQ(screen.refitButtonState, 1);
}

}  // namespace
}  // namespace vostrel::test
