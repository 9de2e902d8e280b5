/*
 * Picks one example hex per terrain type in a single pass over the play area, keeping the best
 * score so far beside each sample.
 */
#include "game/hexes/ground/terrain_samples.h"

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

int sampleScore(int column, int row, uint16_t terrain) {
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  // Starting at 1 lets a hex with no matching neighbour still beat the initial best of 0. Three
  // matching neighbours give 1 + 3 * 2 = 7.
  int score = 1;
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (cell != nullptr && hexField(*cell, kTerrain) == terrain) score += 2;
  }
  return score;
}

}  // namespace

TerrainSampleHexes findTerrainSampleHexes() {
  TerrainSampleHexes samples;
  std::array<int, kTerrainLastHexTerrain + 1> bestScores{};
  forEachPlayAreaHex([&](int column, int row, const HexCell& cell) {
    const uint16_t terrain = hexField(cell, kTerrain);
    if (terrain == kTerrainNone || hexField(cell, kControl) == kControlNone) return;
    const int score = sampleScore(column, row, terrain);
    // Equality is rejected too, which keeps the first of equal hexes.
    if (score <= bestScores[terrain]) return;
    bestScores[terrain] = score;
    samples[terrain] = {true, static_cast<int16_t>(column), static_cast<int16_t>(row)};
  });
  return samples;
}

}  // namespace vostrel
