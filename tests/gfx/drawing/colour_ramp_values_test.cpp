#include <gtest/gtest.h>

#include "gfx/colour_packing.h"
#include "gfx/drawing/colour_ramps.h"

using namespace vostrel;

// Entries of the ramps not pinned elsewhere, each worked out by hand: step k
// = start + k (end - start) / 15 truncated, then the shade's formula per
// channel, then the display format's packing.
TEST(ColourRampValues, EveryRampMatchesItsEndsAndShadeFormulas) {
  struct Case {
    int ramp;
    int shade;
    int step;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
  };
  const Case cases[] = {
      {0, 4, 7, 199, 199, 199},     // 150 + 7 x 105 / 15 = 199, kept
      {0, 7, 1, 230, 230, 230},     // 157 + (765 - 471) / 4
      {1, 0, 15, 31, 31, 0},        // 255 >> 3
      {1, 5, 4, 149, 149, 63},      // 114 + 141 / 4; blue 0 + 255 / 4
      {2, 6, 11, 247, 198, 127},    // (240, 142, 0) + half the way to white
      {2, 3, 8, 171, 85, 0},        // 3 x (229, 114, 0) / 4
      {4, 1, 13, 0, 57, 0},         // 229 >> 2
      {4, 4, 2, 0, 89, 0},          // 64 + 2 x 191 / 15 = 89
      {5, 2, 9, 0, 30, 89},         // (0, 60, 178) >> 1
      {5, 7, 14, 191, 214, 251},    // (0, 93, 242) three quarters to white
      {6, 5, 3, 63, 140, 140},      // (0, 102, 102) a quarter to white
      {6, 4, 12, 0, 216, 216},      // 64 + 12 x 191 / 15 = 216
      {7, 4, 8, 26, 26, 26},        // 8 x 50 / 15 = 26
      {7, 6, 15, 152, 152, 152},    // 50 + 205 / 2
      {8, 3, 10, 87, 87, 87},       // 3 x 116 / 4
      {8, 0, 6, 11, 11, 11},        // 90 >> 3
      {9, 4, 11, 158, 0, 193},      // 45 + 11 x 155 / 15, 64 + 11 x 176 / 15
      {9, 7, 5, 215, 191, 221},     // (96, 0, 122) three quarters to white
      {10, 2, 4, 42, 30, 15},       // (84, 61, 31) >> 1
      {10, 5, 13, 185, 145, 114},   // (162, 109, 67) a quarter to white
  };
  const ColourRampTable table565 = buildColourRampTable(false);
  const ColourRampTable table555 = buildColourRampTable(true);
  for (const Case& c : cases) {
    EXPECT_EQ(table565[c.ramp][c.shade][c.step], packColour565(c.red, c.green, c.blue))
        << "ramp " << c.ramp << " shade " << c.shade << " step " << c.step;
    EXPECT_EQ(table555[c.ramp][c.shade][c.step], packColour555(c.red, c.green, c.blue))
        << "ramp " << c.ramp << " shade " << c.shade << " step " << c.step;
  }
}
