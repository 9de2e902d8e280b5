#pragma once

#include <cstdint>

namespace vostrel {

// Over the current country's units on the map, not withdrawn and not still
// to arrive: lost steps (states 2 and 3) and recovering steps (states 4-22)
// by the unit's replacement pool, and, when asked, the units that the
// infantry or the mechanized pool could replace a step of now.
void countReplacementUnits(int16_t& infantryLostSteps, int16_t& mechanizedLostSteps,
                           int16_t& infantryRecoveringSteps, int16_t& mechanizedRecoveringSteps,
                           int16_t* infantryEligibleUnits = nullptr, int16_t* mechanizedEligibleUnits = nullptr);

}  // namespace vostrel
