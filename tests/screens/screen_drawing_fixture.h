#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/system/graphics_system.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel::test {

// An 8-bit red, green and blue, as a test expects a pixel to read.
struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// A graphics system on small blank pictures numbered 1 to 48, for the shared
// drawing routines: the Allied symbol sheet (3) 228 x 64, the background
// (11) and work (12) pictures 600 x 200, the map work picture (16) 320 x 340
// (a map of 10 x 10 hexes), the text panel (27) 972 x 163 with its face in
// the left half, the border pieces (28) 228 x 96, the swatch work picture
// (46) 80 x 40 and the terrain swatch strip (47) 640 x 40. The bitmap fonts
// of the text tests are in picture 15 and the colour table is set.
class ScreenDrawingTest : public GraphicsTest {
protected:
  // `missing` pictures name an entry the archive lacks, so they never load.
  bool startDrawing(const std::vector<int32_t>& missing = {});

  // The pixel of a loaded picture as 8-bit channels (the low bits the
  // display drops read as 0).
  Rgb rgbAt(int32_t picture, int32_t x, int32_t y) const;
};

// Whether each channel lies within `tolerance` of the expected one.
::testing::AssertionResult rgbNear(const Rgb& actual, const Rgb& expected, int tolerance);

}  // namespace vostrel::test
