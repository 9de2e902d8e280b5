#include <gtest/gtest.h>

#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/drawing/drawing_fixture.h"
#include "gfx/system/graphics_system.h"

using namespace vostrel;
using vostrel::test::DrawingTest;

namespace blend_blit_test {

namespace {

constexpr int32_t kSource = 1;
constexpr int32_t kDestination = 2;

class BlendBlitTest : public DrawingTest {
protected:
  void SetUp() override { ASSERT_TRUE(startBlank({{8, 4}, {8, 4}})); }

  // Blends one source pixel over one destination pixel.
  uint16_t blend(uint16_t source, uint16_t destination, int32_t level, uint8_t keyed = 0) {
    setPixel(kSource, 0, 0, source);
    setPixel(kDestination, 0, 0, destination);
    EXPECT_TRUE(graphics_.qvgsBlendBlit(kSource, 0, 0, 1, 1, kDestination, 0, 0, keyed, level));
    return pixelAt(kDestination, 0, 0);
  }
};

TEST_F(BlendBlitTest, LevelEightAveragesDroppingTheFraction) {
  EXPECT_EQ(blend(0xF800, 0x001F, 8), 0x780F);
  // Red 31 over 2: (31 + 2) / 2 drops the half.
  EXPECT_EQ(blend(0xF800, 0x1000, 8), 0x8000);
}

TEST_F(BlendBlitTest, EveryLevelWeighsSourceAndDestinationInSixteenths) {
  // Red 31 over red 0, blue 0 over blue 31.
  for (int32_t level = 1; level <= 14; ++level) {
    const uint16_t red = static_cast<uint16_t>((16 - level) * 31 / 16);
    const uint16_t blue = static_cast<uint16_t>(level * 31 / 16);
    EXPECT_EQ(blend(0xF800, 0x001F, level), packRgb565(red, 0, blue)) << level;
  }
}

TEST_F(BlendBlitTest, LevelsOutsideTheTableKeepTheDestination) {
  // 0x0821 has the lowest green bit set; a level that mixes nothing in still
  // rewrites it from its five-bit components.
  EXPECT_EQ(blend(0xF800, 0x0821, 15), 0x0821);
  EXPECT_EQ(blend(0xF800, 0x0821, 16), 0x0801);
  EXPECT_EQ(blend(0xF800, 0x0821, -1), 0x0801);
  EXPECT_EQ(blend(0xF800, 0x0821, 0), 0xF800);
}

TEST_F(BlendBlitTest, MixedPixelsHaveTheLowestGreenBitClear) {
  for (const uint16_t source : {uint16_t{0x07E0}, uint16_t{0x0020}, uint16_t{0xFFFF}}) {
    for (int32_t level = 1; level <= 14; ++level) EXPECT_EQ(blend(source, 0x07E0, level) & 0x0020, 0) << level;
  }
}

TEST_F(BlendBlitTest, KeyedBlendLeavesKeyPixelsOfEitherPicture) {
  EXPECT_EQ(blend(colourKeyPixel, 0x1234, 8, 1), 0x1234);
  EXPECT_EQ(blend(0xF800, colourKeyPixel, 8, 1), colourKeyPixel);
  EXPECT_NE(blend(0xF800, colourKeyPixel, 8, 0), colourKeyPixel);
}

TEST_F(BlendBlitTest, WorksWithinOnePictureAndClipsIntoPictureZero) {
  fillWith(kBackBufferPicture, 0x001F);
  setPixel(kBackBufferPicture, 0, 0, 0xF800);
  ASSERT_TRUE(graphics_.qvgsBlendBlit(kBackBufferPicture, 0, 0, 1, 1, kBackBufferPicture, 1, 0, 0, 8));
  EXPECT_EQ(pixelAt(kBackBufferPicture, 1, 0), 0x780F);
  // Hanging off the screen's right edge: only the column on the screen mixes.
  fillPattern(kSource, 5);
  ASSERT_TRUE(graphics_.qvgsBlendBlit(kSource, 0, 0, 8, 1, kBackBufferPicture, 1023, 5, 0, 4));
  EXPECT_NE(pixelAt(kBackBufferPicture, 1023, 5), 0x001F);
  EXPECT_EQ(pixelAt(kBackBufferPicture, 1022, 5), 0x001F);
}

class BlendBlit555Test : public BlendBlitTest {
protected:
  void SetUp() override {
    platform::setRgb555Presentation(true);
    BlendBlitTest::SetUp();
  }
};

TEST_F(BlendBlit555Test, MixesTheSameComponents) {
  ASSERT_TRUE(graphics_.qvgsIsRgb555());
  // Red 31 (bit 15 set as the 5-5-5 packer leaves it) over blue 31.
  EXPECT_EQ(blend(0xFC00, 0x001F, 8), 0x3C0F);
}

}  // namespace

}  // namespace blend_blit_test
