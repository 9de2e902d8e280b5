#pragma once

#include <cstdint>

namespace vostrel {

// The support moves of the current formation, one unit per call: first the
// ordinary support units and the combat units that might surrender (left
// behind by the combat moves), then the anti-aircraft, other-role and
// political units, and the bridge repairers last. A call that finds the last
// move's follow-up due (a pontoon, a bridge to blow, an exit to hold) does
// that instead, from wherever the unit stands. 0 while units remain, 1 when
// none is left.
int16_t supportMove();

}  // namespace vostrel
