/*
 * Checks 16-bit pixel packing in the 5-5-5 and 5-6-5 formats, first with functions that name their
 * format and then with those that follow the current display format. setDisplayFormat changes
 * shared globals (the shifts and the colour key), so each test that depends on them sets the
 * format itself. In 5-6-5, green given in five bits fills the upper five of its six, leaving bit 5
 * clear.
 */
#include "gfx/colour_packing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vostrel;

namespace {

struct PixelCase {
  std::string name;
  // Held as a function so that the loop can run calls with quite different arguments and name the
  // failing one.
  std::function<uint32_t()> compute;
  uint32_t expected;
};

}  // namespace

TEST(ColourPacking, PackersAndConversionsGiveTheirPixels) {
  // Packing from 8 bits cuts the low bits: green 4 becomes 1 of 63, pixel 0x0020, but 0 of 31. The
  // 8-bit and triple packers set bit 15 in 5-5-5, while packRgb555 and rgb565To555 leave it clear.
  // A triple holds red in its lowest byte: 0x08A3 splits into red 1, green 5 and blue 3, green is
  // halved to 2, and the old top byte stays, giving 0x12030201.
  const std::vector<PixelCase> cases = {
      {"magenta 5-6-5", [] { return packColour565(255, 0, 255); }, 0xF81F},
      {"magenta 5-5-5", [] { return packColour555(255, 0, 255); }, 0xFC1F},
      {"magenta 5-6-5 to 5-5-5", [] { return rgb565To555(0xF81F); }, 0x7C1F},
      {"white 5-5-5", [] { return packColour555(255, 255, 255); }, 0xFFFF},
      {"white 5-6-5", [] { return packColour565(255, 255, 255); }, 0xFFFF},
      {"black 5-5-5 keeps bit 15", [] { return packColour555(0, 0, 0); }, 0x8000},
      {"black 5-6-5", [] { return packColour565(0, 0, 0); }, 0},
      {"green keeps six bits", [] { return packColour565(0, 4, 0); }, 0x0020},
      {"green's sixth bit is lost in 5-5-5", [] { return packColour555(0, 4, 0); }, 0x8000},
      {"low bits are cut", [] { return packColour565(7, 3, 7); }, 0},
      {"triple 5-6-5 leaves green's low bit", [] { return packColourTriple565({31, 31, 31}); }, 0xFFDF},
      {"triple 5-5-5 sets bit 15", [] { return packColourTriple555({31, 0, 31}); }, 0xFC1F},
      {"magenta triple 5-6-5", [] { return packColourTriple565(kColourKeyTriple); }, 0xF81F},
      {"5-bit 5-6-5", [] { return packRgb565(31, 31, 31); }, 0xFFDF},
      {"5-bit 5-5-5 leaves bit 15", [] { return packRgb555(31, 31, 31); }, 0x7FFF},
      {"white 5-6-5 to 5-5-5", [] { return rgb565To555(0xFFFF); }, 0x7FFF},
      {"white 5-5-5 to 5-6-5", [] { return rgb555To565(0x7FFF); }, 0xFFDF},
      {"bit 15 is dropped first", [] { return rgb555To565(0xFFFF); }, 0xFFDF},
      {"red 5-6-5 to 8 bits", [] { return red565To8(0xF800); }, 248},
      {"green 5-6-5 to 8 bits", [] { return green565To8(0x07E0); }, 252},
      {"blue to 8 bits", [] { return blue16To8(0x001F); }, 248},
      {"red 5-5-5 to 8 bits ignores bit 15", [] { return red555To8(0xFC00); }, 248},
      {"green 5-5-5 to 8 bits", [] { return green555To8(0x03E0); }, 248},
      {"5-5-5 pixel to a triple", [] { return pixel555ToTriple(0xAB000000u, 0x8443); }, 0xAB030201u},
      {"5-6-5 pixel to a triple", [] { return pixel565ToTriple(0x12FFFFFFu, 0x08A3); }, 0x12030201u},
  };
  for (const PixelCase& c : cases) EXPECT_EQ(c.compute(), c.expected) << c.name;
}

TEST(ColourPacking, DisplayFormatSetsShiftsAndColourKey) {
  setDisplayFormat(true);
  EXPECT_EQ(displayRedShift, 10);
  EXPECT_EQ(displayGreenShift, 5);
  EXPECT_EQ(displayBlueShift, 0);
  // The 5-5-5 colour key has bit 15 set, so it differs from what packPixelColour gives for the
  // same magenta, 0x7C1F.
  EXPECT_EQ(colourKeyPixel, 0xFC1F);
  setDisplayFormat(false);
  EXPECT_EQ(displayRedShift, 11);
  EXPECT_EQ(displayGreenShift, 6);
  EXPECT_EQ(displayBlueShift, 0);
  EXPECT_EQ(colourKeyPixel, 0xF81F);
}

TEST(ColourPacking, PixelColourFollowsTheDisplayFormat) {
  struct FormatCase {
    bool rgb555;
    uint16_t white;
    uint16_t oneTwoThree;
    uint16_t magenta;
  };
  // For the colour 1, 2, 3 the 5-5-5 pixel is 0x400 + 0x40 + 3 = 0x0443. In 5-6-5 red and green
  // each move up one more bit: 0x800 + 0x80 + 3 = 0x0883.
  for (const FormatCase& c : {FormatCase{true, 0x7FFF, 0x0443, 0x7C1F}, FormatCase{false, 0xFFDF, 0x0883, 0xF81F}}) {
    setDisplayFormat(c.rgb555);
    EXPECT_EQ(packPixelColour(31, 31, 31), c.white);
    EXPECT_EQ(packPixelColour(1, 2, 3), c.oneTwoThree);
    EXPECT_EQ(packPixelColour(0, 0, 0), 0);
    EXPECT_EQ(packPixelColour(31, 0, 31), c.magenta);
    for (uint16_t r = 0; r < 32; ++r) {
      for (uint16_t g = 0; g < 32; ++g) {
        for (uint16_t b = 0; b < 32; ++b) {
          ASSERT_EQ(packPixelColour(r, g, b), c.rgb555 ? packRgb555(r, g, b) : packRgb565(r, g, b));
        }
      }
    }
  }
}

TEST(ColourPacking, UnpackingAndPackingAgainLosesOnlyTheUnusedBit) {
  for (const bool rgb555 : {true, false}) {
    setDisplayFormat(rgb555);
    // 5-5-5 has no use for bit 15, and in 5-6-5 the lowest green bit is dropped by a shift of 6.
    // White 0xFFFF thus comes back as 0x7FFF or 0xFFDF.
    const uint16_t unusedBit = rgb555 ? 0x8000 : 0x0020;
    // The counter is wider than a pixel because a 16-bit one would wrap after 0xFFFF and the loop
    // would not end.
    for (uint32_t pixel = 0; pixel <= 0xFFFF; ++pixel) {
      const auto red = static_cast<uint16_t>((pixel >> displayRedShift) & 31);
      const auto green = static_cast<uint16_t>((pixel >> displayGreenShift) & 31);
      const auto blue = static_cast<uint16_t>(pixel & 31);
      ASSERT_EQ(packPixelColour(red, green, blue), pixel & ~unusedBit) << pixel;
    }
  }
}
