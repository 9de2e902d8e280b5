/*
 * Builds a view whose pitch equals the surface's width, so rows are contiguous.
 */
#include "gfx/drawing/pixels/pixel_view.h"

#include "gfx/pictures/picture_surface.h"

namespace vostrel {

PixelView surfacePixels(PictureSurface& surface) {
  return {surface.pixels.data(), surface.width, surface.width, surface.height};
}

}  // namespace vostrel
