/*
 * Opens the game-start screen on a demo view and checks what it draws and which words it sets. The
 * first test reads the drawn labels back as bands of pixels and compares them with bands made from
 * the expected texts. The others look at the screen's state words and at the control table, which
 * stays null when the screen cannot open. There is no shared TearDown, so each test calls
 * forgetScreen itself while its view and recorders are still alive.
 */
#include "screens/game_start/game_start_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "data/program_version.h"
#include "game_start_fixture.h"
#include "gfx/system/display_layout.h"
#include "screens/game_start/game_start_controls.h"
#include "shell/shell_state.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/graphics_fixture.h"
#include "support/graphics/screen_heading_bands.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace game_start_screen_test {
namespace {

// The screen is closed first, while its state still describes it, and only then are the state
// words overwritten.
void forgetScreen() {
  closeScreen();
  screenState() = ScreenState{};
  gameStartState() = GameStartState{};
}

// First side 1 is the Axis and 2 the Allied side. The labels keep their places, x 424 for the Axis
// and x 97 for the Allied side, and only their texts change over. The larger layout centres the
// page: (1280 - 1024) / 2 and (1024 - 768) / 2 are both 128, so one shift serves x and y.
TEST(GameStartScreenTest, TheFirstPlayerLabelStandsOverTheSideThatGoesFirst) {
  const struct {
    const char* name;
    int32_t layout;
    uint8_t firstSide;
    const char* axisLabel;
    const char* alliedLabel;
    int32_t shift;
  } cases[] = {
      {"Axis first", kDisplayLayout1024x768, 1, "[ First Player ]", "[ Second Player ]", 0},
      {"Allied first", kDisplayLayout1024x768, 2, "[ Second Player ]", "[ First Player ]", 0},
      {"Axis first, centred on the larger screen", kDisplayLayout1280x1024, 1, "[ First Player ]", "[ Second Player ]",
       128},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    DemoView view(test.layout);
    ASSERT_TRUE(view.ready()) << view.failure();
    RecordingScreen screen;
    GameStartFrontEnd frontEnd;
    GameStartRecorder recorder;
    activeScenario().firstSide = test.firstSide;
    std::snprintf(versionText().data(), versionText().size(), "%s", kProgramVersion);

    openGameStartScreen(kGameStartScreenId);
    ASSERT_EQ(screenState().table, gameStartControls());
    EXPECT_EQ(gameStartState().labelsDrawn, 1);

    const std::vector<HeadingAt> texts = {{test.axisLabel, 424 + test.shift, 169 + test.shift},
                                          {test.alliedLabel, 97 + test.shift, 169 + test.shift},
                                          {"Version v1.20", 40 + test.shift, 690 + test.shift}};
    std::vector<std::vector<uint16_t>> drawn;
    // The screen's own bands are copied before the expected ones are made, since both come from
    // the same graphics object.
    for (const HeadingAt& text : texts) drawn.push_back(headingBand(view.graphics(), text.x, text.y));
    const std::vector<std::vector<uint16_t>> expected = expectedHeadingBands(view.graphics(), texts);
    // Two empty bands would compare as equal, so each drawn band must first hold at least one
    // pixel that is not the colour key.
    const uint16_t key = uiColours().colourKey.packed;
    for (size_t index = 0; index < texts.size(); ++index) {
      SCOPED_TRACE(texts[index].text);
      EXPECT_TRUE(
          std::any_of(drawn[index].begin(), drawn[index].end(), [key](uint16_t pixel) { return pixel != key; }));
      EXPECT_EQ(drawn[index], expected[index]);
    }
    forgetScreen();
  }
}

TEST(GameStartScreenTest, OpeningStartsTheWordsAfreshAndLooksForASecureGame) {
  DemoView view;
  ASSERT_TRUE(view.ready()) << view.failure();
  RecordingScreen screen;
  GameStartFrontEnd frontEnd;
  GameStartRecorder recorder;
  recorder.secureData = true;
  // Every word is set to 1 beforehand, so a 0 after opening can only come from the reset. The
  // labels word ends at 1 again because opening draws the labels.
  gameStartState() = {.labelsDrawn = 1, .hotSeatChosen = 1, .hotSeatAllowed = 1, .promptShown = 1};

  openGameStartScreen(kGameStartScreenId);

  const GameStartState& state = gameStartState();
  EXPECT_EQ(state.hotSeatChosen, 0);
  EXPECT_EQ(state.hotSeatAllowed, 0);
  EXPECT_EQ(state.promptShown, 0);
  EXPECT_EQ(state.labelsDrawn, 1);
  EXPECT_EQ(state.secureGameDataPresent, 1);
  const ControlRecord* start = findScreenControl(kGameStartStartButton);
  ASSERT_NE(start, nullptr);
  EXPECT_STREQ(start->caption, "Start Game");
  // The secure data found on opening locks the e-mail button.
  EXPECT_EQ(queryGameStartControlState(kGameStartEmailButton), 1);
  forgetScreen();
}

class GameStartWithoutPicturesTest : public GraphicsTest {};

TEST_F(GameStartWithoutPicturesTest, WithoutItsButtonsTheScreenDoesNotOpen) {
  ASSERT_TRUE(start(blankPictures(48, {{12, 1024, 768}})));
  GameStartFrontEnd frontEnd;
  // The table has to be null before the call, so that a null table afterwards shows that opening
  // set nothing.
  screenState() = ScreenState{};
  openGameStartScreen(kGameStartScreenId);
  EXPECT_EQ(screenState().table, nullptr);
  forgetScreen();
  resetGameGlobals();
}

}  // namespace
}  // namespace game_start_screen_test
}  // namespace vostrel::test
