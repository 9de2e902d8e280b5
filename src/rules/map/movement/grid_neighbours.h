#pragma once

#include <cstddef>

#include "data/records/scenario_rect.h"
#include "rules/map/geometry/hex_geometry.h"

namespace vostrel {

// The rows a step in `direction` (0-5) moves from a hex of column `col`.
inline int rowChangeOf(int col, size_t direction) {
  return (col & 1) != 0 ? kRowChangeOddColumn[direction] : kRowChangeEvenColumn[direction];
}

// The neighbour of (col, row) in `direction` (0-5), into (nextCol, nextRow);
// true when it lies inside `rect`. Inline for the loops over the movement
// grid, which visit six neighbours of every hex they expand.
inline bool neighbourInRect(const ScenarioRect& rect, int col, int row, int direction, int& nextCol, int& nextRow) {
  const auto index = static_cast<size_t>(direction);
  nextCol = col + kColumnChange[index];
  nextRow = row + rowChangeOf(col, index);
  return containsHex(rect, nextCol, nextRow);
}

}  // namespace vostrel
