/*
 * Drives the prompts that leave the program, from the click on their first button to the request
 * to quit. With both the splash archive and the exit picture at hand, the click puts up a
 * full-screen picture, and the quit waits for timer events or a press; lacking either, it quits at
 * once. The tests call startPrompt() first, write the archive before the click, and move time
 * through the test clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "prompt_test_fixture.h"
#include "shell/prompts/prompt.h"

namespace vostrel::test {
namespace {

using ExitPromptTest = PromptGraphicsTest;

TEST_F(ExitPromptTest, WithoutTheSplashArchiveYesQuitsAtOnce) {
  ASSERT_TRUE(startPrompt());
  // Set to 1 beforehand so that the 0 at the end shows the answer cleared it.
  gameSettings().playModeWords[kPlayModeEmailGame] = 1;
  showPrompt(nullptr, kPromptExitGame);
  click(0);
  EXPECT_TRUE(quitRequested());
  EXPECT_EQ(gameSettings().playModeWords[kPlayModeEmailGame], 0);
}

TEST_F(ExitPromptTest, TheExitPictureDarkensFromTheNinthSecondAndQuitsAfterTheTenth) {
  ASSERT_TRUE(startPrompt());
  // The content is no real archive; the file being there is enough for the exit picture to come
  // up.
  writeFile("StandardSplash.qvr", "splash");
  showPrompt(nullptr, kPromptExitGame);
  click(0);
  ASSERT_TRUE(isPromptOpen());
  EXPECT_EQ(promptState().exitSplash, 1);
  EXPECT_FALSE(quitRequested());
  EXPECT_EQ(workPixel(0, 0), pixel(kExitPictureRgb));
  EXPECT_EQ(workPixel(1023, 767), pixel(kExitPictureRgb));
  EXPECT_GT(answers_.sidePanelSuspensions, 0);

  // Each step: milliseconds since the picture came up, then whether the
  // program quits and whether the picture got darker at that step.
  const struct {
    uint32_t elapsed;
    bool quits;
    bool darker;
  } steps[] = {
      {8999, false, false}, {9000, false, true}, {9500, false, false},
      {10999, false, true}, {11000, true, false},
  };
  // Elapsed times count from here, so the clock must be read after the click that brought the
  // picture up.
  const uint32_t shownAt = promptTestClock();
  uint16_t last = workPixel(512, 384);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.elapsed);
    promptTestClock() = shownAt + step.elapsed;
    // Moving the clock does nothing by itself; the timer event makes the prompt look at it. At
    // 9500 the event comes but the shade stays as 9000 left it, at 10999 it is darker again, and
    // at 11000 the program quits without another change.
    send(kEventTimer, 0, 0);
    EXPECT_EQ(quitRequested(), step.quits);
    const uint16_t now = workPixel(512, 384);
    EXPECT_EQ(now != last, step.darker);
    last = now;
  }
}

// The event of each press that ends the exit picture: a button's or a key's.
class ExitPicturePressTest : public PromptGraphicsTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ExitPicturePressTest, APressDuringTheExitPictureQuits) {
  ASSERT_TRUE(startPrompt());
  writeFile("StandardSplash.qvr", "splash");
  showPrompt(nullptr, kPromptEmailFileError);
  // The e-mail file error leads to the same exit picture as the exit question.
  click(0);
  ASSERT_FALSE(quitRequested());
  send(GetParam(), 700, 20);
  EXPECT_TRUE(quitRequested());
}

INSTANTIATE_TEST_SUITE_P(ButtonAndKey, ExitPicturePressTest, ::testing::Values(kEventLeftDown, kEventKey));

TEST_F(ExitPromptTest, TheExitPictureFillsTheLargerScreen) {
  ASSERT_TRUE(startPrompt(kLayout1280x1024Mode));
  writeFile("StandardSplash.qvr", "splash");
  showPrompt(nullptr, kPromptExitGame);
  click(0);
  EXPECT_FALSE(quitRequested());
  const DisplayLock lock(&graphics_);
  EXPECT_EQ(pixelAt(12, 0, 0), pixel(kExitPictureRgb));
  // The far corner of 1280 x 1024; a picture sized for 1024 x 768 would not reach it.
  EXPECT_EQ(pixelAt(12, 1279, 1023), pixel(kExitPictureRgb));
}

TEST_F(ExitPromptTest, WithoutTheExitPictureYesQuitsAtOnce) {
  // The false leaves out the exit picture, so the archive alone does not delay the quit.
  ASSERT_TRUE(startPrompt(kLayout1024x768Mode, false));
  writeFile("StandardSplash.qvr", "splash");
  showPrompt(nullptr, kPromptExitGame);
  click(0);
  EXPECT_TRUE(quitRequested());
}

}  // namespace
}  // namespace vostrel::test
