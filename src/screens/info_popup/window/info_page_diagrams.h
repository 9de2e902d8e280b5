#pragma once

#include <cstdint>

namespace vostrel {

class GraphicsSystem;

// The figures of the pages that are composed in a work picture first; both
// draw into picture 22 with (x, y) their top left.

// The sample of an air strike: the hexes within two of (column, row), or
// the centre alone, framed as the hex view frames its close-up, 97 x 97.
void drawAirStrikeDiagram(GraphicsSystem& graphics, int16_t column, int16_t row, bool centreOnly, int32_t x, int32_t y);
// The combat table's odds adjustment: the terrain sheet's hex cell 9 on a
// cleared 42 x 36 ground, keyed.
void drawOddsAdjustmentIcon(GraphicsSystem& graphics, int32_t x, int32_t y);

// Whether the 38 x 32 hex box at (x, y) lies inside the picture (loaded first).
bool pictureHoldsHexBox(GraphicsSystem& graphics, int32_t picture, int32_t x, int32_t y);

}  // namespace vostrel
