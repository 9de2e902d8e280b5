#pragma once

#include <cstdint>

#include "gfx/drawing/pixels/pixel_view.h"

namespace vostrel {

// Block copies between pixel views. The caller has checked that both blocks
// lie inside their views; within one view the blocks may overlap.

void copyPixelBlock(const PixelView& from, int32_t sx, int32_t sy, const PixelView& to, int32_t dx, int32_t dy,
                    int32_t w, int32_t h);

// Source pixels equal to `key` leave the destination as it was.
void copyKeyedPixelBlock(const PixelView& from, int32_t sx, int32_t sy, const PixelView& to, int32_t dx, int32_t dy,
                         int32_t w, int32_t h, uint16_t key);

// Scales the source block into the destination block, nearest pixel, and
// writes only the part of it that lies in `visible` (inside the destination).
void stretchPixelBlock(const PixelView& from, const PixelRect& source, const PixelView& to,
                       const PixelRect& destination, const PixelRect& visible);

}  // namespace vostrel
