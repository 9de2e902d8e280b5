/*
 * Holds the ground mode in a single variable that starts as terrain and changes only through the
 * toggle and the reset below.
 */
#include "editor/map/map_ground_mode.h"

namespace vostrel {

namespace {

int16_t groundMode = kGroundFromTerrain;

}  // namespace

int16_t getMapGroundMode() { return groundMode; }

int16_t toggleMapGroundMode() {
  const int16_t previous = groundMode;
  groundMode = previous == kGroundFromTerrain ? kGroundFromMapPicture : kGroundFromTerrain;
  return previous;
}

void resetMapGroundMode() { groundMode = kGroundFromTerrain; }

}  // namespace vostrel
