#pragma once

#include <algorithm>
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

// The hexes within `reach` columns and rows of a hex, clipped to the play area;
// the last column and row are inclusive. Empty when the hex lies far outside.
struct HexBox {
  int firstColumn = 0;
  int lastColumn = -1;
  int firstRow = 0;
  int lastRow = -1;
};

inline HexBox playAreaBoxAround(int column, int row, int reach) {
  const ScenarioRect rect = playRect(activeScenario());
  return HexBox{.firstColumn = std::max(column - reach, static_cast<int>(rect.firstColumn)),
                .lastColumn = std::min(column + reach, rect.endColumn - 1),
                .firstRow = std::max(row - reach, static_cast<int>(rect.firstRow)),
                .lastRow = std::min(row + reach, rect.endRow - 1)};
}

}  // namespace vostrel
