/*
 * Draws pictures made of palette indices and checks which colour each index ends up with. The
 * fixture encodes two such pictures with palettes whose colours reveal their own set, shade and
 * index, then registers them beside two blank ones. A draw picks a palette by set and shade, and a
 * ramp may replace the colours of a range of indices; expectDrawn works out the same choice and
 * compares it with the destination. The tests without the fixture check the ramp arithmetic on its
 * own.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/drawing/colour_ramps.h"
#include "gfx/drawing/drawing_fixture.h"
#include "gfx/system/graphics_system.h"
#include "kit/picture_files.h"

using namespace vostrel;
using vostrel::test::DrawingTest;

namespace eight_bit_drawing_test {

namespace {

constexpr int32_t kDestination = 1;  // a blank 20 x 10 picture
constexpr int32_t kEightBit = 2;     // 6 x 4, recolourable indices 5 to 8
constexpr int32_t kBitmapSource = 3;
constexpr int32_t kWideRange = 4;
constexpr uint16_t kGround = 0x1234;
constexpr int32_t kWidth = 6;
constexpr int32_t kHeight = 4;

uint16_t paletteColour(int32_t set, int32_t shade, int32_t index) {
  // The three values use separate bits, so a colour from the wrong table cannot match: set 3,
  // shade 7, index 5 gives 0x7C05. Bits 8 and 9 stay clear for indices up to 255, while kGround
  // has bit 9 set and so never equals a palette colour.
  return static_cast<uint16_t>(set << 13 | shade << 10 | index);
}

// The 24 pixels run through indices 0 to 11 twice, so index 0 appears at (0, 0) and (0, 2), and
// the recolourable indices have neighbours on both sides.
int32_t indexAt(int32_t x, int32_t y) { return (x + y * kWidth) % 12; }

// Indices 3 and 30 with the recolourable range 3 to 200.
std::string wideRangeEntry() {
  kit::EightBitImage image;
  image.width = 2;
  image.height = 1;
  // Each colour is its own position in the palettes, set x 2048 + shade x 256 + index, which lets
  // a test compute the expected value directly.
  for (int32_t colour = 0; colour < 4 * 8 * 256; ++colour) image.palettes.push_back(static_cast<uint16_t>(colour));
  image.indices = {3, 30};
  std::string bytes = kit::encodeEightBitPicture(image);
  // The range is patched into the encoded bytes, so this has to come after the encoding.
  bytes[14] = 3;
  bytes[16] = static_cast<char>(200);
  return bytes;
}

std::string eightBitEntry() {
  kit::EightBitImage image;
  image.width = kWidth;
  image.height = kHeight;
  for (int32_t set = 0; set < 4; ++set) {
    for (int32_t shade = 0; shade < 8; ++shade) {
      for (int32_t index = 0; index < 256; ++index) image.palettes.push_back(paletteColour(set, shade, index));
    }
  }
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) image.indices.push_back(static_cast<uint8_t>(indexAt(x, y)));
  }
  std::string bytes = kit::encodeEightBitPicture(image);
  bytes[14] = 5;  // first recolourable index
  bytes[16] = 8;  // last
  return bytes;
}

class EightBitDrawingTest : public DrawingTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(start({test::blankPicture(20, 10), kit::pictureEntry(test::kPictureArchive, "Map.qlb"),
                       test::blankPicture(4, 4), kit::pictureEntry(test::kPictureArchive, "Wide.qlb")},
                      {{"Map.qlb", eightBitEntry()}, {"Wide.qlb", wideRangeEntry()}}));
    // Only the destination is loaded here. The 8-bit pictures are loaded by the draw calls
    // themselves, and the blank 4 x 4 one stays unloaded unless a test asks for it.
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(kDestination));
    fillWith(kDestination, kGround);
  }

  // The destination's pixels at (2, 3) after drawing the whole picture there.
  void expectDrawn(const std::string& what, int32_t set, int32_t shade, int32_t ramp, bool keyed) {
    for (int32_t y = 0; y < kHeight; ++y) {
      for (int32_t x = 0; x < kWidth; ++x) {
        const int32_t index = indexAt(x, y);
        uint16_t want = paletteColour(set, shade, index);
        // A ramp of -1 means none. Otherwise the step counts from the first recolourable index, so
        // index 7 takes step 2, and the palette set no longer matters for that pixel.
        if (ramp >= 0 && index >= 5 && index <= 8) {
          want =
              graphics_.getDrawingState()
                  .colourRamps[static_cast<size_t>(ramp)][static_cast<size_t>(shade)][static_cast<size_t>(index - 5)];
        }
        if (keyed && index == 0) want = kGround;
        ASSERT_EQ(pixelAt(kDestination, 2 + x, 3 + y), want) << what << " at " << x << "," << y;
      }
    }
  }
};

TEST_F(EightBitDrawingTest, BlitsDrawThroughPaletteZeroShadeFourWithIndexZeroTransparent) {
  ASSERT_TRUE(graphics_.qvgsBlit(kEightBit, 0, 0, kWidth, kHeight, kDestination, 2, 3));
  expectDrawn("qvgsBlit", 0, 4, -1, true);
  fillWith(kDestination, kGround);
  ASSERT_TRUE(graphics_.qvgsTrans(kEightBit, 0, 0, kWidth, kHeight, kDestination, 2, 3));
  expectDrawn("qvgsTrans", 0, 4, -1, true);
  fillWith(kDestination, kGround);
  // The blend loads nothing itself and relies on the earlier blit having loaded the picture.
  // Neither its level 6 nor its key argument 0 changes the outcome for an 8-bit source.
  ASSERT_TRUE(graphics_.qvgsBlendBlit(kEightBit, 0, 0, kWidth, kHeight, kDestination, 2, 3, 0, 6));
  expectDrawn("qvgsBlendBlit", 0, 4, -1, true);
}

TEST_F(EightBitDrawingTest, PaletteSetShadeAndRampChooseTheColours) {
  struct DrawCase {
    int32_t set;
    int32_t shade;
    int32_t ramp;
    bool keyed;
  };
  // Ramp 0 is a real ramp, not a way to ask for none, and 11 is the last. The two cases without a
  // key expect index 0 to be painted like the other indices.
  const std::vector<DrawCase> cases = {{1, 2, -1, false}, {3, 7, 3, false}, {2, 0, 11, true}, {0, 4, 0, true}};
  for (const DrawCase& c : cases) {
    fillWith(kDestination, kGround);
    ASSERT_TRUE(graphics_.qvgsDraw8BitPicture(kEightBit, 0, 0, kWidth, kHeight, kDestination, 2, 3, c.shade, c.ramp,
                                              c.set, c.keyed ? 1 : 0));
    expectDrawn("set " + std::to_string(c.set) + " ramp " + std::to_string(c.ramp), c.set, c.shade, c.ramp, c.keyed);
  }
}

TEST_F(EightBitDrawingTest, TheRampRecoloursAtMostSixteenIndices) {
  ASSERT_TRUE(graphics_.qvgsDraw8BitPicture(kWideRange, 0, 0, 2, 1, kDestination, 0, 0, 4, 6, 0, 1));
  EXPECT_EQ(pixelAt(kDestination, 0, 0), graphics_.getDrawingState().colourRamps[6][4][0]);
  // Index 30 is inside the range 3 to 200 but 27 steps from its start, and a ramp has steps 0 to
  // 15 only. The palette colour of set 0, shade 4 is then 1054.
  EXPECT_EQ(pixelAt(kDestination, 1, 0), 4 * 256 + 30) << "past the ramp's end the palette holds";
}

TEST_F(EightBitDrawingTest, ChoicesOutsideTheTablesDrawNothing) {
  const auto before = snapshot();
  // Each entry has one value just outside its range and the others valid. For the ramp the lowest
  // refused value is -2, because -1 is allowed.
  for (const auto& [shade, ramp, set] : {std::tuple{8, -1, 0}, std::tuple{-1, -1, 0}, std::tuple{4, 12, 0},
                                         std::tuple{4, -2, 0}, std::tuple{4, -1, 4}, std::tuple{4, -1, -1}}) {
    EXPECT_FALSE(
        graphics_.qvgsDraw8BitPicture(kEightBit, 0, 0, kWidth, kHeight, kDestination, 0, 0, shade, ramp, set, 1));
    EXPECT_EQ(graphics_.qvgsGetLastError(), 5024u);
  }
  EXPECT_EQ(snapshot(), before);
}

TEST_F(EightBitDrawingTest, ASurfaceSourceGoesToTheKeyedCopy) {
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(kBitmapSource));
  fillWith(kBitmapSource, 0x0F0F);
  // In this source transparency comes from the key colour in the pixel, not from index 0.
  setPixel(kBitmapSource, 1, 1, colourKeyPixel);
  ASSERT_TRUE(graphics_.qvgsDraw8BitPicture(kBitmapSource, 0, 0, 2, 2, kDestination, 0, 0, 4, -1, 0, 1));
  EXPECT_EQ(pixelAt(kDestination, 0, 0), 0x0F0F);
  EXPECT_EQ(pixelAt(kDestination, 1, 1), kGround);
}

TEST(ColourRamps, StepsInterpolateAndShadesDarkenOrLighten) {
  const RampSteps steps = interpolateRampSteps({200, 40, 0}, {255, 180, 0});
  EXPECT_EQ(steps[0].red, 200);
  EXPECT_EQ(steps[1].red, 203);  // 55 / 15 truncated
  // 40 + 7 x 140 / 15 is 105 when the product is taken first; dividing first would give 7 x 9 and
  // end at 103.
  EXPECT_EQ(steps[7].green, 105);
  EXPECT_EQ(steps[15].green, 180);
  const RampSteps grey = interpolateRampSteps({100, 100, 100}, {100, 100, 100});
  // Shades 0 to 3 keep an eighth, a quarter, a half and three quarters of the channel, and 4
  // leaves it alone. Shades 5 to 7 add a quarter, a half and three quarters of the distance to
  // 255, truncated: 100 + 155 / 4 = 138.
  const std::vector<std::pair<int32_t, uint8_t>> shades = {{0, 12},  {1, 25},  {2, 50},  {3, 75},
                                                           {4, 100}, {5, 138}, {6, 177}, {7, 216}};
  for (const auto& [shade, channel] : shades) {
    EXPECT_EQ(shadeRampSteps(grey, shade, false)[0], packColour565(channel, channel, channel)) << shade;
    EXPECT_EQ(shadeRampSteps(grey, shade, true)[0], packColour555(channel, channel, channel)) << shade;
  }
}

TEST(ColourRamps, TheTableEndsInWhiteAndItsDarkestShadeStaysDark) {
  const ColourRampTable table = buildColourRampTable(false);
  EXPECT_EQ(table[11][4][15], 0xFFFF);
  EXPECT_EQ(table[11][4][0], 0x0000);
  EXPECT_EQ(table[3][4][15], packColour565(255, 0, 0));
  for (const auto& ramp : table) {
    for (const uint16_t pixel : ramp[0]) {
      // Every channel at most 31 of 255.
      EXPECT_LE(red565To8(pixel), 31);
      EXPECT_LE(green565To8(pixel), 31);
      EXPECT_LE(blue16To8(pixel), 31);
    }
  }
}

TEST_F(EightBitDrawingTest, StartUpBuildsTheRampsForTheDisplayFormat) {
  EXPECT_EQ(graphics_.getDrawingState().colourRamps, buildColourRampTable(false));
}

TEST_F(EightBitDrawingTest, SizesComeFromTheSlotAsCharged) {
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(kEightBit));
  int32_t width = 0;
  int32_t height = 0;
  int32_t bytes = 0;
  // An 8-bit picture is charged a byte a pixel, so its width reads as half.
  EXPECT_TRUE(graphics_.qvgsGetPictureSize(kEightBit, &width, &height, &bytes));
  // 24 bytes over 4 rows are 6 bytes a row, read as two-byte pixels: 3.
  EXPECT_EQ(width, kWidth / 2);
  EXPECT_EQ(height, kHeight);
  EXPECT_EQ(bytes, kWidth * kHeight);
  EXPECT_TRUE(graphics_.qvgsGetPictureSize(kDestination, &width, &height, nullptr));
  EXPECT_EQ(width, 20);
  EXPECT_EQ(height, 10);
  EXPECT_TRUE(graphics_.qvgsGetPictureSize(kBitmapSource, &width, &height, &bytes));
  // This picture was never loaded, so the call succeeds with zeros rather than the 4 x 4 it was
  // defined with, and overwrites the values left by the calls before.
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  EXPECT_EQ(bytes, 0);
}

}  // namespace

}  // namespace eight_bit_drawing_test
