#pragma once

#include <cstdint>

namespace vostrel {

class GraphicsSystem;

// Darkens a 16 x 26 side tile at (x, y) and frames it (the frame only when
// neither x nor y is 0): how the battle panel shows a step that cannot take part.
void shadeSideTile(GraphicsSystem& graphics, int32_t surface, int32_t x, int32_t y);

}  // namespace vostrel
