#include "game/panels/command_bar/hexside_marks.h"

#include <array>

#include "data/game_database.h"
#include "game/hexes/ground/hex_ground.h"
#include "game/hexes/marker_sheet.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/selection/selected_stack.h"

namespace vostrel {

namespace {

// The main screen's buttons picture holds the blow, repair and plain pontoon
// faces; the marker sheet holds a pontoon pointing back at the stack.
constexpr int32_t kButtonsPicture = 13;
constexpr int16_t kBlowCellX = 657;
constexpr int16_t kRepairCellX = 696;
constexpr int16_t kPontoonCellX = 735;
constexpr int16_t kButtonCellY = 1;
// By the direction from the marked hex to the stack's hex.
constexpr std::array<int32_t, kHexDirectionCount> kPontoonTowardStackCells{77, 78, 79, 61, 62, 63};

// The direction from the hex to the selected stack's hex when that hex is a
// neighbour on the map held by a side; -1 otherwise.
int directionToSelectedStack(int column, int row) {
  const StackMoveRecord& stack = selectedStack();
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    const NeighbourHex& neighbour = neighbours[static_cast<size_t>(direction)];
    if (neighbour.column != stack.startCol || neighbour.row != stack.startRow) continue;
    const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (cell != nullptr && hasTerrainAndSide(*cell)) return direction;
  }
  return -1;
}

}  // namespace

int32_t bridgeActionMarkerCell(int16_t& x, int16_t& y, int16_t mark) {
  if (mark == kBridgeMarkPontoon) {
    const int direction = directionToSelectedStack(x, y);
    if (direction >= 0) {
      const CellOrigin origin =
          pictureCellOrigin(kPontoonTowardStackCells[static_cast<size_t>(direction)], kMarkerSheetColumns);
      x = static_cast<int16_t>(origin.x);
      y = static_cast<int16_t>(origin.y);
      return kMarkerSheetPicture;
    }
  }
  x = mark == kBridgeMarkBlow ? kBlowCellX : mark == kBridgeMarkRepair ? kRepairCellX : kPontoonCellX;
  y = kButtonCellY;
  return kButtonsPicture;
}

bool clearHexsideMarks() {
  bool cleared = false;
  forEachPlayAreaHex([&](int, int, HexCell& cell) {
    if (hexField(cell, kBridgeActionMark) == 0) return;
    setHexField(cell, kBridgeActionMark, 0);
    setHexField(cell, kRedraw, 1);
    cleared = true;
  });
  return cleared;
}

}  // namespace vostrel
