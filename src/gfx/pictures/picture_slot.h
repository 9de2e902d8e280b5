#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "gfx/colour_packing.h"
#include "gfx/pictures/picture_surface.h"

namespace vostrel {

// How a loaded picture holds its image.
inline constexpr int32_t kStorageBmpSurface = 0;    // a surface loaded from a BMP
inline constexpr int32_t kStorageEightBit = 1;      // an 8-bit picture in memory
inline constexpr int32_t kStorageBlankSurface = 2;  // a blank or a borrowed surface

// Rectangle by its edges; right and bottom lie outside.
struct PictureRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// The run-time state of one picture of the definition file.
struct PictureSlot {
  std::shared_ptr<PictureSurface> surface;  // storage kinds 0 and 2
  // Aging ticks (5000 ms each) since the picture was last drawn from or into.
  int32_t age = 0;
  uint8_t loaded = 0;
  uint8_t locked = 0;
  uint8_t keyActive = 0;
  uint8_t lockedRectValid = 0;  // the current lock covers lockRect only
  ColourTriple keyColour;
  // The stored 8-bit picture (storage kind 1).
  PictureBytes image;
  // The locked surface memory while locked.
  uint16_t* pixels = nullptr;
  // Bytes per row: the surface's, or the width of an 8-bit picture.
  int32_t pitch = 0;
  int32_t storageKind = kStorageBmpSurface;
  PictureRect lockRect;
  // Charged to the budget: width x height x 2 for surfaces, width x height for 8-bit pictures.
  int32_t byteSize = 0;
};

// Added to a picture's age when choosing what to evict; higher goes first. An
// eviction class outside 0 to 4 counts as the neutral class 2.
int32_t evictionPriority(int32_t evictionClass);

}  // namespace vostrel
