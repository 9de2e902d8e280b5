#pragma once

#include <cstdint>

namespace vostrel {

// Holds or frees every unit of the headquarters' formation and the
// headquarters itself. The new hold value is 1 when nothing of the formation
// was held, else 0 (0 too when the unit heads no formation); queryOnly only
// answers it.
int16_t toggleFormationHold(int16_t headquarters, bool queryOnly);

// A unit of the selection keeps or gives up its position.
void toggleUnitHoldPosition(int16_t unit);

// Marks the unit to leave the map through the OMA it stands on at the end of
// the turn, or takes the mark back. The mark is the same word as the hold:
// a unit marked to leave spends no more operation points. The unit's stack
// is selected again and the side panels and the map's changed hexes are
// redrawn, so both show the new mark.
void toggleUnitExitMark(int16_t unit);

}  // namespace vostrel
