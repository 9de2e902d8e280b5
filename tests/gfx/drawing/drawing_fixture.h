#pragma once

#include <cstdint>
#include <vector>

#include "gfx/system/graphics_definitions.h"
#include "support/graphics/graphics_fixture.h"
#include "kit/picture_files.h"

namespace vostrel::test {

// A graphics system on the 1024 x 768 screen with pictures to draw into.
class DrawingTest : public GraphicsTest {
protected:
  struct Size {
    int32_t width = 0;
    int32_t height = 0;
  };

  // Blank pictures numbered from 1, all loaded.
  bool startBlank(const std::vector<Size>& sizes);

  PixelBuffer& pixels(int32_t picture);
  void setPixel(int32_t picture, int32_t x, int32_t y, uint16_t value);
  // Every pixel a different value, none of them the colour key.
  void fillPattern(int32_t picture, uint16_t seed);
  void fillWith(int32_t picture, uint16_t value);
  // The pixels of every picture, to compare before and after a call.
  std::vector<PixelBuffer> snapshot();
};

}  // namespace vostrel::test
