/*
 * Describes a surface's pixels as a view and tests whether a rectangle lies inside an area.
 */
#include "gfx/drawing/pixel_view.h"

#include "gfx/pictures/picture_surface.h"

namespace vostrel {

PixelView surfacePixels(PictureSurface& surface) {
  return {surface.pixels.data(), surface.width, surface.width, surface.height};
}

// Touching the far edge still fits: x 300 with w 20 fits a width of 320.
bool areaHolds(int64_t width, int64_t height, int64_t x, int64_t y, int64_t w, int64_t h) {
  return w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= width && y + h <= height;
}

}  // namespace vostrel
