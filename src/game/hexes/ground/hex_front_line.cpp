#include <string>

#include "data/game_database.h"
#include "game/hexes/ground/hex_edge_patterns.h"
#include "game/hexes/ground/hex_ground.h"
#include "rules/map/geometry/active_map_geometry.h"

namespace vostrel {

namespace {

// Left in the shared text buffer for the value overlay that shows it, so the
// edges found for a hex can be checked on the map.
void traceEdge(int direction, uint8_t mask) {
  sharedTextBuffer() = "Side " + std::to_string(direction) + ", value " + std::to_string(mask) + " hexValue " +
                       std::to_string(1 << direction) + " index " + std::to_string(kHexEdgePatternTable[mask]);
}

}  // namespace

// Control values are compared as stored: a hex taken this turn (3 or 4) is
// not yet of its taker's side, so both it and its neighbours see an edge.
bool frontLinePattern(int16_t column, int16_t row, int16_t* patternIndex) {
  HexMap& map = gameDatabase().hexMap;
  const HexCell* cell = hexAt(map, column, row);
  if (cell == nullptr) return false;
  const uint16_t control = hexField(*cell, kControl);
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  uint8_t mask = 0;
  int lastEdge = -1;
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    const NeighbourHex& hex = neighbours[static_cast<size_t>(direction)];
    const HexCell* neighbour = hexAt(map, hex.column, hex.row);
    if (neighbour == nullptr) continue;
    const uint16_t neighbourControl = hexField(*neighbour, kControl);
    if (neighbourControl == kControlNone || neighbourControl == control) continue;
    if (patternIndex == nullptr) return true;
    mask = static_cast<uint8_t>(mask | (1u << direction));
    lastEdge = direction;
  }
  if (mask == 0) return false;
  // Each edge overwrites the line of the one before; only the last remains.
  traceEdge(lastEdge, mask);
  *patternIndex = edgePatternOffset(mask);
  return true;
}

}  // namespace vostrel
