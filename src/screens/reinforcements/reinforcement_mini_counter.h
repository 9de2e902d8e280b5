#pragma once

#include <cstdint>

namespace vostrel {

class GraphicsSystem;
struct UnitRecord;

// A group member's mini counter (15 x 11) on the reinforcements screen's
// formation panel: solid for a unit standing in an OMA ready to enter, faded
// for any other; a withdrawn unit carries a cross and nothing more, a unit
// that will never arrive (countdown 99) nothing more; a combat unit shows a
// dot per step it still holds; the bar above it marks the selected unit (1)
// or a unit in the selected unit's hex (2), 0 none. Its marks come from the
// screen's buttons picture, which must be loaded. The caller holds the
// display lock.
void drawReinforcementMiniCounter(GraphicsSystem& graphics, const UnitRecord& unit, int32_t surface, int32_t x,
                                  int32_t y, int16_t bar);

}  // namespace vostrel
