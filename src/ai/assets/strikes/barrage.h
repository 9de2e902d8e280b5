#pragma once

#include <cstdint>

namespace vostrel {

// The computer's barrage: its ready naval guns at sea, one after another,
// sail to the cheapest hex from which the most valuable enemy strong point
// lies in range and bombard it. One step a call (choose a gun, sail, fire,
// or wait after a fire shown at normal animation speed); 1 while there is
// work, 0 once no gun is left, when every unit is free for the next phase.
// A gun with no strong point in reach, or whose move left it where it
// stood, is given up for the phase.
int16_t stepBarrage();

}  // namespace vostrel
