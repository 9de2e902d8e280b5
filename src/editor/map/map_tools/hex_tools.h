#pragma once

#include <cstdint>

#include "editor/map/map_tools/map_painting_tools.h"

namespace vostrel {

// Tools 12-16, 19-21 and 29-32: changes the one hex `hex` by the page's
// choices (terrain type, lane, height). Whether the hex looks different.
bool applyHexTool(int16_t tool, ToolHex hex, const MapToolChoice& choice);

}  // namespace vostrel
