#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "gfx/system/ready_graphics.h"
#include "support/graphics/picture_pixels.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::test {

// A rectangle of a source picture.
struct PictureArea {
  int32_t picture = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// Checks that every pixel of the area that is not the colour key stands at
// (x, y) of `picture`, and that the area has some.
inline void expectPixelsShown(const GraphicsSystem& graphics, const PictureArea& from, int32_t picture, int32_t x,
                              int32_t y) {
  const uint16_t key = uiColours().colourKey.packed;
  int shown = 0;
  int wrong = 0;
  for (int32_t row = 0; row < from.height; ++row) {
    for (int32_t column = 0; column < from.width; ++column) {
      const uint16_t expected = surfacePixel(graphics, from.picture, from.x + column, from.y + row);
      if (expected == key) continue;
      ++shown;
      if (surfacePixel(graphics, picture, x + column, y + row) != expected) ++wrong;
    }
  }
  EXPECT_GT(shown, 0) << "nothing to look for";
  EXPECT_EQ(wrong, 0) << "of " << shown << " pixels";
}

// Draws what a picture is expected to show into `reference`, filled with the
// colour key first, and checks it stands at (x, y) of `picture`: the pixels
// `draw` put into the area of `reference`. Holds the display lock.
template <typename Draw>
void expectDrawnAs(GraphicsSystem& graphics, const PictureArea& reference, Draw draw, int32_t picture, int32_t x,
                   int32_t y) {
  const DisplayLock lock(&graphics);
  ASSERT_TRUE(graphics.qvgsEnsurePicture(reference.picture));
  graphics.qvgsFillRect(reference.picture, uiColours().colourKey.packed, -1, -1, -1, -1, 0);
  draw();
  expectPixelsShown(graphics, reference, picture, x, y);
}

}  // namespace vostrel::test
