#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace vostrel {

// The largest width or height a picture surface may have. Sizes come from
// data files; this keeps a corrupt one from asking for gigabytes.
inline constexpr int32_t kMaxPictureSide = 8192;

// Builds elements added without a value default-initialised, so that a
// buffer about to be written whole is not zeroed first. Elements given a
// value, as by assign(n, 0), get it.
template <typename T>
struct DefaultInitAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = DefaultInitAllocator<U>;
  };
  using std::allocator<T>::allocator;

  template <typename U>
  void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

using PixelBuffer = std::vector<uint16_t, DefaultInitAllocator<uint16_t>>;
// A picture entry's bytes, read whole into it.
using PictureBytes = std::vector<uint8_t, DefaultInitAllocator<uint8_t>>;

// How a new surface's pixels start.
enum class SurfaceStart {
  zeroed,
  // Left unset: only for a caller that writes every pixel before any is read.
  unset,
};

// A 16-bit picture in memory, rows top to bottom, 2 x width bytes per row.
// Every blit, key and effect on it is the program's own code.
struct PictureSurface {
  int32_t width = 0;
  int32_t height = 0;
  PixelBuffer pixels;
  // The source colour key of keyed copies.
  uint8_t colourKeyed = 0;
  uint16_t colourKey = 0;
};

// Whether both sides lie in 1 to kMaxPictureSide.
bool pictureSurfaceFits(int32_t width, int32_t height);

// A new surface, or null when it does not fit.
std::shared_ptr<PictureSurface> createPictureSurface(int32_t width, int32_t height,
                                                     SurfaceStart start = SurfaceStart::zeroed);

// Bytes from one row to the next. Inline, as every lock asks for it.
inline int32_t surfacePitch(const PictureSurface& surface) { return surface.width * 2; }

// Whether (x, y, w, h) lies inside the surface; an empty rectangle never does.
bool surfaceHolds(const PictureSurface& surface, int32_t x, int32_t y, int32_t w, int32_t h);

// Copies a w x h block to (toX, toY); the two surfaces may be the same and the
// blocks may overlap. False, copying nothing, when either block lies outside.
bool copySurfaceBlock(const PictureSurface& from, int32_t x, int32_t y, int32_t w, int32_t h, PictureSurface& to,
                      int32_t toX, int32_t toY);

// Fills a block; false, filling nothing, when it lies outside the surface.
bool fillSurfaceBlock(PictureSurface& surface, int32_t x, int32_t y, int32_t w, int32_t h, uint16_t pixel);

}  // namespace vostrel
