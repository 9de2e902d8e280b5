#include "screens/bid_system/bid_system_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "screens/bid_system/game_option_block.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/services/email_game_services.h"

namespace vostrel::test {
namespace bid_system_screen_test {
namespace {

// The option buttons step the scenario's own options, as in the program.
class BidSystemFrontEnd : public RecordingFrontEnd {
public:
  // Returned by reference, so a step made by a button lands directly in the block that bidOption
  // reads and that is compared with the saved copy.
  SideOptionBlocks& gameStartChoices() override { return gameDatabase().gameStrings.gameOptionDefaults; }
};

// Records the secure word as it stands when the details screen is told of it.
class BidSystemEmailGames : public NoEmailGames {
public:
  BidSystemEmailGames() { installEmailGames(this); }
  ~BidSystemEmailGames() override { installEmailGames(nullptr); }
  BidSystemEmailGames(const BidSystemEmailGames&) = delete;
  BidSystemEmailGames& operator=(const BidSystemEmailGames&) = delete;

  void copySecureFlagToDetailsScreen() override {
    // If the word were set after this call, a 0 would be recorded here, so the list checks the
    // order as well as the call.
    secureWordsCopied.push_back(gameSettings().playModeWords[kPlayModeSecurity]);
  }

  std::vector<int16_t> secureWordsCopied;
};

// Gives a reference to the live option, so the same helper reads a value and sets one behind the
// screen's back.
int16_t& bidOption(int block, int word) {
  return gameDatabase().gameStrings.gameOptionDefaults[static_cast<size_t>(block)][static_cast<size_t>(word)];
}

class BidSystemScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    GameStringTables& strings = gameDatabase().gameStrings;
    strings.gameOptionFlags = {};
    strings.gameOptionDefaults = {};
    bidOption(kSideAllied, kOptionReplacementBonus) = 1;
    bidOption(kSideAxis, kOptionPointsHandicap) = 3;
    // Saved after the two values are set and before the screen opens, because this copy is what
    // counts as unchanged. Saved any earlier, the screen would start with changes to accept.
    saveGameOptionBlock();
    gameSettings().playModeWords = {};
    openBidSystemScreen(kBidSystemScreenId);
    ASSERT_EQ(screenState().table, bidSystemControls()) << "the screen is open";
  }
  // Closing comes first, while the screen's state is still in place; the global states and mode
  // words are then cleared for the next test.
  void TearDown() override {
    closeScreen();
    screenState() = ScreenState{};
    bidSystemState() = BidSystemState{};
    gameSettings().playModeWords = {};
  }

  static int16_t stateOf(int16_t id) { return queryBidSystemControlState(id); }
  static int16_t command(int16_t id) { return handleBidSystemCommand(id, 0); }

  // The three buttons that follow whether anything changed.
  static std::vector<int16_t> changeStates() {
    // The order is Accept, Reset, Cancel, and the two lists of expected states below depend on it.
    return {stateOf(kBidSystemAccept), stateOf(kBidSystemReset), stateOf(kBidSystemCancel)};
  }
  // Without a change there is nothing to accept or reset, so Cancel is the one of the three that
  // can be used.
  static std::vector<int16_t> unchangedStates() {
    return {kControlStateDisabled, kControlStateDisabled, kControlStateNormal};
  }
  static std::vector<int16_t> changedStates() {
    return {kControlStateNormal, kControlStateNormal, kControlStateDisabled};
  }

  DemoView view_;
  RecordingScreen screen_;
  BidSystemFrontEnd frontEnd_;
  BidSystemEmailGames emailGames_;
};

TEST_F(BidSystemScreenTest, TheScreenOffersBothSidesBidOptionsAndItsFourCommands) {
  const struct {
    int16_t id;
    const char* caption;
  } buttons[] = {{404, "Accept Bid System"}, {406, "Reset  Bid System"}, {405, "Cancel Bid System"}, {154, "Go Back"}};
  for (const auto& button : buttons) {
    const ControlRecord* control = findScreenControl(button.id);
    ASSERT_NE(control, nullptr) << button.id;
    EXPECT_EQ(control->kind, kControlCaptionedButton);
    EXPECT_STREQ(control->caption, button.caption);
    EXPECT_GT(control->x, 600) << "in the right column";
  }
  for (const int16_t id : {118, 119, 121, 122, 126, 127, 129, 130}) {
    const ControlRecord* control = findScreenControl(id);
    ASSERT_NE(control, nullptr) << id;
    EXPECT_EQ(control->kind, kControlOptionButton);
    // The Allied ids run from 118 to 122 and the Axis ids from 126 to 130, so comparing with 123
    // tells the sides apart.
    EXPECT_EQ(control->x < 300, id < 123) << id << ": Allied at the left, Axis beside it";
  }
  // These are the option ids that the bid answer screen shows in addition to the eight above.
  for (const int16_t id : {115, 116, 120, 123, 124, 128, 147}) {
    EXPECT_EQ(findScreenControl(id), nullptr) << id << " is no part of a bid";
  }
  // Opening the screen sets these in the game state. The scenario's own options are not touched by
  // it, so this does not count as a change.
  EXPECT_EQ(gameState().sideOptions[kSideAxis][kOptionAlwaysVisible], 1);
  EXPECT_EQ(gameState().sideOptions[kSideAllied][kOptionAlwaysVisible], 1);
}

// Each option of the bid counts as a change, and resetting brings back the
// scenario's options for the screen to go on.
TEST_F(BidSystemScreenTest, AcceptAndResetFollowAnyChangeAndCancelTheLackOfOne) {
  const struct {
    int16_t id;
    int block;
    int word;
  } options[] = {
      {118, kSideAllied, kOptionReplacementBonus}, {119, kSideAllied, kOptionDiceBonus},
      {121, kSideAllied, kOptionCombatAdvisorOff}, {122, kSideAllied, kOptionPointsHandicap},
      {126, kSideAxis, kOptionReplacementBonus},   {127, kSideAxis, kOptionDiceBonus},
      {129, kSideAxis, kOptionCombatAdvisorOff},   {130, kSideAxis, kOptionPointsHandicap},
  };
  for (const auto& option : options) {
    SCOPED_TRACE(option.id);
    // Each round has to start unchanged, or a change left by the option before would enable Accept
    // and hide one that is not noticed.
    ASSERT_EQ(changeStates(), unchangedStates());
    const int16_t before = bidOption(option.block, option.word);
    command(option.id);
    // Checks that the button is tied to this very word; the states alone would also follow a
    // change in the wrong one.
    EXPECT_NE(bidOption(option.block, option.word), before);
    EXPECT_EQ(changeStates(), changedStates());

    EXPECT_EQ(command(kBidSystemReset), kAnswerRedrawAll);
    EXPECT_EQ(bidOption(option.block, option.word), before);
    EXPECT_EQ(changeStates(), unchangedStates());
  }
  EXPECT_TRUE(screen_.requestedScreens.empty()) << "the screen stays";
  EXPECT_EQ(stateOf(kBidSystemGoBack), kControlStateNormal);
}

TEST_F(BidSystemScreenTest, GoBackUndoesEveryChangeAndCancelKeepsThemBothWithoutBidding) {
  const struct {
    const char* name;
    int16_t id;
    bool changesKept;
  } cases[] = {{"Go Back", kBidSystemGoBack, false}, {"Cancel Bid System", kBidSystemCancel, true}};
  // A copy of the saved block, taken before any command, so that the comparison does not rest on
  // what the commands do to it.
  const GameOptionBlock scenarioOptions = savedGameOptionBlock();
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Both cases start from the scenario's options, whatever the case before has left in them.
    restoreGameOptionBlock();
    screen_.requestedScreens.clear();
    // Set to 1 beforehand, so the 0 expected after leaving shows that the command cleared it.
    gameSettings().playModeWords[kPlayModeBidding] = 1;
    // Option 118 is stepped twice and options 127 and 130 once, so several words on both sides
    // have to be kept or undone together.
    for (const int16_t id : {118, 118, 127, 130}) command(id);
    const SideOptionBlocks changed = gameDatabase().gameStrings.gameOptionDefaults;
    ASSERT_NE(changed, scenarioOptions.gameOptionDefaults);

    EXPECT_EQ(command(test.id), kAnswerScreenClosed);

    EXPECT_EQ(gameDatabase().gameStrings.gameOptionDefaults,
              test.changesKept ? changed : scenarioOptions.gameOptionDefaults);
    EXPECT_EQ(gameSettings().playModeWords[kPlayModeBidding], 0);
    EXPECT_EQ(gameSettings().playModeWords[kPlayModeSecurity], 0);
    EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{3});
  }
  // Neither way out makes a bidding game, so the details screen must not have been told anything
  // in either case.
  EXPECT_TRUE(emailGames_.secureWordsCopied.empty());
}

TEST_F(BidSystemScreenTest, ALockedOptionStaysDisabledWhateverItsValue) {
  // The lock is set after the options were saved, and it concerns the Axis dice alone.
  gameDatabase().gameStrings.gameOptionFlags[kSideAxis][kOptionDiceBonus] = 1;
  for (const int16_t value : {0, 1, 2}) {
    bidOption(kSideAxis, kOptionDiceBonus) = value;
    EXPECT_EQ(stateOf(127), kControlStateDisabled) << value;
  }
  EXPECT_EQ(stateOf(119), kControlStateNormal) << "the Allied dice are not locked";
  EXPECT_EQ(stateOf(126), kControlStateNormal);
  // A lock is no option: setting one changes nothing to accept.
  EXPECT_EQ(changeStates(), changedStates()) << "the Axis dice were set to 2";
  // 0 is the value that was saved for this word, so putting it back by hand counts as unchanged
  // without any reset.
  bidOption(kSideAxis, kOptionDiceBonus) = 0;
  EXPECT_EQ(changeStates(), unchangedStates());
}

TEST_F(BidSystemScreenTest, AcceptingMakesASecureBiddingGameAndTellsTheDetailsScreen) {
  // Steps the Allied handicap, as Accept can be used only once something differs from the saved
  // options.
  command(122);
  const SideOptionBlocks bid = gameDatabase().gameStrings.gameOptionDefaults;

  EXPECT_EQ(command(kBidSystemAccept), kAnswerScreenClosed);

  const GameSettings& settings = gameSettings();
  EXPECT_EQ(settings.playModeWords[kPlayModeBidding], 1);
  EXPECT_EQ(settings.playModeWords[kPlayModeSecurity], 1);
  // One entry with the value 1 means the screen was told exactly once, and after the word had been
  // set.
  EXPECT_EQ(emailGames_.secureWordsCopied, std::vector<int16_t>{1});
  EXPECT_EQ(gameDatabase().gameStrings.gameOptionDefaults, bid) << "the bid stands";
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{3});
}

}  // namespace
}  // namespace bid_system_screen_test
}  // namespace vostrel::test
