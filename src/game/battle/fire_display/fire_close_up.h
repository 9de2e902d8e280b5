#pragma once

#include <cstdint>

namespace vostrel {

class GraphicsSystem;

// The window of the fire display onto the map round the fired-at hex.
inline constexpr int32_t kFireCloseUpWidth = 115;
inline constexpr int32_t kFireCloseUpHeight = 113;

// The hexes within two of (column, row), drawn as the map shows them, framed
// in a window centred on that hex and copied to (x, y) of the screen work
// picture; the map's edge leaves the screen as it was. Nothing for a hex off
// the map. The caller holds the display lock.
void drawFireCloseUp(GraphicsSystem& graphics, int16_t column, int16_t row, int32_t x, int32_t y);

}  // namespace vostrel
