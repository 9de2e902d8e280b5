#pragma once

#include <cstdint>

namespace vostrel {

// One piece of the side's artillery fire on the fire matrix just built: a
// gun sent to the hex it fires from, or one fire at the best target. 1 when
// a gun was moved or fired, 0 when there is no target or no gun left for it.
int16_t stepArtilleryFire();

// What a fire at the hex is worth: the better the hit chance, the weaker
// and more visible the target, the better its road, the more. 0 when the
// fire matrix has no target there or nothing in the hex is exposed.
int artilleryTargetValue(int column, int row);

}  // namespace vostrel
