#pragma once

#include "data/game_database.h"

namespace vostrel {

// Most passes leave out hexes that are not part of the map or that no side holds.
inline bool hasTerrainAndSide(const HexCell& cell) {
  return hexField(cell, kTerrain) != 0 && hexField(cell, kControl) != kControlNone;
}

// Calls visit(column, row, cell) on every hex of the play area, columns outer
// and rows inner, both ascending. A play area read from a file may reach past
// the map; the hexes it names beyond the map are skipped.
template <typename Visit>
void forEachPlayAreaHex(Visit&& visit) {
  const ScenarioRect rect = playRect(activeScenario());
  HexMap& map = gameDatabase().hexMap;
  for (int column = rect.firstColumn; column < rect.endColumn; ++column) {
    for (int row = rect.firstRow; row < rect.endRow; ++row) {
      HexCell* cell = hexAt(map, column, row);
      if (cell != nullptr) visit(column, row, *cell);
    }
  }
}

}  // namespace vostrel
