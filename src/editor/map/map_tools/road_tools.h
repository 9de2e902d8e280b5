#pragma once

#include <cstdint>

#include "editor/map/map_tools/map_painting_tools.h"

namespace vostrel {

// Tools 1-8: places or clears a road or railway between the chain's previous
// hex and the hex clicked, when the two are neighbours. Each end is changed
// only where the painting area allows it. The chain itself is moved by the
// caller.
void applyRoadTool(int16_t tool, ToolHex clicked, ToolHex previous);

}  // namespace vostrel
