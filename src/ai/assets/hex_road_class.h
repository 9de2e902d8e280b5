#pragma once

#include "data/records/map/hex_cell.h"

namespace vostrel {

// The best way through a hex that the computer's target values reward: a
// major road before a minor one, then a lesser road or a railway.
enum class HexRoadClass : uint8_t { none, majorRoad, minorRoad, lesserRoadOrRailway };

inline HexRoadClass hexRoadClass(const HexCell& cell) {
  if (hexField(cell, kMajorRoad) != 0) return HexRoadClass::majorRoad;
  if (hexField(cell, kMinorRoad) != 0) return HexRoadClass::minorRoad;
  if (hexField(cell, kLesserRoad) != 0 || hexField(cell, kRailroad) != 0) return HexRoadClass::lesserRoadOrRailway;
  return HexRoadClass::none;
}

// The bonus of the hex's road class, by class: major, minor, lesser road or railway.
inline int hexRoadBonus(const HexCell& cell, int major, int minor, int lesserOrRailway) {
  switch (hexRoadClass(cell)) {
    case HexRoadClass::majorRoad: return major;
    case HexRoadClass::minorRoad: return minor;
    case HexRoadClass::lesserRoadOrRailway: return lesserOrRailway;
    default: return 0;
  }
}

}  // namespace vostrel
