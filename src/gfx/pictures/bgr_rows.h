#pragma once

#include <cstdint>

#include "gfx/colour_packing.h"

namespace vostrel {

// A row of `width` 3-byte (blue, green, red) pixels, as 24-bit bitmaps hold
// them, packed into display pixels as packColour555 or packColour565 packs.
template <bool Rgb555>
[[gnu::always_inline]] inline void packBgrRow(const uint8_t* source, int32_t width, uint16_t* target) {
  for (int32_t x = 0; x < width; ++x) {
    const uint8_t blue = source[3 * x];
    const uint8_t green = source[3 * x + 1];
    const uint8_t red = source[3 * x + 2];
    target[x] = Rgb555 ? packColour555(red, green, blue) : packColour565(red, green, blue);
  }
}

// The same with AVX-512 byte permutes, 32 pixels at a time. Only where
// processorHasAvx512BytePermutes().
void packBgrRowAvx512(const uint8_t* source, int32_t width, bool rgb555, uint16_t* target);

// The same with AVX2 byte shuffles, 16 pixels at a time. Only where
// processorHasAvx2().
void packBgrRowAvx2(const uint8_t* source, int32_t width, bool rgb555, uint16_t* target);

}  // namespace vostrel
