#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vostrel {

// The largest width or height a picture surface may have. Sizes come from
// data files; this keeps a corrupt one from asking for gigabytes.
inline constexpr int32_t kMaxPictureSide = 8192;

// A 16-bit picture in memory, rows top to bottom, 2 x width bytes per row.
// Every blit, key and effect on it is the program's own code.
struct PictureSurface {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint16_t> pixels;
  // The source colour key of keyed copies.
  uint8_t colourKeyed = 0;
  uint16_t colourKey = 0;
};

// Whether both sides lie in 1 to kMaxPictureSide.
bool pictureSurfaceFits(int32_t width, int32_t height);

// A zeroed surface, or null when it does not fit.
std::shared_ptr<PictureSurface> createPictureSurface(int32_t width, int32_t height);

int32_t surfacePitch(const PictureSurface& surface);

// Whether (x, y, w, h) lies inside the surface; an empty rectangle never does.
bool surfaceHolds(const PictureSurface& surface, int32_t x, int32_t y, int32_t w, int32_t h);

// Copies a w x h block to (toX, toY); the two surfaces may be the same and the
// blocks may overlap. False, copying nothing, when either block lies outside.
bool copySurfaceBlock(const PictureSurface& from, int32_t x, int32_t y, int32_t w, int32_t h, PictureSurface& to,
                      int32_t toX, int32_t toY);

// Fills a block; false, filling nothing, when it lies outside the surface.
bool fillSurfaceBlock(PictureSurface& surface, int32_t x, int32_t y, int32_t w, int32_t h, uint16_t pixel);

}  // namespace vostrel
