#pragma once

#include <cstdint>

namespace vostrel {

// The right half of the terrain page for the selected row: movement costs
// by class on good and bad ground, and by row kind the terrain's combat
// effects, the hexside and road networks or the terrain feature's rules.
// The caller holds the display lock.
void drawTerrainDetails(int16_t kind);

}  // namespace vostrel
