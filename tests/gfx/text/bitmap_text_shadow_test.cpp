#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "gfx/system/graphics_system.h"
#include "gfx/text/text_alignment.h"
#include "platform/display/display_window.h"
#include "support/graphics/font_fixtures.h"

using namespace vostrel;
using namespace vostrel::test;

namespace bitmap_text_shadow_test {

namespace {

constexpr uint16_t kColour = 0x1234;
constexpr uint16_t kSecondColour = 0x4321;
constexpr uint16_t kGround = 0x2108;

// '!' in font 3 is one column of 9 rows: black at the top, white below. The
// black row is not checked: loaded black is 0x8000 on a 5-5-5 display.
constexpr int32_t kFont = 3;
constexpr int32_t kGlyphRows = 9;
constexpr int32_t kTextX = 10;
constexpr int32_t kTextY = 20;
constexpr int32_t kShadowX = kTextX + 2;
constexpr int32_t kShadowY = kTextY + 2;

// A destination pixel under the shadow and what it becomes in each format:
// every 5-bit component halved, the key of that format black.
struct ShadeCase {
  uint16_t under;
  uint16_t in565;
  uint16_t in555;
};

// One row of the shadow column each.
constexpr ShadeCase kShadeCases[kGlyphRows] = {
    {0xFFFF, 0x7BCF, 0x3DEF},  // white; 5-6-5's lowest green bit is lost
    {0xF81F, 0x0000, 0x3C0F},  // the 5-6-5 key
    {0xFC1F, 0x7A0F, 0x0000},  // the 5-5-5 key, bit 15 set
    {0x03E0, 0x01C0, 0x01E0},  // 5-5-5 green 31
    {0x0842, 0x0001, 0x0421},  // 5-5-5 components of 2
    {0x5294, 0x294A, 0x294A},  // components that halve alike in both
    {0x8421, 0x4200, 0x0000},  // bit 15 and 5-5-5 components of 1
    {0x001F, 0x000F, 0x000F},  // blue 31
    {0x7C00, 0x3A00, 0x3C00},  // 5-5-5 red 31
};

class BitmapTextShadowTest : public TextGraphicsTest, public testing::WithParamInterface<bool> {
protected:
  void SetUp() override {
    platform::setRgb555Presentation(GetParam());
    ASSERT_TRUE(startWithText());
    ASSERT_EQ(graphics_.qvgsIsRgb555(), GetParam());
    fillPicture(kTextWorkPicture, kGround);
  }

  uint16_t& workPixel(int32_t x, int32_t y) {
    PictureSurface& work = *graphics_.qvgsGetPictureSurface(kTextWorkPicture);
    return work.pixels[static_cast<size_t>(y * kTextWorkWidth + x)];
  }

  bool drawWithShadow(const char* text) {
    graphics_.qvgsLockDisplay(true);
    const bool drawn = graphics_.qvgsDrawBitmapText(kFontPicture, kTextWorkPicture, text, kTextX, kTextY, kColour,
                                                    kSecondColour, kFont, true, kBitmapAlignLeft, kNoBackground);
    graphics_.qvgsLockDisplay(false);
    return drawn;
  }
};

TEST_P(BitmapTextShadowTest, TheShadowHalvesEachComponentOfTheDisplayFormatAndBlackensItsKey) {
  for (int32_t row = 0; row < kGlyphRows; ++row) workPixel(kShadowX, kShadowY + row) = kShadeCases[row].under;
  ASSERT_TRUE(drawWithShadow("!"));
  for (int32_t row = 0; row < kGlyphRows; ++row) {
    const ShadeCase& c = kShadeCases[row];
    EXPECT_EQ(workPixel(kShadowX, kShadowY + row), GetParam() ? c.in555 : c.in565)
        << std::hex << "under 0x" << c.under;
    // The shadow is as wide as the glyph.
    EXPECT_EQ(workPixel(kShadowX - 1, kShadowY + row), kGround) << row;
    EXPECT_EQ(workPixel(kShadowX + 1, kShadowY + row), kGround) << row;
  }
  EXPECT_EQ(workPixel(kShadowX, kShadowY - 1), kGround);
  EXPECT_EQ(workPixel(kShadowX, kShadowY + kGlyphRows), kGround);
  // The glyph's white rows take the caller's colour as it is, in either format.
  for (int32_t row = 1; row < kGlyphRows; ++row) EXPECT_EQ(workPixel(kTextX, kTextY + row), kColour) << row;
}

TEST_P(BitmapTextShadowTest, GlyphsGoDownOverTheWholeShadowAndKeyPixelsCastNone) {
  // The third '!' stands where the first one's shadow falls; the '"' between
  // them is one key column and darkens nothing.
  ASSERT_TRUE(drawWithShadow("!\"!"));
  const uint16_t shadedGround = 0x1084;  // 0x2108 halved, alike in both formats
  for (int32_t row = 0; row < kGlyphRows; ++row) {
    if (row > 0) {
      EXPECT_EQ(workPixel(kTextX + 2, kTextY + row), kColour) << row;
    }
    EXPECT_EQ(workPixel(kShadowX + 1, kShadowY + row), kGround) << row;
    EXPECT_EQ(workPixel(kShadowX + 2, kShadowY + row), shadedGround) << row;
  }
  EXPECT_EQ(workPixel(kShadowX, kTextY + kGlyphRows), shadedGround);
  EXPECT_EQ(workPixel(kShadowX, kTextY + kGlyphRows + 1), shadedGround);
}

INSTANTIATE_TEST_SUITE_P(Formats, BitmapTextShadowTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Rgb555" : "Rgb565"; });

}  // namespace

}  // namespace bitmap_text_shadow_test
