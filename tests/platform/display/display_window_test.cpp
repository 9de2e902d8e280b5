/*
 * Drives DisplayWindow on SDL's dummy video driver, unless the environment names another, so no
 * real screen is needed. The usual path is to open a window, create a presentation of one picture
 * size, hand over 16-bit pixels with present or a staged change with show, and read the window
 * back with readPixels. Calls made before their turn, and frames of another size than the
 * presentation, must come back false. The 555 switch is set outside a window, so the fixture turns
 * it off after each test.
 */
#include "platform/display/display_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace vostrel::platform;

namespace {

class DisplayWindowTest : public ::testing::Test {
protected:
  // The last argument 0 leaves a driver already set in the environment alone, so the same tests
  // can also run on a real display.
  DisplayWindowTest() { setenv("SDL_VIDEODRIVER", "dummy", 0); }
  // Runs even when an ASSERT leaves a test early, so the next test finds 565 again.
  ~DisplayWindowTest() override { setRgb555Presentation(false); }
};

TEST_F(DisplayWindowTest, PresentationsTake565PixelsOr555OnTheTestSwitch) {
  struct FormatCase {
    bool rgb555;
    bool windowed;
    PixelMasks masks;
  };
  // 0xF800, 0x07E0 and 0x001F are 5, 6 and 5 bits; 0x7C00, 0x03E0 and 0x001F are 5 bits each with
  // the top bit unused. The second case also opens the window with windowed false.
  for (const FormatCase& c :
       {FormatCase{false, true, {0xF800, 0x07E0, 0x001F}}, FormatCase{true, false, {0x7C00, 0x03E0, 0x001F}}}) {
    setRgb555Presentation(c.rgb555);
    DisplayWindow window;
    ASSERT_TRUE(window.open("Vostrel", 640, 480, c.windowed));
    ASSERT_TRUE(window.createPresentation(640, 480));
    const PixelMasks masks = window.pixelMasks();
    EXPECT_EQ(masks.red, c.masks.red);
    EXPECT_EQ(masks.green, c.masks.green);
    EXPECT_EQ(masks.blue, c.masks.blue);
  }
}

TEST_F(DisplayWindowTest, PresentsAFrameOfItsOwnSizeOnly) {
  DisplayWindow window;
  ASSERT_TRUE(window.open("Vostrel", 1024, 768, true));
  ASSERT_TRUE(window.createPresentation(1024, 768));
  std::vector<uint16_t> pixels(1024 * 768, 0xF81F);
  // The last field is the row length in bytes: 1024 pixels of 2 bytes make 2048.
  const FrameView frame{pixels.data(), 1024, 768, 2048};
  EXPECT_TRUE(window.present(frame, {0, 0, 1024, 768}));
  // A changed area reaching past the edges is cut to the frame.
  EXPECT_TRUE(window.present(frame, {-10, -10, 50, 2000}));
  // Column 2000 lies past the last one, 1023, so nothing is left after the cut; that still counts
  // as success.
  EXPECT_TRUE(window.present(frame, {2000, 0, 5, 5}));
  // The smaller view lies inside the same buffer, so only its size, which is not the
  // presentation's, can make the call fail.
  const FrameView smaller{pixels.data(), 800, 600, 1600};
  EXPECT_FALSE(window.present(smaller, {0, 0, 800, 600}));

  window.releasePresentation();
  // The window itself is still open here; without a presentation it takes no frame and its masks
  // read as zero.
  EXPECT_FALSE(window.present(frame, {0, 0, 1024, 768}));
  EXPECT_EQ(window.pixelMasks().red, 0u);
}

TEST_F(DisplayWindowTest, AWindowMovesAndResizesItsClientArea) {
  DisplayWindow window;
  // There is no window yet for a presentation to belong to.
  EXPECT_FALSE(window.createPresentation(640, 480));
  ASSERT_TRUE(window.open("Vostrel", 640, 480, true));
  window.moveClientTo({30, 40});
  const ScreenPoint origin = window.clientOrigin();
  EXPECT_EQ(origin.x, 30);
  EXPECT_EQ(origin.y, 40);
  window.setClientSize(800, 600);
  ASSERT_TRUE(window.createPresentation(800, 600));
  std::vector<uint16_t> pixels(800 * 600, 0);
  EXPECT_TRUE(window.present({pixels.data(), 800, 600, 1600}, {0, 0, 800, 600}));
  window.minimise();
}

TEST_F(DisplayWindowTest, TheDesktopOffersItsModesAtSixteenBits) {
  EXPECT_GE(desktopBitsPerPixel(), 15);
  const std::vector<DisplayMode> modes = listDisplayModes(0);
  ASSERT_FALSE(modes.empty());
  for (const DisplayMode& mode : modes) {
    EXPECT_GT(mode.width, 0);
    EXPECT_GT(mode.height, 0);
    // The modes are listed at 16 bits even where the desktop itself reports another depth.
    EXPECT_EQ(mode.bitsPerPixel, 16);
  }
}

TEST_F(DisplayWindowTest, APresentedFrameReadsBackFromTheRenderer) {
  DisplayWindow window;
  std::vector<uint32_t> shown;
  int32_t width = 0;
  int32_t height = 0;
  ASSERT_TRUE(window.open("Vostrel", 320, 200, true));
  EXPECT_FALSE(window.readPixels(shown, width, height));
  ASSERT_TRUE(window.createPresentation(320, 200));
  std::vector<uint16_t> pixels(320 * 200, 0xF800);
  // Index 321 is 1 x 320 + 1, the pixel at (1, 1), so a wrong row length or offset would show the
  // blue elsewhere.
  pixels[321] = 0x001F;
  ASSERT_TRUE(window.present({pixels.data(), 320, 200, 640}, {0, 0, 320, 200}));
  ASSERT_TRUE(window.readPixels(shown, width, height));
  ASSERT_EQ(width, 320);
  ASSERT_EQ(height, 200);
  // The top byte is masked off, as it holds no colour. The 5 bits of full red must widen to 0xFF,
  // not stop at 0xF8.
  EXPECT_EQ(shown[0] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shown[321] & 0xFFFFFF, 0x0000FFu);
}

// After a 1280 x 1024 picture, or with that size told as the layout chosen, a
// 1024 x 768 one in the same 1280 x 1024 window stands at its own size,
// centred in black (128 pixels each side), as the larger layout's 1024 x 768
// screens do; the first picture a window shows, and a larger one later, fill
// it as they can.
TEST_F(DisplayWindowTest, ASmallerPictureThanBeforeStandsCentredInBlackAtItsOwnSize) {
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> pictures;  // presented in turn; the last is looked at
    int32_t shownLeft;  // where its first column lands
    int32_t shownTop;
    int32_t shownWidth;           // and how wide it is shown
    bool largerExpected = false;  // the chosen layout's 1280 x 1024 told first
  };
  // At its own size the smaller picture starts at (1280 - 1024) / 2 = 128 and (1024 - 768) / 2 =
  // 128. Filling the window, it is scaled by 5 / 4 to 1280 x 960 and starts at row 32, so the 40
  // given for that case is a row inside the picture, not its edge.
  const std::vector<Case> cases = {
      {"smaller after larger", {{1280, 1024}, {1024, 768}}, 128, 128, 1024, false},
      {"larger after smaller", {{1024, 768}, {1280, 1024}}, 0, 0, 1280, false},
      {"first, smaller than the window", {{1024, 768}}, 0, 40, 1280, false},
      {"first, smaller than the layout chosen", {{1024, 768}}, 128, 128, 1024, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new window for each case, because the layout depends on the pictures the window has shown
    // before.
    DisplayWindow window;
    ASSERT_TRUE(window.open("Vostrel", 1280, 1024, true));
    std::vector<uint16_t> pixels;
    for (const auto& [w, h] : c.pictures) {
      ASSERT_TRUE(window.createPresentation(w, h));
      // As the program tells it once it shows its first picture.
      if (c.largerExpected) window.expectPictureSize(1280, 1024);
      // The earlier, larger picture is red too, so black around the last one proves that the old
      // picture was cleared away.
      pixels.assign(static_cast<size_t>(w * h), 0xF800);
      ASSERT_TRUE(window.present({pixels.data(), w, h, w * 2}, {0, 0, w, h}));
    }
    std::vector<uint32_t> shown;
    int32_t width = 0;
    int32_t height = 0;
    ASSERT_TRUE(window.readPixels(shown, width, height));
    ASSERT_EQ(width, 1280);
    const auto at = [&](int32_t x, int32_t y) { return shown[static_cast<size_t>(y * width + x)] & 0xFFFFFF; };
    const int32_t middleY = c.shownTop + 10;
    EXPECT_EQ(at(c.shownLeft + 1, middleY), 0xFF0000u);
    // The last column is left + width - 1; this looks one column further in, as the check above
    // does on the left.
    EXPECT_EQ(at(c.shownLeft + c.shownWidth - 2, middleY), 0xFF0000u);
    // The black around a picture at its own size (a scaled one's edges blur).
    if (c.shownLeft > 0) {
      EXPECT_EQ(at(c.shownLeft - 1, middleY), 0u);
      EXPECT_EQ(at(c.shownLeft + c.shownWidth, middleY), 0u);
      EXPECT_EQ(at(c.shownLeft + 10, c.shownTop - 1), 0u);
    }
  }
}

TEST_F(DisplayWindowTest, ThePointerIsWhereItWasLastPut) {
  DisplayWindow window;
  ScreenPoint pointer;
  EXPECT_FALSE(window.pointerPosition(pointer));
  ASSERT_TRUE(window.open("Vostrel", 640, 480, true));
  ASSERT_TRUE(window.createPresentation(640, 480));
  const ScreenPoint origin = window.clientOrigin();
  // The pointer is put in screen coordinates, hence the client origin added to the place in the
  // window.
  window.movePointerTo({origin.x + 100, origin.y + 50});
  // The result is left unchecked, since the dummy driver puts no pointer over a window; the place
  // last put must hold either way.
  window.samplePointer();
  ASSERT_TRUE(window.pointerPosition(pointer));
  EXPECT_EQ(pointer.x, origin.x + 100);
  EXPECT_EQ(pointer.y, origin.y + 50);
  window.showSystemPointer(false);
  window.showSystemPointer(true);
}

TEST_F(DisplayWindowTest, AStagedChangeReplacesOnlyItsOwnAreaOfWhatIsShown) {
  DisplayWindow window;
  ASSERT_TRUE(window.open("Vostrel", 320, 200, true));
  ASSERT_TRUE(window.createPresentation(320, 200));
  std::vector<uint16_t> pixels(320 * 200, 0xF800);
  ASSERT_TRUE(window.present({pixels.data(), 320, 200, 640}, {0, 0, 320, 200}));
  // The whole buffer turns blue, but only 3 x 2 pixels are staged, so blue anywhere else would
  // mean that too much was copied.
  std::fill(pixels.begin(), pixels.end(), 0x001F);
  StagedFrame staged;
  stageFrameChange({pixels.data(), 320, 200, 640}, {10, 20, 3, 2}, staged);
  ASSERT_TRUE(window.show(staged));
  std::vector<uint32_t> shown;
  int32_t width = 0;
  int32_t height = 0;
  ASSERT_TRUE(window.readPixels(shown, width, height));
  ASSERT_EQ(width, 320);
  // Looks at the changed columns 10-12 and rows 20-21 with two unchanged pixels around them on
  // each side.
  for (int32_t y = 18; y < 24; ++y) {
    for (int32_t x = 8; x < 15; ++x) {
      const bool changed = x >= 10 && x < 13 && y >= 20 && y < 22;
      EXPECT_EQ(shown[static_cast<size_t>(y * 320 + x)] & 0xFFFFFF, changed ? 0x0000FFu : 0xFF0000u) << x << ", " << y;
    }
  }

  StagedFrame otherSize;
  // The 5 x 5 area would fit the window's picture; it is the frame size kept in the staged change,
  // 160 x 100, that makes show refuse it.
  stageFrameChange({pixels.data(), 160, 100, 640}, {0, 0, 5, 5}, otherSize);
  EXPECT_FALSE(window.show(otherSize));
}

}  // namespace
