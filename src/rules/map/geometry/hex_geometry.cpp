/*
 * Integer arithmetic on a hex grid whose alternate columns are shifted by half a hex. Stepping and
 * listing neighbours share the direction tables, with the row change picked by the parity of the
 * column being left. Distance and heading come straight from the coordinates, without walking the
 * grid.
 */
#include "rules/map/geometry/hex_geometry.h"

#include <cstdlib>

namespace vostrel {
namespace {

bool isOddColumn(int32_t column) { return (column & 1) != 0; }

int16_t rowChange(int32_t column, int direction) {
  return isOddColumn(column) ? kRowChangeOddColumn[direction] : kRowChangeEvenColumn[direction];
}

void listNeighboursBounded(int32_t column, int32_t row, NeighbourList& out, int32_t firstColumn, int32_t endColumn,
                           int32_t firstRow, int32_t endRow) {
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    const int32_t neighbourColumn = column + kColumnChange[direction];
    const int32_t neighbourRow = row + rowChange(column, direction);
    const bool inside = neighbourColumn >= firstColumn && neighbourColumn < endColumn && neighbourRow >= firstRow &&
                        neighbourRow < endRow;
    out[direction] = inside ? NeighbourHex{neighbourColumn, neighbourRow} : NeighbourHex{-1, -1};
  }
}

}  // namespace

int16_t stepHex(int16_t& column, int16_t& row, int direction, int noBounds, const ScenarioRect& rect) {
  if (direction < 0 || direction >= kHexDirectionCount) return 0;
  // Kept because the row change depends on the column being left; after the next line the parity
  // may have flipped.
  const int16_t startColumn = column;
  column = static_cast<int16_t>(column + kColumnChange[direction]);
  row = static_cast<int16_t>(row + rowChange(startColumn, direction));
  return (noBounds != 0 || containsHex(rect, column, row)) ? 1 : 0;
}

void listNeighbourHexes(int32_t column, int32_t row, NeighbourList& out, const ScenarioRect& rect) {
  listNeighboursBounded(column, row, out, rect.firstColumn, rect.endColumn, rect.firstRow, rect.endRow);
}

void listNeighbourHexesWithin(int32_t column, int32_t row, NeighbourList& out, int32_t columns, int32_t rows) {
  listNeighboursBounded(column, row, out, 0, columns, 0, rows);
}

void listNeighbourHexesOnMap(int32_t column, int32_t row, NeighbourList& out, int32_t endColumn, int32_t endRow) {
  listNeighboursBounded(column, row, out, 0, endColumn, 0, endRow);
}

int16_t hexDistance(int16_t column1, int16_t row1, int16_t column2, int16_t row2) {
  const int16_t columnSteps = static_cast<int16_t>(std::abs(column1 - column2));
  // Moving across columns also covers up to half that many rows in the direction
  // the zigzag favours; only the rows beyond that cost extra steps.
  int16_t covered = static_cast<int16_t>(columnSteps + 1);
  int16_t rowSteps = 0;
  // The zigzag favours up from an odd column and down from an even one. In that direction covered
  // keeps its extra 1, so the halving rounds up; the other way it rounds down. From (2,5) to
  // (5,8): 3 columns cover 4 / 2 = 2 rows, 1 row is left, distance 4. From (2,5) to (5,2) only 3 /
  // 2 = 1 row is covered, so the distance is 5.
  if (isOddColumn(column1)) {
    if (row2 > row1) {
      rowSteps = static_cast<int16_t>(row2 - row1);
      covered = columnSteps;
    } else {
      rowSteps = static_cast<int16_t>(row1 - row2);
    }
  } else if (row2 >= row1) {
    rowSteps = static_cast<int16_t>(row2 - row1);
  } else {
    rowSteps = static_cast<int16_t>(row1 - row2);
    covered = columnSteps;
  }
  covered = static_cast<int16_t>(covered / 2);
  const int16_t extraRows = static_cast<int16_t>(rowSteps - covered);
  return extraRows > 0 ? static_cast<int16_t>(columnSteps + extraRows) : columnSteps;
}

int16_t hexDirection(int16_t column1, int16_t row1, int16_t column2, int16_t row2) {
  // Four groups of three: target row below, same row from an odd column, row above, same row from
  // an even column. Within a group the order is higher column, same column, lower column. From
  // (3,4) to (4,4) the index is 3 + 0, giving 2, south-east; from (2,4) to (3,4) it is 9 + 0,
  // giving 1, north-east.
  static constexpr std::array<int16_t, 12> kDirectionTable{2, 3, 4, 2, -1, 4, 1, 0, 5, 1, -1, 5};
  const int columnIndex = column2 > column1 ? 0 : (column2 == column1 ? 1 : 2);
  int rowBase = 0;
  if (row2 < row1) {
    rowBase = 6;
  } else if (row2 == row1) {
    rowBase = isOddColumn(column1) ? 3 : 9;
  }
  return kDirectionTable[rowBase + columnIndex];
}

}  // namespace vostrel
