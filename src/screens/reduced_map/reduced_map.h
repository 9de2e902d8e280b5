#pragma once

#include <cstdint>

namespace vostrel {

struct ScenarioInfo;
struct BattleInfo;

// The whole battle map shrunk into a screen area, as the reinforcements and
// turn status screens show it: the part of the whole-map picture (picture 16)
// that the scenario plays on, scaled by one factor to fit the area and
// centred in it. Points of hexes (entries, combats) are placed by the part
// shown, so that a scenario cut from a larger map puts them on their hexes.

// The part of the whole-map picture shown: the whole picture for a scenario
// that covers its map, else the play area with one column and row of margin
// before it and two columns and three rows after it (bounded by the map).
struct ReducedMapSource {
  int32_t firstColumn = 0;  // hexes
  int32_t firstRow = 0;
  int32_t columns = 0;  // hexes spanned
  int32_t rows = 0;
  int32_t x = 0;  // pixels of the whole-map picture
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// Where the source stands on the screen after scaling; width 0 when the
// source is empty and nothing is drawn.
struct ReducedMapPlacement {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  ReducedMapSource source;
};

struct ReducedMapPoint {
  int32_t x = 0;
  int32_t y = 0;
};

ReducedMapSource reducedMapSource(const ScenarioInfo& scenario, const BattleInfo& battle);

// Scales the source by one factor so that it fits areaWidth x areaHeight and
// centres it in the area whose corner is (areaX, areaY).
ReducedMapPlacement fitReducedMap(const ReducedMapSource& source, int32_t areaX, int32_t areaY, int32_t areaWidth,
                                  int32_t areaHeight);

// The point of a hex relative to the placement's corner, inside the scaled
// map (a hex outside the part shown lands on its nearest edge).
ReducedMapPoint reducedMapHexPoint(const ReducedMapPlacement& placement, int32_t column, int32_t row);

// Stretches the shown part of `picture` (the whole-map picture or a picture
// of its size, such as an overlay) into `destination` at the placement.
// False without a graphics system or with an empty placement.
bool stretchReducedMap(const ReducedMapPlacement& placement, int32_t picture, int32_t destination);

// The area's whole map, read from the active scenario: renders the play area
// into the whole-map picture with the grid off (unless `renderFirst` is
// false) and stretches it into `destination`. Returns the placement used.
ReducedMapPlacement drawReducedMap(int32_t destination, int32_t areaX, int32_t areaY, int32_t areaWidth,
                                   int32_t areaHeight, bool renderFirst);

}  // namespace vostrel
