#pragma once

#include <cstdint>

#include "gfx/drawing/pixels/pixel_view.h"
#include "gfx/drawing/simd/pixel_lanes.h"

namespace vostrel {

// Runs of pixels rewritten as d[i] = pixel(s[i], d[i]), where each new pixel
// depends on its own source and destination pixel only.

// Pixel after pixel, for runs within one picture that may overlap.
template <typename Pixel>
[[gnu::always_inline]] inline void rewriteRunInOrder(const uint16_t* s, uint16_t* d, int32_t count,
                                                     const Pixel& pixel) {
  for (int32_t i = 0; i < count; ++i) d[i] = pixel(s[i], d[i]);
}

// Runs in two different pictures, a lane vector at a time. A run of a vector
// or more ends with a vector that overlaps the one before; it is worked out
// first, from the pixels as they were, and written last. Shorter runs go pixel
// after pixel.
template <typename Pixel>
[[gnu::always_inline]] inline void rewriteRunApart(const uint16_t* s, uint16_t* d, int32_t count,
                                                   const Pixel& pixel) {
  if (count < kPixelLanes) {
    rewriteRunInOrder(s, d, count, pixel);
    return;
  }
  const int32_t last = count - kPixelLanes;
  const PixelLanes lastLanes = pixel(loadLanes(s + last), loadLanes(d + last));
  for (int32_t i = 0; i < last; i += kPixelLanes) storeLanes(d + i, pixel(loadLanes(s + i), loadLanes(d + i)));
  storeLanes(d + last, lastLanes);
}

// Where a row's run lies: `skip` pixels in from the left of the block.
struct RowRun {
  int32_t skip = 0;
  int32_t count = 0;
};

// Rewrites `rows` rows from the block at (sx, sy) onto the block at (dx, dy),
// runOf(row) giving each row's run; the row pointers step by the pitches.
// Rows of two pictures go a vector at a time, and so does a block rewritten
// where it stands (a tint), whose every new pixel comes from its own old one;
// rows of two places within one picture, which may overlap, go pixel after
// pixel.
template <typename RunOf, typename Pixel>
[[gnu::always_inline]] inline void rewriteRows(const PixelView& from, int32_t sx, int32_t sy, const PixelView& to,
                                               int32_t dx, int32_t dy, int32_t rows, RunOf runOf, const Pixel& pixel) {
  const uint16_t* sourceRow = pixelAddress(from, sx, sy);
  uint16_t* targetRow = pixelAddress(to, dx, dy);
  const bool apart = from.pixels != to.pixels || sourceRow == targetRow;
  // A local copy of the rule, so that the compiler knows no pixel written
  // changes its constants.
  const Pixel rule = pixel;
  // The pitches as locals too: a vector store may alias anything, and would
  // otherwise have them read again for every row.
  const int32_t sourcePitch = from.pitch;
  const int32_t targetPitch = to.pitch;
  for (int32_t row = 0; row < rows; ++row) {
    const RowRun run = runOf(row);
    if (apart) {
      rewriteRunApart(sourceRow + run.skip, targetRow + run.skip, run.count, rule);
    } else {
      rewriteRunInOrder(sourceRow + run.skip, targetRow + run.skip, run.count, rule);
    }
    sourceRow += sourcePitch;
    targetRow += targetPitch;
  }
}

}  // namespace vostrel
