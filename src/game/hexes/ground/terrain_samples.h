#pragma once

#include <array>
#include <cstdint>

#include "data/records/map/terrain_type_record.h"

namespace vostrel {

// A hex that shows what a terrain type looks like on this map.
struct TerrainSampleHex {
  bool found = false;
  int16_t column = -1;
  int16_t row = -1;
};

// Indexed by terrain type; entry 0 (no terrain) is never found.
using TerrainSampleHexes = std::array<TerrainSampleHex, kTerrainLastHexTerrain + 1>;

// For each terrain type 1-15, the held hex of the scenario's play area with
// that terrain whose neighbours inside the play area share it most: a lone
// hex shows the terrain cut off by its neighbours, one among its kind shows
// it whole. Of equal hexes the first, scanning column by column, wins.
TerrainSampleHexes findTerrainSampleHexes();

}  // namespace vostrel
