#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/colour_packing.h"
#include "gfx/pictures/picture_surface.h"
#include "gfx/system/graphics_system.h"

namespace vostrel::test {

// Reading and painting pictures in 0xRRGGBB colours, for tests that hold a
// running graphics system of their own or a view's.

// A 0xRRGGBB colour as a pixel of the running display.
inline uint16_t displayPixel(const GraphicsSystem& graphics, uint32_t rgb) {
  return packColour(graphics.qvgsIsRgb555(), static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                    static_cast<uint8_t>(rgb));
}

// A pixel of a loaded surface picture; 0xDEAD outside it or when it is not loaded.
inline uint16_t surfacePixel(const GraphicsSystem& graphics, int32_t picture, int32_t x, int32_t y) {
  const PictureSurface* surface = graphics.qvgsGetPictureSurface(picture);
  if (surface == nullptr || !surfaceHolds(*surface, x, y, 1, 1)) return 0xDEAD;
  return surface->pixels[static_cast<size_t>(y) * static_cast<size_t>(surface->width) + static_cast<size_t>(x)];
}

// Fills a rectangle of a picture with a 0xRRGGBB colour; false when it does not fit.
inline bool paintRgb(GraphicsSystem& graphics, int32_t picture, int32_t x, int32_t y, int32_t width, int32_t height,
                     uint32_t rgb) {
  return graphics.qvgsFillRectRgb(picture, x, y, width, height, static_cast<uint8_t>(rgb >> 16),
                                  static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

}  // namespace vostrel::test
