#pragma once

#include <cstdint>

namespace vostrel {

// Moves a unit with a start variability to a random hex held by its side
// within that many hexes, reached without crossing a river or a cliff.
// Nothing when the unit's own hex is not held by its side.
void scatterUnitAtStart(int16_t unit);

// Spreads the scatter marks one ring outwards from the hexes already reached,
// within `radius` of (col, row), over hexes held by `side`. Returns the number
// of hexes newly reached.
int16_t spreadScatterArea(int16_t col, int16_t row, int16_t radius, int16_t side);

}  // namespace vostrel
