#pragma once

#include <cstdint>

// setUnitStateFromHex, which the reset runs on units off the held map.
#include "rules/units/lookups/unit_hex_state.h"

namespace vostrel {

// Resets the per-turn state of both sides' units (Allied first) and forgets
// the highlighted unit.
void resetSideUnits();

// Destroys the side's strong points whose linked position lost its garrison,
// then gives every unit of the side on the map fresh operation points and
// clears its per-turn marks.
void resetSideUnitsOf(int16_t side);

// 1 when a unit fixed in a strong point stands on the strong point's linked
// position; 0 otherwise.
int16_t isStrongPointManned(int16_t strongPoint);

// The side's placed, intact strong points whose linked position is the
// unit's hex.
int16_t countSideStrongPointsAt(int16_t unit, int16_t side);

}  // namespace vostrel
