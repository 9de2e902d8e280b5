#pragma once

#include <cstdint>

namespace vostrel {

// What the editor's map shows as ground: the map drawn from the terrain, or
// the scenario's own map picture. The map drawing reads it while the editor runs.
inline constexpr int16_t kGroundFromTerrain = 1;
inline constexpr int16_t kGroundFromMapPicture = 2;

int16_t getMapGroundMode();
// Flips between the two modes (any other value becomes the terrain mode) and
// returns the mode before the flip.
int16_t toggleMapGroundMode();
// Back to the terrain mode the program starts with.
void resetMapGroundMode();

}  // namespace vostrel
