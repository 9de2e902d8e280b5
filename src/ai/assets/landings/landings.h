#pragma once

#include <cstdint>

namespace vostrel {

// Brings the formation's units at sea ashore, one unit at a time over
// several calls: it chooses the unit and its landing hex, sails it there,
// lands it, moves it to its best hex ashore and fights its first battle
// when the odds are good enough. 1 while it did a step, 0 when no unit of
// the formation is left to land (the phase marks are then cleared).
int16_t moveOffBeach(int16_t formation, int16_t operation);

// What a hex holds besides one unit: units, their steps and the steps of
// the combat units among them.
struct HexOccupants {
  int16_t units = 0;
  int16_t steps = 0;
  int16_t combatSteps = 0;
};

// The occupants of (column, row) other than `unit`; nothing off the map.
HexOccupants countHexOccupants(int unit, int column, int row);

}  // namespace vostrel
