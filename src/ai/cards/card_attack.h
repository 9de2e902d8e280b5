#pragma once

#include <cstdint>

namespace vostrel {

// Starts the card's next attack on a hex of its area (lookAround not 0: also
// on a neighbour of an area hex that borders the area), the one whose entry
// stands last in the side's attack matrix, when its odds reach the card's
// least odds or, without one, the combat table's. probe: the attackers'
// moves are searched as probes. 1 when an attack was started, else 0.
int16_t attackFromCardArea(int16_t lookAround, int16_t probe);

}  // namespace vostrel
