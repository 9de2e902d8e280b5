/*
 * Hands out one static state; a reset overwrites it in place, so references stay valid.
 */
#include "editor/map/terrain/terrain_page_state.h"

namespace vostrel {

TerrainPageState& terrainPageState() {
  static TerrainPageState state;
  return state;
}

void resetTerrainPageState() { terrainPageState() = TerrainPageState{}; }

}  // namespace vostrel
