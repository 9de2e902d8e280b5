#pragma once

#include <vector>

#include "data/game_database.h"

namespace vostrel {

// Calls `visit` on every cell of the map, outside the play area too, so that
// no derived word keeps a stale value anywhere.
template <typename Visit>
void forEachMapCell(Visit&& visit) {
  for (std::vector<HexCell>& column : gameDatabase().hexMap) {
    for (HexCell& cell : column) visit(cell);
  }
}

// The cell of an object at (column, row), or nullptr when the object is not
// placed (column and row both 0) or its position, read from a file, lies off the map.
inline HexCell* hexUnlessUnplaced(int column, int row) {
  if (column == 0 && row == 0) return nullptr;
  return hexAt(gameDatabase().hexMap, column, row);
}

// As hexUnlessUnplaced, for the rebuilds that want both a column and a row.
inline HexCell* hexWithColumnAndRow(int column, int row) {
  if (column == 0 || row == 0) return nullptr;
  return hexAt(gameDatabase().hexMap, column, row);
}

}  // namespace vostrel
