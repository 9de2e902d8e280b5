#pragma once

#include <cstdint>

namespace vostrel {

// Marks the unit to leave the map through the OMA it stands on at the end of
// the turn, or takes the mark back. The record calls the mark
// `holdPosition`: a unit marked to leave spends no more operation points.
// The unit's stack is selected again and the side panels and the map's
// changed hexes are redrawn, so both show the new mark.
void toggleUnitExitMark(int16_t unit);

}  // namespace vostrel
