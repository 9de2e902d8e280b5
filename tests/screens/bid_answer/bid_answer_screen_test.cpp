#include "screens/bid_answer/bid_answer_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/map/display_switches.h"
#include "support/files/temp_folder.h"
#include "support/games/demo_view_fixture.h"
#include "support/games/small_scenario_game.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/controls/option_buttons.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace bid_answer_screen_test {
namespace {

constexpr int16_t kBidAnswerOptions[] = {147, 115, 116, 120, 118, 119, 121, 122, 123, 124, 128, 126, 127, 129, 130};

TEST(BidAnswerScreenTest, TheReceivedOptionsAreShownAndNoneCanBeChanged) {
  DemoView view;
  ASSERT_TRUE(view.ready()) << view.failure();
  RecordingScreen screen;
  RecordingFrontEnd frontEnd;
  // Emptied first, so that finding the received options here later shows that opening the screen
  // copied them.
  frontEnd.choices = {};
  // Every one of the thirty words different.
  SideOptionBlocks received{};
  for (size_t block = 0; block < received.size(); ++block) {
    for (size_t word = 0; word < received[block].size(); ++word) {
      // Block 0 gets 1 to 10, block 1 gets 11 to 20 and block 2 gets 21 to 30, so a word copied to
      // the wrong place shows in the comparison.
      received[block][word] = static_cast<int16_t>(block * 10 + word + 1);
    }
  }
  // Set after the loop, which would overwrite them. The texts checked below belong to these
  // values, such as 2 for "Replacements Plus 2" and 3 for "+ 200 VPs".
  received[kSideAllied][kOptionReplacementBonus] = 2;
  received[kSideAxis][kOptionPointsHandicap] = 3;
  received[kSideAxis][kOptionDiceBonus] = 1;
  gameState().sideOptions = received;

  openBidAnswerScreen(kBidAnswerScreenId);
  ASSERT_EQ(screenState().table, bidAnswerControls()) << "the screen is open";

  EXPECT_EQ(frontEnd.choices, received);
  const struct {
    int16_t id;
    const char* text;
  } shown[] = {{118, "Replacements Plus 2"}, {130, "+ 200 VPs"}, {127, "Dice Rolls Plus 1"}};
  for (const auto& option : shown) EXPECT_STREQ(getOptionButtonText(option.id), option.text) << option.id;

  for (const int16_t id : kBidAnswerOptions) {
    const ControlRecord* control = findScreenControl(id);
    ASSERT_NE(control, nullptr) << id;
    EXPECT_EQ(control->kind, kControlOptionButton);
    EXPECT_EQ(queryBidAnswerControlState(id), kControlStateDisabled) << id;
  }
  const struct {
    int16_t id;
    const char* caption;
  } buttons[] = {{407, "Accept This Bid"}, {408, "Reject This Bid"}};
  for (const auto& button : buttons) {
    const ControlRecord* control = findScreenControl(button.id);
    ASSERT_NE(control, nullptr) << button.id;
    EXPECT_STREQ(control->caption, button.caption);
    EXPECT_EQ(queryBidAnswerControlState(button.id), kControlStateNormal);
  }
  closeScreen();
  // These states are global and outlive the test, so a later test would otherwise start from what
  // this one left.
  screenState() = ScreenState{};
  bidAnswerState() = BidAnswerState{};
}

// The received bid's game, loaded but not begun, in a folder of the test's own.
class BidAcceptTest : public ::testing::Test {
protected:
  // Covers an ASSERT that leaves the loop with a game still loaded; after a full run the game has
  // already been ended once.
  void TearDown() override { endSmallScenarioGame(); }

  TempFolder programFolder_;
  RecordingFrontEnd frontEnd_;
  RecordingScreen screen_;
};

TEST_F(BidAcceptTest, AcceptingBeginsTheGameWithTheBidInTheChosenLayout) {
  const struct {
    const char* name;
    int16_t chosenLayout;
    std::vector<int32_t> switches;
  } cases[] = {{"the layout in force", 0, {}}, {"another layout", 1, {1}}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    loadSmallScenarioGame(programFolder_.path());
    setDisplayOption(SWITCH_RESOLUTION, test.chosenLayout);
    frontEnd_.choices = {};
    frontEnd_.choices[kSideAxis][kOptionPointsHandicap] = 4;
    frontEnd_.choices[kSideAllied][kOptionReplacementBonus] = 1;
    frontEnd_.displayModes.clear();
    screen_.requestedScreens.clear();
    ASSERT_EQ(gameState().turn, 0);

    EXPECT_EQ(handleBidAnswerCommand(kBidAnswerAccept, 0), kAnswerScreenClosed);

    // Layout 0 must ask for no display mode at all, layout 1 for mode 1 exactly once.
    EXPECT_EQ(frontEnd_.displayModes, test.switches);
    EXPECT_EQ(gameState().turn, 1) << "the turns have begun";
    EXPECT_EQ(gameState().sideOptions[kSideAxis][kOptionPointsHandicap], 4);
    EXPECT_EQ(gameState().sideOptions[kSideAllied][kOptionReplacementBonus], 1);
    EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{110});
    endSmallScenarioGame();
  }
}

}  // namespace
}  // namespace bid_answer_screen_test
}  // namespace vostrel::test
