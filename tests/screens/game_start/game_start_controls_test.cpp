/*
 * Checks how the game-start screen answers commands, which state it reports for each control, and
 * what its start button says, with no screen open. A test writes the global settings, choices or
 * screen words, calls the state query or the command handler, and reads the answer or the changed
 * words back. In these checks a state of 0 is an open control, 1 a locked one and 2 a hidden one.
 * The handler answers 3 when an option steps, 2 when a switch or the hot-seat choice changes, and
 * 9 when another screen is asked for. All of this is global, so the fixture resets it on both
 * sides of each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "game_start_fixture.h"
#include "rules/map/display_switches.h"
#include "screens/game_start/game_start_controls.h"
#include "screens/game_start/game_start_screen.h"

namespace vostrel::test {
namespace game_start_controls_test {
namespace {

constexpr int16_t kHidden = 2;

// The choices and play modes of a fresh scenario, both sides with a
// computer plan, no screen open.
class GameStartControlsTest : public ::testing::Test {
protected:
  // Both sides need the loaded flag, since a side without it has its player button locked. The
  // caption is brought up to date last, after the words it follows have been reset.
  void SetUp() override {
    resetGameGlobals();
    gameStartState() = GameStartState{};
    gameGlobals().aiSideBlocks[kSideAxis].head.sideFlags = kAiSideLoaded;
    gameGlobals().aiSideBlocks[kSideAllied].head.sideFlags = kAiSideLoaded;
    updateStartButtonCaption();
  }
  // Runs while the recorders are still installed, because the fixture's members are destroyed only
  // after TearDown. The display switches need their own reset: the animation test sets one of
  // them.
  void TearDown() override {
    resetGameGlobals();
    gameStartState() = GameStartState{};
    clearDisplaySwitches();
  }

  static std::string caption() { return gameStartButtonCaption(); }

  // These are built before SetUp runs, so the e-mail and map services that the recorder installs
  // in its constructor are in place for every call a test makes.
  GameStartFrontEnd frontEnd_;
  GameStartRecorder recorder_;
  RecordingScreen screen_;
};

TEST_F(GameStartControlsTest, HotSeatThenAComputerLevelTurnsTheCaptionBack) {
  EXPECT_EQ(queryGameStartControlState(kGameStartHotSeatButton), 0);
  EXPECT_EQ(handleGameStartCommand(kGameStartHotSeatButton, 0), 2);
  EXPECT_EQ(caption(), "Start HotSeat Game");
  EXPECT_TRUE(isHotSeatChosen());

  // A computer level on either side suspends the hot-seat choice: the button locks and the plain
  // caption returns, though the choice word itself is kept.
  EXPECT_EQ(handleGameStartCommand(kGameStartAlliedPlayer, 0), 3);
  EXPECT_EQ(gameStartChoice(kSideAllied, kOptionComputerLevel), 1);
  EXPECT_FALSE(isHotSeatChosen());
  EXPECT_EQ(queryGameStartControlState(kGameStartHotSeatButton), 1);
  EXPECT_EQ(caption(), "Start Game");

  // Back to people on both sides: the choice held all along.
  for (int step = 0; step < 4; ++step) handleGameStartCommand(kGameStartAlliedPlayer, 0);
  // One command took the level from 0 to 1 and four more bring it back to 0, so five presses make
  // a full round.
  EXPECT_EQ(gameStartChoice(kSideAllied, kOptionComputerLevel), 0);
  EXPECT_EQ(queryGameStartControlState(kGameStartStartButton), 0);
  EXPECT_EQ(caption(), "Start HotSeat Game");
  EXPECT_TRUE(isHotSeatChosen());
}

// The rows fix an order of precedence. Bidding wins over secure, and both win over plain e-mail,
// which wins over hot seat. Bidding without e-mail counts for nothing and leaves "Start Game".
TEST_F(GameStartControlsTest, TheCaptionFollowsThePlayMode) {
  const struct {
    const char* name;
    int16_t email;
    int16_t bidding;
    int16_t secure;
    int16_t hotSeat;
    const char* caption;
  } cases[] = {
      {"bidding", 1, 1, 1, 0, "Start Bidding Game"},
      {"secure", 1, 0, 1, 0, "Start Secure Game"},
      {"e-mail", 1, 0, 0, 1, "Start Email Game"},
      {"bidding without e-mail", 0, 1, 0, 0, "Start Game"},
      {"hot seat", 0, 0, 0, 1, "Start HotSeat Game"},
      {"plain", 0, 0, 0, 0, "Start Game"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    GameSettings& settings = gameSettings();
    settings.playModeWords[kPlayModeEmailGame] = test.email;
    settings.playModeWords[kPlayModeBidding] = test.bidding;
    settings.playModeWords[kPlayModeSecurity] = test.secure;
    gameStartState().hotSeatChosen = test.hotSeat;
    // The allowed word is worked out again from the settings just written, so that no row sees the
    // answer of the row before.
    gameStartState().hotSeatAllowed = isHotSeatAllowed() ? 1 : 0;
    updateStartButtonCaption();
    EXPECT_EQ(caption(), test.caption);
  }
}

TEST_F(GameStartControlsTest, AnEmailGameFixesTheOptionsBothPlayersAgreeOn) {
  // These are the computer level, replacement bonus, dice bonus, combat advisor and points
  // handicap, each once per side: 115 and 123, 118 and 126, 119 and 127, 121 and 129, 122 and 130.
  // Areas of operation, unknown units and the random weather stay open.
  const std::vector<int16_t> fixedByEmail = {115, 118, 119, 121, 122, 123, 126, 127, 129, 130};
  const std::vector<int16_t> open = {116, 120, 124, 128, 147};
  gameSettings().playModeWords[kPlayModeEmailGame] = 1;
  for (const int16_t id : fixedByEmail) EXPECT_EQ(queryGameStartControlState(id), 1) << id;
  for (const int16_t id : open) EXPECT_EQ(queryGameStartControlState(id), 0) << id;
  EXPECT_EQ(queryGameStartControlState(kGameStartHotSeatButton), 1);
  // The scenario's locks still hold for the rest.
  gameDatabase().gameStrings.gameOptionFlags[kSideAxis][kOptionAreasOfOps] = 1;
  // A lock belongs to one side. The Axis areas lock closes 124, while 116, the same option for the
  // Allied side, stays open.
  EXPECT_EQ(queryGameStartControlState(124), 1);
  EXPECT_EQ(queryGameStartControlState(116), 0);
}

TEST_F(GameStartControlsTest, OutsideEmailPlayEachOptionFollowsItsLock) {
  const struct {
    int16_t id;
    int block;
    int word;
  } cases[] = {
      {147, kGameWideOptions, kOptionRandomWeather}, {115, kSideAllied, kOptionComputerLevel},
      {116, kSideAllied, kOptionAreasOfOps},        {120, kSideAllied, kOptionUnknownUnits},
      {118, kSideAllied, kOptionReplacementBonus},  {119, kSideAllied, kOptionDiceBonus},
      {121, kSideAllied, kOptionCombatAdvisorOff},  {122, kSideAllied, kOptionPointsHandicap},
      {123, kSideAxis, kOptionComputerLevel},       {124, kSideAxis, kOptionAreasOfOps},
      {128, kSideAxis, kOptionUnknownUnits},        {126, kSideAxis, kOptionReplacementBonus},
      {127, kSideAxis, kOptionDiceBonus},           {129, kSideAxis, kOptionCombatAdvisorOff},
      {130, kSideAxis, kOptionPointsHandicap},
  };
  auto& locks = gameDatabase().gameStrings.gameOptionFlags;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.id);
    EXPECT_EQ(queryGameStartControlState(test.id), 0);
    locks[static_cast<size_t>(test.block)][static_cast<size_t>(test.word)] = 1;
    EXPECT_EQ(queryGameStartControlState(test.id), 1);
    // The lock is lifted again so that each row is tested with its own lock alone.
    locks[static_cast<size_t>(test.block)][static_cast<size_t>(test.word)] = 0;
  }
  // The animation button is a display switch with no scenario lock, and the query answers -1 for
  // it instead of 0 or 1.
  EXPECT_EQ(queryGameStartControlState(kGameStartAnimationButton), -1);
}

TEST_F(GameStartControlsTest, ASideWithoutAComputerPlanCannotBeGivenToTheComputer) {
  gameGlobals().aiSideBlocks[kSideAllied].head.sideFlags = 0;
  EXPECT_EQ(queryGameStartControlState(kGameStartAlliedPlayer), 1);
  EXPECT_EQ(queryGameStartControlState(kGameStartAxisPlayer), 0);
}

TEST_F(GameStartControlsTest, SettingUpAnEmailGameWaitsForItsScreenAndForNoSecureGame) {
  const struct {
    const char* name;
    bool detailsScreen;
    int16_t secureData;
    int16_t state;
  } cases[] = {
      {"no player details screen", false, 0, 1},
      {"a secure game under way", true, 1, 1},
      {"free", true, 0, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Listing screen 3 as missing makes the player details screen unavailable; an empty list lets
    // every screen be found.
    screen_.missingScreens = test.detailsScreen ? std::vector<int32_t>{} : std::vector<int32_t>{3};
    gameStartState().secureGameDataPresent = test.secureData;
    EXPECT_EQ(queryGameStartControlState(kGameStartEmailButton), test.state);
  }
  // The last row left the screen present and no secure data, so the command can go through here.
  EXPECT_EQ(handleGameStartCommand(kGameStartEmailButton, 0), 9);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{3});
}

TEST_F(GameStartControlsTest, TheSecureHandOffWaitsForItsScreen) {
  gameSettings().playModeWords[kPlayModeEmailGame] = 1;
  gameSettings().playModeWords[kPlayModeSecurity] = 1;
  screen_.missingScreens = {120};
  EXPECT_EQ(queryGameStartControlState(kGameStartStartButton), 1);
  screen_.missingScreens.clear();
  EXPECT_EQ(queryGameStartControlState(kGameStartStartButton), 0);
  // Screen 120 matters only to a secure game. With the security word cleared, the same missing
  // screen no longer locks the start button.
  gameSettings().playModeWords[kPlayModeSecurity] = 0;
  screen_.missingScreens = {120};
  EXPECT_EQ(queryGameStartControlState(kGameStartStartButton), 0);
}

TEST_F(GameStartControlsTest, WhileThePromptIsShownEveryControlIsHidden) {
  gameStartState().promptShown = 1;
  // Id 3 is in the list although the command handler leaves it to the framework: the prompt hides
  // it too.
  for (const int16_t id : {3, 4, 115, 147, 151, 153, 154, 175, 343}) {
    EXPECT_EQ(queryGameStartControlState(id), kHidden) << id;
  }
  clearGameStartPending();
  EXPECT_EQ(queryGameStartControlState(175), 0);
}

TEST_F(GameStartControlsTest, OptionButtonsStepTheirChoiceAndTheAnimationItsSwitch) {
  EXPECT_EQ(handleGameStartCommand(147, 0), 3);
  EXPECT_EQ(gameStartChoice(kGameWideOptions, kOptionRandomWeather), 1);
  EXPECT_EQ(handleGameStartCommand(130, 0), 3);
  EXPECT_EQ(gameStartChoice(kSideAxis, kOptionPointsHandicap), 1);
  EXPECT_EQ(handleGameStartCommand(kGameStartAnimationButton, 0), 2);
  EXPECT_EQ(getDisplayOption(SWITCH_FAST_ANIMATION), 1);
  // The framework's own buttons stay the framework's.
  EXPECT_EQ(handleGameStartCommand(3, 0), 0);
}

TEST_F(GameStartControlsTest, GoBackLeavesEmailAndBiddingPlayForTheStartMenu) {
  GameSettings& settings = gameSettings();
  settings.playModeWords[kPlayModeEmailGame] = 1;
  settings.playModeWords[kPlayModeBidding] = 1;
  settings.playModeWords[kPlayModeSecurity] = 1;
  EXPECT_EQ(handleGameStartCommand(kGameStartGoBackButton, 0), 9);
  EXPECT_EQ(settings.playModeWords[kPlayModeEmailGame], 0);
  EXPECT_EQ(settings.playModeWords[kPlayModeBidding], 0);
  // Going back does not reset the whole play mode. Only the e-mail and bidding words are cleared,
  // and the security word keeps its value.
  EXPECT_EQ(settings.playModeWords[kPlayModeSecurity], 1);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{1});
}

}  // namespace
}  // namespace game_start_controls_test
}  // namespace vostrel::test
