#pragma once

#include <cstdint>

namespace vostrel {

// The 40 x 40 hex-shaped colour swatches the editor's map pages paint onto a
// picture at (x, y): a terrain type's own colour, or its picture swatch when
// it has none; and the eight marker kinds (the height colours among them).
// With `lock` the drawing takes the display lock and repaints its area; with
// `blend` the swatch is blended over what is there instead of copied.
void drawTerrainSwatch(int16_t terrain, int32_t picture, int32_t x, int32_t y, bool lock, bool blend);
void drawMarkerSwatch(int16_t kind, int32_t picture, int32_t x, int32_t y, bool lock, bool blend);

}  // namespace vostrel
