#pragma once

#include <cstdint>

#include "editor/map/map_tools/map_painting_tools.h"

namespace vostrel {

// The hexside the editor's hexside pointer shapes (18-20, 22-24) point at,
// 0-5; -1 for any other shape.
int hexsideOfPointerShape(int32_t shape);

// Tools 9-11, 17 and 18: makes the hexside of `hex` that the pointer shape
// names a minor or major river or a cliff, or clears it, on the hex and on
// its neighbour across the side. Whether the side looked different before.
bool applyHexsideTool(int16_t tool, ToolHex hex, int32_t pointerShape);

}  // namespace vostrel
