/*
 * Checks the panel shown during a computer turn: where its controls stand, which of them are
 * enabled, what a click does and what the status box reads. The fixtures build on each other, from
 * the main screen to a battle with a computer-played side to a turn in its phases. A scripted
 * opponent stands in for the driver, recording the run mode and delays it is given, while a prompt
 * stub counts the questions asked. Tests set the sides first and then open the panel, because the
 * sides are taken at the opening; control states and pixels are read after that.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "ai/driver/computer_turn_driver.h"
#include "ai/phases/phase_state.h"
#include "game/counters/sheet_drawing.h"
#include "game/screen/control_places.h"
#include "game/screen/main_screen_fixture.h"
#include "data/game_database.h"
#include "game/panels/turn_panels/computer_turn_panel.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "support/graphics/picture_pixels.h"
#include "rules/turns/ai_test_games.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_prompt_services.h"

namespace vostrel::test {
namespace {

constexpr int16_t kComputerLevel = 1;

// Between the two layouts the x of each control moves by 250, except control 210, which moves by
// 249. The y of controls 369 to 374 moves by 162, as from 298 to 460.
TEST(ComputerTurnPanelLayoutTest, TheOpeningLaysTheControlsOutForTheCurrentLayout) {
  const std::vector<ControlPlace> places = {
      {4, 981, 3, 1231, 7, 16, 14},       {3, 1001, 3, 1251, 7, 16, 14},       {210, 860, 66, 1109, 66, 159, 106},
      {369, 828, 298, 1078, 460, 27, 27}, {370, 881, 298, 1131, 460, 27, 27},  {371, 934, 298, 1184, 460, 27, 27},
      {372, 987, 298, 1237, 460, 27, 27}, {373, 987, 256, 1237, 418, 16, 14},  {374, 828, 256, 1078, 418, 27, 27},
  };
  expectControlPlacesInBothLayouts(places, openComputerTurnPanel, isComputerTurnPanelCurrent, false);
}

// Only the end-of-computer-turn prompt is of interest here.
class EndComputerTurnPrompts : public NoScreenPrompts {
public:
  // The object registers its own address for as long as it lives. Copying is deleted because a
  // copy's destructor would uninstall the prompts while the original was still in use.
  EndComputerTurnPrompts() { installScreenPrompts(this); }
  ~EndComputerTurnPrompts() override { installScreenPrompts(nullptr); }
  EndComputerTurnPrompts(const EndComputerTurnPrompts&) = delete;
  EndComputerTurnPrompts& operator=(const EndComputerTurnPrompts&) = delete;

  void showEndComputerTurnPrompt() override { ++shown; }

  int shown = 0;
};

// The demo battle with the Allied side computer-played, its computer turn
// under way on the panel.
class ComputerTurnPanelTest : public MainScreenTest {
protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    // A fatal assertion in the base SetUp() returns only from that function, so without this check
    // the set-up would go on with a screen that is not ready.
    if (HasFatalFailure()) return;
    aiTestRecord() = AiTestRecord{};
    playSide(kSideAxis, 0);
    playSide(kSideAllied, kComputerLevel);
  }
  void TearDown() override {
    aiTestRecord() = AiTestRecord{};
    aiTurnState() = AiTurnState{};
    resetAiPhaseState();
    MainScreenTest::TearDown();
  }

  static void playSide(uint8_t side, int16_t level) { gameState().sideOptions[side][kOptionComputerLevel] = level; }

  // The place of the test-game line, beside the run buttons.
  std::vector<uint16_t> testLinePixels() {
    std::vector<uint16_t> pixels;
    for (int32_t y = 216; y < 246; ++y) {
      for (int32_t x = 836; x < 1020; ++x) pixels.push_back(pixelAt(kScreenWorkPicture, x, y));
    }
    return pixels;
  }

  // Each call makes a new opening, not a redraw. Tests depend on that, since the sides are taken
  // and the test-game line is drawn once per opening.
  void openAfresh() {
    forgetMainScreen();
    openComputerTurnPanel();
    ASSERT_TRUE(isComputerTurnPanelCurrent());
  }

  // Both members are constructed before SetUp() runs, so the prompts are already installed when a
  // test first opens the panel.
  ScriptedComputerOpponent computer;
  EndComputerTurnPrompts prompts;
};

TEST_F(ComputerTurnPanelTest, TheRunButtonWaitsHiddenForTheFirstStatePoll) {
  openAfresh();
  EXPECT_EQ(control(369).drawnState, kControlStateHidden);
  EXPECT_EQ(control(370).drawnState, kControlStateNormal);
  pollControlStates();
  EXPECT_EQ(control(369).drawnState, kControlStateNormal);
}

// Two independent rules, tried in all four combinations: the run buttons depend on whether both
// sides are computer-played, the end button on whether the computer is running. Controls 210 and 3
// are left without a wish in each case.
TEST_F(ComputerTurnPanelTest, RunButtonsAreDisabledWhileTheComputerPlaysBothSides) {
  const struct {
    const char* name;
    int16_t axisLevel;
    int16_t running;
    int16_t runButtons;
    int16_t endButton;
  } cases[] = {
      {"a person watches, the computer waits", 0, 0, kControlStateNormal, kControlStateNormal},
      {"a person watches, the computer runs", 0, 1, kControlStateNormal, kControlStateDisabled},
      {"both computer-played, waiting", kComputerLevel, 0, kControlStateDisabled, kControlStateNormal},
      {"both computer-played, running", kComputerLevel, 1, kControlStateDisabled, kControlStateDisabled},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    playSide(kSideAxis, test.axisLevel);
    computer.running = test.running;
    openAfresh();
    for (const int16_t id : {369, 370, 371, 372}) EXPECT_EQ(computerTurnControlState(id), test.runButtons) << id;
    EXPECT_EQ(computerTurnControlState(373), test.endButton);
    EXPECT_EQ(computerTurnControlState(210), kNoStateWish);
    EXPECT_EQ(computerTurnControlState(3), kNoStateWish);
  }
}

TEST_F(ComputerTurnPanelTest, TheStopButtonShowsOnlyWhileBothSidesAreComputerPlayedAndHandsBothToPeople) {
  // The zero is spelled int16_t{0} because a braced list in a range-for needs one element type; a
  // plain 0 would be an int beside an int16_t.
  for (const int16_t axisLevel : {int16_t{0}, kComputerLevel}) {
    SCOPED_TRACE(axisLevel);
    playSide(kSideAxis, axisLevel);
    openAfresh();
    EXPECT_EQ(computerTurnControlState(374), axisLevel != 0 ? kControlStateNormal : kControlStateHidden);
  }
  computer.running = 1;
  EXPECT_EQ(computerTurnPanelEvent(374, 0), 2);
  EXPECT_EQ(gameState().sideOptions[kSideAxis][kOptionComputerLevel], 0);
  EXPECT_EQ(gameState().sideOptions[kSideAllied][kOptionComputerLevel], 0);
  // The turn runs on; the button goes, and the exit waits for the turn's end.
  EXPECT_EQ(computer.runMode, 0);
  // The button has to go without a new opening. Changing the side options alone would not do that,
  // as the next test shows for the run buttons, so the click must also update what the panel took
  // when it opened.
  EXPECT_EQ(computerTurnControlState(374), kControlStateHidden);
  EXPECT_EQ(computerTurnControlState(373), kControlStateDisabled);
  EXPECT_EQ(prompts.shown, 0);
}

TEST_F(ComputerTurnPanelTest, TheSidesAreTakenWhenThePanelOpens) {
  openAfresh();
  playSide(kSideAxis, kComputerLevel);
  EXPECT_EQ(computerTurnControlState(369), kControlStateNormal);
  openAfresh();
  EXPECT_EQ(computerTurnControlState(369), kControlStateDisabled);
}

TEST_F(ComputerTurnPanelTest, RunButtonsSetTheRunModeWithoutAPause) {
  openAfresh();
  const std::pair<int16_t, int16_t> buttons[] = {{369, 1}, {370, 2}, {371, 3}, {372, 4}};
  for (const auto& [id, mode] : buttons) {
    SCOPED_TRACE(id);
    computer.delays.clear();
    EXPECT_EQ(computerTurnPanelEvent(id, 0), 2);
    EXPECT_EQ(computer.runMode, mode);
    // Compares with a vector holding a single zero, not an empty one: each button has to set the
    // delay exactly once, to 0.
    EXPECT_EQ(computer.delays, std::vector<int16_t>{0});
  }
  EXPECT_EQ(prompts.shown, 0);
}

TEST_F(ComputerTurnPanelTest, TheEndButtonAsksFirstAndTheFrameworkKeepsExitAndMinimise) {
  openAfresh();
  EXPECT_EQ(computerTurnPanelEvent(373, 0), 9);
  EXPECT_EQ(prompts.shown, 1);
  EXPECT_EQ(computer.runMode, 0);
  // A result of 0 leaves the click to the framework, and the prompt count must stay at 1.
  EXPECT_EQ(computerTurnPanelEvent(3, 0), 0);
  EXPECT_EQ(computerTurnPanelEvent(4, 0), 0);
  EXPECT_EQ(prompts.shown, 1);
}

TEST_F(ComputerTurnPanelTest, TheTestGameLineIsDrawnOnlyInTestModeOncePerOpening) {
  openAfresh();
  const std::vector<uint16_t> withoutLine = testLinePixels();

  setAiTestMode();
  openAfresh();
  EXPECT_NE(testLinePixels(), withoutLine);

  // Later draws of the same opening leave the place alone.
  {
    const DisplayLock lock(&view_.graphics());
    // Covers exactly the rectangle testLinePixels() reads, 184 x 30 from (836, 216), so that a
    // line drawn a second time would change the pixels. The lock is released before they are read.
    view_.graphics().qvgsFillRect(kScreenWorkPicture, 0x0841, 836, 216, 184, 30, 0);
  }
  const std::vector<uint16_t> painted = testLinePixels();
  drawComputerTurnPanel();
  EXPECT_EQ(testLinePixels(), painted);

  aiTestRecord() = AiTestRecord{};
  openAfresh();
  EXPECT_EQ(testLinePixels(), withoutLine);
}

// The status box under the run buttons: 201 x 70 from (823, 338) in the
// 1024 x 768 layout, its lines centred 100 pixels in, 18 apart from 3 down.
class ComputerTurnStatusTest : public ComputerTurnPanelTest {
protected:
  static constexpr int32_t kBoxX = 823;
  static constexpr int32_t kBoxY = 338;
  static constexpr int32_t kTextRows = 54;  // the three lines, above the bar

  void SetUp() override {
    ComputerTurnPanelTest::SetUp();
    if (HasFatalFailure()) return;
    gameState().turn = 3;
    gameState().sideToMove = kSideAllied;
    aiTurnState().stepState = kAiStepPhases;
    aiPhaseState().phase = 0;
  }

  std::vector<uint16_t> textRows() {
    std::vector<uint16_t> pixels;
    for (int32_t y = kBoxY; y < kBoxY + kTextRows; ++y) {
      for (int32_t x = kBoxX; x < kBoxX + 201; ++x) pixels.push_back(pixelAt(kScreenWorkPicture, x, y));
    }
    return pixels;
  }

  // The text rows as they show the two lines alone, with the panel's olive edge.
  std::vector<uint16_t> rowsReading(const std::string& caption, const std::string& phase) {
    GraphicsSystem& graphics = view_.graphics();
    {
      const DisplayLock lock(&graphics);
      // This overwrites the box's text rows in the work picture itself, so what the panel drew has
      // to be captured before the expected rows are made. Only the first 54 rows are cleared, down
      // to y 391, which leaves the bar probed at y 401 as it was.
      clearWorkToColourKey(graphics, kBoxX, kBoxY, 201, kTextRows);
      const uint16_t olive = displayColour(graphics, 192, 192, 0);
      drawBlackFacedText(graphics, kScreenWorkPicture, caption, 923, 341, 1, olive, true, kBitmapAlignCentre);
      drawBlackFacedText(graphics, kScreenWorkPicture, phase, 923, 359, 1, olive, true, kBitmapAlignCentre);
    }
    return textRows();
  }

  bool barLitAt(int32_t x) {
    // 0xC0C000 is the same olive, (192, 192, 0), that the text edges use.
    return pixelAt(kScreenWorkPicture, x, 401) == test::displayPixel(view_.graphics(), 0xC0C000);
  }
};

TEST_F(ComputerTurnStatusTest, ThePanelTellsWhoseTurnItIsAndHowFarTheComputerHasGot) {
  aiPhaseState().phase = 11;
  openAfresh();
  const std::vector<uint16_t> shown = textRows();
  EXPECT_EQ(shown, rowsReading("Allied Turn 3", "Combat Move Cycle"));
  // Eleven of the turn's 22 steps done: the bar, 179 pixels inside its frame
  // from x 834, is lit half way.
  EXPECT_TRUE(barLitAt(834));
  // 179 x 11 / 22 = 89.5, cut to 89 lit pixels: offsets 0 to 88 are lit and 89 is the first dark
  // one.
  EXPECT_TRUE(barLitAt(834 + 88));
  EXPECT_FALSE(barLitAt(834 + 89));
}

TEST_F(ComputerTurnStatusTest, ASingleStepShowsAtTheNextPollOfTheButtons) {
  openAfresh();
  const std::vector<uint16_t> before = textRows();
  EXPECT_EQ(before, rowsReading("Allied Turn 3", "Intital Replacements"));
  EXPECT_FALSE(barLitAt(834));
  pollControlStates();

  // The step the single-step button lets the computer take.
  aiPhaseState().phase = 1;
  // Nothing but the poll happens after the phase changes, so the poll itself has to redraw the
  // box. One step of 22 lights 179 / 22 = 8 pixels, where phase 0 lit none.
  pollControlStates();
  EXPECT_EQ(textRows(), rowsReading("Allied Turn 3", "Barrage"));
  EXPECT_TRUE(barLitAt(834));
}

}  // namespace
}  // namespace vostrel::test
