// The window's own surface shows the picture scaled as it stands in the
// window, and a change redraws only the window pixels that stand on it.

#include "platform/display/window_surface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/display/display_window.h"

using namespace vostrel::platform;

namespace {

TEST(PicturePlaceTest, APictureFillsTheWindowWithItsShapeOrStandsAtAWholeMultiple) {
  const struct {
    const char* what;
    int32_t windowWidth, windowHeight, width, height;
    bool wholeMultiple;
    PicturePlace place;
  } cases[] = {
      {"its own size", 1024, 768, 1024, 768, false, {0, 0, 1024, 768}},
      {"filled, bands above and below", 1280, 1024, 1024, 768, false, {0, 32, 1280, 960}},
      {"filled, bands left and right", 1920, 1080, 1280, 1024, false, {285, 0, 1350, 1080}},
      {"a whole multiple: once", 1280, 1024, 1024, 768, true, {128, 128, 1024, 768}},
      {"a whole multiple: twice", 2560, 1600, 1024, 768, true, {256, 32, 2048, 1536}},
      {"a whole multiple that does not fit: filled", 800, 600, 1024, 768, true, {0, 0, 800, 600}},
      {"no picture", 800, 600, 0, 0, false, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PicturePlace place = placePicture(c.windowWidth, c.windowHeight, c.width, c.height, c.wholeMultiple);
    EXPECT_EQ(place.left, c.place.left);
    EXPECT_EQ(place.top, c.place.top);
    EXPECT_EQ(place.width, c.place.width);
    EXPECT_EQ(place.height, c.place.height);
  }
}

TEST(PicturePlaceTest, WindowPixelsAndPicturePixelsMapBothWays) {
  const PicturePlace place{0, 32, 1280, 960};
  const struct {
    ScreenPoint window;
    ScreenPoint picture;
  } cases[] = {
      {{0, 32}, {0, 0}},          {{4, 36}, {3, 3}},  {{5, 37}, {4, 4}},
      {{1279, 991}, {1023, 767}}, {{0, 31}, {0, -1}}, {{0, 992}, {0, 768}},
  };
  for (const auto& c : cases) {
    const ScreenPoint picture = windowToPicture(place, 1024, 768, c.window);
    EXPECT_EQ(picture.x, c.picture.x) << c.window.x << ", " << c.window.y;
    EXPECT_EQ(picture.y, c.picture.y) << c.window.x << ", " << c.window.y;
  }
  // A picture pixel's window pixel stands on that picture pixel.
  for (const ScreenPoint point :
       {ScreenPoint{0, 0}, ScreenPoint{3, 3}, ScreenPoint{517, 401}, ScreenPoint{1023, 767}}) {
    const ScreenPoint back = windowToPicture(place, 1024, 768, pictureToWindow(place, 1024, 768, point));
    EXPECT_EQ(back.x, point.x);
    EXPECT_EQ(back.y, point.y);
  }
}

class WindowSurfaceTest : public ::testing::Test {
protected:
  WindowSurfaceTest() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

  static std::vector<uint32_t> shownPixels(DisplayWindow& window) {
    std::vector<uint32_t> shown;
    int32_t width = 0;
    int32_t height = 0;
    EXPECT_TRUE(window.readPixels(shown, width, height));
    EXPECT_EQ(width, 1280);
    for (uint32_t& pixel : shown) pixel &= 0xFFFFFF;
    return shown;
  }
};

// A picture of 1024 x 768 stands scaled by 5 / 4 in a 1280 x 1024 window; a
// change shown alone leaves the window as the whole changed picture shows it,
// and changes no window pixel beyond those standing on it.
TEST_F(WindowSurfaceTest, AChangeScaledAloneShowsAsTheWholePictureDoesAndChangesNothingElse) {
  std::vector<uint16_t> pixels(1024 * 768);
  for (size_t index = 0; index < pixels.size(); ++index) pixels[index] = static_cast<uint16_t>(index * 2654435761U);
  const FrameView frame{pixels.data(), 1024, 768, 2048};

  DisplayWindow changedAlone;
  ASSERT_TRUE(changedAlone.open("Vostrel", 1280, 1024, true));
  ASSERT_TRUE(changedAlone.createPresentation(1024, 768));
  ASSERT_TRUE(changedAlone.present(frame, {0, 0, 1024, 768}));
  const std::vector<uint32_t> before = shownPixels(changedAlone);
  // The change: a 3 x 2 rectangle at (101, 57), whose window pixels span
  // columns 127-129 and rows 103-105 (row 32 + 57 x 5 / 4 rounded up).
  for (int y = 57; y < 59; ++y) {
    for (int x = 101; x < 104; ++x) pixels[static_cast<size_t>(y * 1024 + x)] = 0xFFFF;
  }
  StagedFrame staged;
  stageFrameChange(frame, {101, 57, 3, 2}, staged);
  ASSERT_TRUE(changedAlone.show(staged));
  const std::vector<uint32_t> after = shownPixels(changedAlone);

  DisplayWindow shownWhole;
  ASSERT_TRUE(shownWhole.open("Vostrel", 1280, 1024, true));
  ASSERT_TRUE(shownWhole.createPresentation(1024, 768));
  ASSERT_TRUE(shownWhole.present(frame, {0, 0, 1024, 768}));
  EXPECT_TRUE(after == shownPixels(shownWhole)) << "the change alone shows otherwise than the whole picture";

  int changed = 0;
  for (size_t index = 0; index < after.size(); ++index) {
    if (after[index] == before[index]) continue;
    ++changed;
    const auto x = static_cast<int32_t>(index % 1280);
    const auto y = static_cast<int32_t>(index / 1280);
    EXPECT_TRUE(x >= 126 && x < 131 && y >= 103 && y < 106) << x << ", " << y << " changed";
  }
  EXPECT_GT(changed, 0);
}

}  // namespace
