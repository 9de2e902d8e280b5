#pragma once

#include <cstdint>

namespace vostrel {

// The kinds of map feature the build map page prints from the hex data onto
// the map work picture.
enum MapFeatureKind : uint8_t {
  kPrintRivers = 0,
  kPrintLesserRoads = 1,
  kPrintMinorRoads = 2,
  kPrintMajorRoads = 3,
  kPrintRailways = 4,
  kPrintCliffs = 5,
  kPrintFirstLane = 6,  // lanes 1 to 6 are kinds 6 to 11
  kPrintLastLane = 11,
};

// Prints the feature pieces of every hex of the map onto the map work
// picture. Opaque pieces are copied over the map; otherwise rivers, roads
// and cliffs show a quarter of themselves over three quarters of the map.
// Railways and lanes always go down whole. The caller holds the display lock.
void printMapFeature(uint8_t kind, bool opaque);

}  // namespace vostrel
