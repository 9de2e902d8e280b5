#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/pictures/picture_surface.h"
#include "gfx/rect_clipping.h"  // saturate32 for coordinate sums

namespace vostrel {

// The 16-bit pixels of a picture as the drawing code walks them.
struct PixelView {
  uint16_t* pixels = nullptr;  // pixel (0, 0)
  int32_t pitch = 0;           // pixels from one row to the next
  int32_t width = 0;
  int32_t height = 0;
};

// A rectangle by its top-left corner and size.
struct PixelRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
};

// Inline, as every drawing call that locks a picture asks for it.
inline PixelView surfacePixels(PictureSurface& surface) {
  return {surface.pixels.data(), surface.width, surface.width, surface.height};
}

// Whether (x, y, w, h) lies inside a width x height area; an empty rectangle
// never does. Wide arguments, so that sums of hostile coordinates cannot overflow.
inline bool areaHolds(int64_t width, int64_t height, int64_t x, int64_t y, int64_t w, int64_t h) {
  return w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= width && y + h <= height;
}

inline bool viewHolds(const PixelView& view, int64_t x, int64_t y, int64_t w, int64_t h) {
  return areaHolds(view.width, view.height, x, y, w, h);
}

inline uint16_t* pixelAddress(const PixelView& view, int32_t x, int32_t y) {
  return view.pixels + static_cast<ptrdiff_t>(y) * view.pitch + x;
}

}  // namespace vostrel
