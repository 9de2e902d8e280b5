#pragma once

#include <array>
#include <cstdint>

#include "gfx/drawing/colour_ramps.h"
#include "gfx/drawing/pixels/pixel_view.h"

namespace vostrel {

// Pictures 1 to 49 stay locked while one operation uses them twice (as source
// and destination): a second lock gives the cached pointer, the first unlock
// releases it.
inline constexpr int32_t kFirstCachedLockPicture = 1;
inline constexpr int32_t kCachedLockPictureCount = 49;

struct PictureLockCache {
  std::array<uint16_t, kCachedLockPictureCount> lockedFlags{};
  std::array<uint16_t*, kCachedLockPictureCount> cachedPixels{};
};

// How a hex-shaped effect draws: at 1 or 2 times the size, whether a source
// that is also the destination is locked only once, and whether the pictures'
// ages drop once both locks are taken rather than before.
struct HexDrawing {
  int32_t scale = 1;
  bool shareLock = false;
  bool agesAfterLocks = false;
};

// A vertical gradient over `height` rows from `top`, from one colour toward another.
struct RowGradient {
  int32_t top = 0;
  int32_t height = 0;
  RgbColour from;
  RgbColour to;
};

// What the graphics system keeps for copying and drawing.
struct DrawingState {
  PixelRect clipRect;      // in force while w > 0
  uint16_t penColour = 0;  // a pixel in the display format
  ColourRampTable colourRamps{};
  PictureLockCache lockCache;
};

}  // namespace vostrel
