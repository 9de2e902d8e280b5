/*
 * Draws frames, bevels, fills and gradients and checks the pixels, the pen colour left behind and
 * the errors reported. Two ways of treating the edges are told apart: shapes drawn with the pen
 * are cut to the clip rectangle, the screen or the picture, while the explicit fill refuses a
 * rectangle that leaves the picture. The small work picture can be read back as rows of
 * characters; the wide one exists to reach past the width of the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/drawing/drawing_fixture.h"
#include "gfx/system/graphics_system.h"

using namespace vostrel;
using vostrel::test::DrawingTest;

namespace rect_drawing_test {

namespace {

constexpr int32_t kWork = 1;  // 20 x 12
constexpr int32_t kWide = 2;  // 1100 x 4, wider than the screen
constexpr uint16_t kGround = 0x1234;
constexpr uint16_t kWhite = 0xFFFF;

class RectDrawingTest : public DrawingTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(startBlank({{20, 12}, {1100, 4}}));
    fillWith(kWork, kGround);
    fillWith(kWide, kGround);
  }

  // The work picture as rows of characters: '.' ground, '#' the pen, '1' and
  // '2' for two other colours.
  std::vector<std::string> picture(uint16_t first = 0, uint16_t second = 0) {
    std::vector<std::string> rows;
    for (int32_t y = 0; y < 12; ++y) {
      std::string row;
      for (int32_t x = 0; x < 20; ++x) {
        const uint16_t pixel = pixelAt(kWork, x, y);
        // The ground is tested first, and '#' means any remaining colour, not just the pen. With
        // the default arguments a pixel of 0 shows as '1'.
        row += pixel == kGround ? '.' : pixel == first ? '1' : pixel == second ? '2' : '#';
      }
      rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(RectDrawingTest, FramesAndBevels) {
  graphics_.qvgsSetPenColor(0xFFFFFF);
  ASSERT_TRUE(graphics_.qvgsFrameRect(kWork, 1, 1, 1, 1));
  ASSERT_TRUE(graphics_.qvgsFrameRectRgb(kWork, 3, 1, 4, 3, 255, 255, 255));
  // The first colour draws the top and left edges, the second the right and bottom ones, which
  // also own the top right and bottom left corners.
  ASSERT_TRUE(graphics_.qvgsBevelRect(kWork, 9, 1, 5, 4, 255, 0, 0, 0, 0, 255));
  EXPECT_EQ(graphics_.getDrawingState().penColour, 0x001F) << "the pen is left at colour 2";
  // The frame hangs off the right edge: each edge clips itself.
  ASSERT_TRUE(graphics_.qvgsFrameRectColor(kWork, 16, 7, 8, 3, 0xFFFFFF));
  const std::vector<std::string> want = {
      "....................",  //
      ".#.####..11112......",  //
      "...#..#..1...2......",  //
      "...####..1...2......",  //
      ".........22222......",  //
      "....................",  //
      "....................",  //
      "................####",  //
      "................#...",  //
      "................####",  //
      "....................",  //
      "....................",  //
  };
  EXPECT_EQ(picture(0xF800, 0x001F), want);
}

TEST_F(RectDrawingTest, PenFillsClipLikeTheirPicture) {
  graphics_.qvgsSetPenRgb(255, 255, 255);
  // The fill covers columns 1000 to 1099, of which 76 lie past the 1024 columns of the screen.
  ASSERT_TRUE(graphics_.qvgsFillRectPen(kWide, 1000, 0, 100, 2));
  EXPECT_EQ(pixelAt(kWide, 1099, 1), kWhite) << "a work picture without clip rectangle is not clipped";
  fillWith(kWide, kGround);
  graphics_.qvgsSetClipRect(0, 0, 5000, 5000);
  ASSERT_TRUE(graphics_.qvgsFillRectRgb(kWide, 1000, 0, 100, 2, 255, 255, 255));
  graphics_.qvgsSetClipRect(0, 0, 0, 0);
  EXPECT_EQ(pixelAt(kWide, 1023, 1), kWhite);
  EXPECT_EQ(pixelAt(kWide, 1024, 1), kGround) << "with a clip rectangle the screen bounds every picture";
  EXPECT_EQ(pixelAt(kWide, 1023, 2), kGround);
  ASSERT_TRUE(graphics_.qvgsFillRectPen(kWork, 18, 10, 5, 5));
  EXPECT_EQ(pixelAt(kWork, 19, 11), kWhite) << "cut to the picture";
  ASSERT_TRUE(graphics_.qvgsFillRectPen(kWork, 0, 0, 0, 5));
  EXPECT_EQ(pixelAt(kWork, 0, 0), kGround);
}

TEST_F(RectDrawingTest, GradientRowsStepFromTheFirstColourTowardTheSecond) {
  ASSERT_TRUE(graphics_.qvgsGradientRect(kWork, 2, 3, 5, 4, 0, 0, 0, 255, 255, 255));
  // Row k lies k quarters of the way to the second colour, rounded down: 255 x 1 / 4 = 63, which
  // packs as 7, 15 and 7 into 0x39E7. The last row stops at 191, so the second colour itself is
  // never drawn.
  const std::vector<uint16_t> rows = {0x0000, 0x39E7, 0x7BEF, 0xBDF7};
  for (int32_t k = 0; k < 4; ++k) {
    EXPECT_EQ(pixelAt(kWork, 2, 3 + k), rows[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(pixelAt(kWork, 6, 3 + k), rows[static_cast<size_t>(k)]) << k;
  }
  EXPECT_EQ(pixelAt(kWork, 7, 3), kGround);
  EXPECT_EQ(pixelAt(kWork, 2, 7), kGround);
  // Each row is drawn with the pen, which therefore keeps the colour of the last one.
  EXPECT_EQ(graphics_.getDrawingState().penColour, 0xBDF7);
  // Clipped at the top, the remaining rows keep their colours.
  fillWith(kWork, kGround);
  graphics_.qvgsSetClipRect(0, 5, 20, 20);
  ASSERT_TRUE(graphics_.qvgsGradientRect(kWork, 2, 3, 5, 4, 0, 0, 0, 255, 255, 255));
  graphics_.qvgsSetClipRect(0, 0, 0, 0);
  // Rows 3 and 4 are cut away, and row 5 still takes step 2 of 4 instead of starting again from
  // black.
  EXPECT_EQ(pixelAt(kWork, 2, 4), kGround);
  EXPECT_EQ(pixelAt(kWork, 2, 5), 0x7BEF);
  EXPECT_EQ(pixelAt(kWork, 2, 6), 0xBDF7);
}

TEST_F(RectDrawingTest, SplitGradientRunsTwoHalves) {
  // Five rows split into 2 and 3. Red first steps by 255 / 2 = 127, then green and blue step by
  // 255 / 3 = 85, and the second part starts on the middle colour itself.
  ASSERT_TRUE(graphics_.qvgsGradientRectSplit(kWork, 0, 0, 2, 5, 0, 0, 0, 255, 0, 0, 255, 255, 255));
  // Two rows from black toward red, then three from red toward white.
  const std::vector<uint16_t> rows = {packColour565(0, 0, 0), packColour565(127, 0, 0), packColour565(255, 0, 0),
                                      packColour565(255, 85, 85), packColour565(255, 170, 170)};
  for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(pixelAt(kWork, 1, k), rows[static_cast<size_t>(k)]) << k;
}

TEST_F(RectDrawingTest, ExplicitFillsAndTheirThreeEighthsBlend) {
  fillWith(kWork, 0x0000);
  ASSERT_TRUE(graphics_.qvgsFillRect(kWork, kWhite, 2, 2, 3, 2, 1));
  EXPECT_EQ(pixelAt(kWork, 2, 2), 0x5ACB);  // 3 x 31 / 8 = 11 each
  EXPECT_EQ(pixelAt(kWork, 5, 2), 0x0000);
  ASSERT_TRUE(graphics_.qvgsFillRect(kWork, 0x4321, 0, 0, 1, 1, 0));
  EXPECT_EQ(pixelAt(kWork, 0, 0), 0x4321);
  const auto before = snapshot();
  ASSERT_TRUE(graphics_.qvgsFillRect(kWork, kWhite, -1, 0, 0, 0, 1));
  EXPECT_EQ(snapshot(), before) << "the whole-picture form does not blend";
  // A width of -1 selects the whole picture, as an x of -1 does, so the position 5, 5 has no
  // effect.
  ASSERT_TRUE(graphics_.qvgsFillRect(kWork, 0x0042, 5, 5, -1, 0, 0));
  EXPECT_EQ(pixels(kWork), PixelBuffer(20 * 12, 0x0042));
  // Not clipped: a rectangle off the picture is refused.
  EXPECT_FALSE(graphics_.qvgsFillRect(kWork, kWhite, 18, 0, 3, 1, 0));
  EXPECT_EQ(graphics_.qvgsGetLastError(), 5024u);
  EXPECT_EQ(pixels(kWork), PixelBuffer(20 * 12, 0x0042));
}

// Runs on the base fixture, without the blank pictures of the other tests, since picture 1 here
// names a file that cannot be loaded. Each primitive must report the same error, also after
// earlier ones have failed.
TEST_F(DrawingTest, PrimitivesReportPicturesThatCannotLoad) {
  ASSERT_TRUE(start({kit::pictureEntry(test::kPictureArchive, "Missing.bmp")}));
  for (const auto& draw : std::vector<bool (*)(GraphicsSystem&)>{
           [](GraphicsSystem& g) { return g.qvgsFillRectPen(1, 0, 0, 2, 2); },
           [](GraphicsSystem& g) { return g.qvgsSetPixel(1, 0, 0); },
           [](GraphicsSystem& g) { return g.qvgsDrawLine(1, 0, 0, 5, 3); },
           [](GraphicsSystem& g) { return g.qvgsGradientRect(1, 0, 0, 2, 2, 0, 0, 0, 9, 9, 9); },
       }) {
    EXPECT_FALSE(draw(graphics_));
    EXPECT_EQ(graphics_.qvgsGetLastError(), 5021u);
    EXPECT_EQ(graphics_.qvgsGetErrorDetail(), 1);
  }
}

}  // namespace

}  // namespace rect_drawing_test
