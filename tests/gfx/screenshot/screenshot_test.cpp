/*
 * Draws one whole frame through the graphics system and checks it in two places: the front
 * buffer's 5-6-5 pixels against known colours, then the window's own pixels against the front
 * buffer. The order matters, since the flip has to build the front buffer before the present shows
 * it, and only then can the window be read back. The case runs once for each of two screen
 * layouts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/colour_packing.h"
#include "support/graphics/presentation_fixture.h"

using namespace vostrel;
using test::PresentationTest;

namespace {

// The texture's 5-6-5 pixels reach the window through the renderer, which may
// fill the low bits of each channel.
constexpr int32_t kChannelTolerance = 8;

constexpr uint16_t kBackground = 0x18E3;

struct Colour {
  int32_t red;
  int32_t green;
  int32_t blue;
};

// The shifts bind tighter than the masks, and the alpha byte is dropped: 0xFF102030 gives 16, 32,
// 48.
Colour shownColour(uint32_t argb) {
  return {static_cast<int32_t>(argb >> 16 & 0xFF), static_cast<int32_t>(argb >> 8 & 0xFF),
          static_cast<int32_t>(argb & 0xFF)};
}

Colour pixelColour(uint16_t pixel) { return {red565To8(pixel), green565To8(pixel), blue16To8(pixel)}; }

// Each channel has to pass by itself, so a large error in one cannot be averaged away by the other
// two.
bool closeTo(const Colour& a, const Colour& b) {
  return std::abs(a.red - b.red) <= kChannelTolerance && std::abs(a.green - b.green) <= kChannelTolerance &&
         std::abs(a.blue - b.blue) <= kChannelTolerance;
}

class ScreenshotTest : public PresentationTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ScreenshotTest, AFramePresentedFromThePicturesIsWhatTheWindowShows) {
  ASSERT_TRUE(startPresentation(GetParam()));
  const int32_t width = graphics_.qvgsGetScreenWidth();
  const int32_t height = graphics_.qvgsGetScreenHeight();
  // The variable may be unset, and a std::string cannot be built from null.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  SCOPED_TRACE(std::string(driver != nullptr ? driver : "default") + " " + std::to_string(width));

  // A screen drawn as the game draws one: a picture from the archive into the
  // back buffer, an overlay, and the cursor, presented by a frame.
  graphics_.qvgsLockDisplay(true);
  fillBackBuffer(0, 0, width, height, kBackground);
  ASSERT_TRUE(
      graphics_.qvgsBlit(test::kScenePicture, 0, 0, test::kSceneSide, test::kSceneSide, kBackBufferPicture, 100, 60));
  graphics_.qvgsInvalidateScreen(0);
  graphics_.qvgsLockDisplay(false);
  OverlayAttributes red;
  red.p1 = 255;
  graphics_.qvgsCreateOverlay(width - 300, height - 200, 40, 30, false, 0, true, red, 0, 0, 0, 0);
  graphics_.qvgsSetCursor(test::kPlainCursor);
  movePointer(width / 2, height / 2);
  graphics_.qvgsFlip(true, true, true);
  ASSERT_TRUE(graphics_.qvgsPresentOnMainThread());

  // The picture lies at 100, 60, so its pixel 17, 33 is the front buffer's pixel 117, 93.
  const kit::BmpImage scene = kit::patternedBmp(test::kSceneSide, test::kSceneSide, 24);
  EXPECT_EQ(frontPixel(100 + 17, 60 + 33), kit::expectedBmpPixel(scene, 17, 33, false));
  EXPECT_EQ(frontPixel(width - 300, height - 200), pixel(0xFF0000));
  EXPECT_EQ(frontPixel(width / 2, height / 2), pixel(test::cursorFrameRgb(0)));

  std::vector<uint32_t> shown;
  int32_t shownWidth = 0;
  int32_t shownHeight = 0;
  ASSERT_TRUE(graphics_.qvgsGetWindow()->readPixels(shown, shownWidth, shownHeight));
  // The loop below indexes the pixels by the screen's width, so the sizes must agree before it
  // runs.
  ASSERT_EQ(shownWidth, width);
  ASSERT_EQ(shownHeight, height);
  // Counted rather than expected one by one, so that a wrong frame gives one failure and not one
  // for each pixel.
  int32_t differing = 0;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t argb = shown[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      if (!closeTo(shownColour(argb), pixelColour(frontPixel(x, y)))) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScreenshotTest,
                         ::testing::Values(test::kLayout1024x768Mode, test::kLayout1280x1024Mode));

}  // namespace
