/*
 * Creates 16-bit picture surfaces and copies or fills blocks inside them. Block operations check
 * their rectangles with surfaceHolds before touching a pixel, so a refused call leaves the target
 * as it was. Pixels lie row after row without padding, so the pixel at (x, y) has index y * width
 * + x.
 */
#include "gfx/pictures/picture_surface.h"

#include <algorithm>
#include <cstring>

namespace vostrel {

bool pictureSurfaceFits(int32_t width, int32_t height) {
  return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

std::shared_ptr<PictureSurface> createPictureSurface(int32_t width, int32_t height, SurfaceStart start) {
  if (!pictureSurfaceFits(width, height)) return nullptr;
  auto surface = std::make_shared<PictureSurface>();
  surface->width = width;
  surface->height = height;
  // With both sides at most 8192 the count is at most 67,108,864 pixels.
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (start == SurfaceStart::zeroed) {
    surface->pixels.assign(count, 0);
  } else {
    surface->pixels.resize(count);
  }
  return surface;
}

bool surfaceHolds(const PictureSurface& surface, int32_t x, int32_t y, int32_t w, int32_t h) {
  // The sums are taken in 64 bits, so a large x plus w cannot wrap round and pass.
  return w > 0 && h > 0 && x >= 0 && y >= 0 && static_cast<int64_t>(x) + w <= surface.width &&
         static_cast<int64_t>(y) + h <= surface.height;
}

bool copySurfaceBlock(const PictureSurface& from, int32_t x, int32_t y, int32_t w, int32_t h, PictureSurface& to,
                      int32_t toX, int32_t toY) {
  if (!surfaceHolds(from, x, y, w, h) || !surfaceHolds(to, toX, toY, w, h)) return false;
  const auto rowAt = [](const PictureSurface& surface, int32_t column, int32_t row) {
    return static_cast<size_t>(row) * static_cast<size_t>(surface.width) + static_cast<size_t>(column);
  };
  // Within one surface a block moving down is copied from its last row up.
  const bool lastRowFirst = &from == &to && toY > y;
  for (int32_t k = 0; k < h; ++k) {
    // With y 0, toY 1 and h 3 the rows go 2, 1, 0; going upwards from 0 would overwrite source row
    // 1 before it was read.
    const int32_t row = lastRowFirst ? h - 1 - k : k;
    std::memmove(to.pixels.data() + rowAt(to, toX, toY + row), from.pixels.data() + rowAt(from, x, y + row),
                 static_cast<size_t>(w) * sizeof(uint16_t));
  }
  return true;
}

bool fillSurfaceBlock(PictureSurface& surface, int32_t x, int32_t y, int32_t w, int32_t h, uint16_t pixel) {
  if (!surfaceHolds(surface, x, y, w, h)) return false;
  for (int32_t row = y; row < y + h; ++row) {
    const auto first = surface.pixels.begin() + static_cast<ptrdiff_t>(row) * surface.width + x;
    std::fill(first, first + w, pixel);
  }
  return true;
}

}  // namespace vostrel
