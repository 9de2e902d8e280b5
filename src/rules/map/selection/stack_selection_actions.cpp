/*
 * Drives the shared selected stack for a map click, a computer opponent's move and a test of
 * whether a hex is in reach. All three end in pickStackInHex, either directly or through
 * selectStackAt, which takes its hex from the unit when one is named. The computer's path picks
 * quietly, then overwrites the target in the record and issues the order, so it needs neither a
 * traced route nor a moved view.
 */
#include "rules/map/selection/stack_selection_actions.h"

#include <cstdint>

#include "data/game_database.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/movement/stack_move_order.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/screen_services.h"

namespace vostrel {

namespace {

// Screen pixels of a hex cell in the map view; even columns sit half a hex lower.
constexpr int32_t kHexPixelWidth = 30;
constexpr int32_t kHexPixelHeight = 32;
constexpr int32_t kHexCentreX = 19;
constexpr int32_t kEvenColumnDrop = 16;

// With the view origin at 1, 1, hex 4, 3 gives x = 3 * 30 + 19 = 109 and y = 3 * 32 + 16 = 112.
// Parity is taken from the map column, not from the offset in the view, so the drop stays right
// when the view is scrolled.
void movePointerToHex(int column, int row) {
  int32_t originColumn = 0;
  int32_t originRow = 0;
  mapView().getViewOrigin(originColumn, originRow);
  const int32_t x = (column - originColumn) * kHexPixelWidth + kHexCentreX;
  int32_t y = (row - originRow + 1) * kHexPixelHeight;
  if (column % 2 == 0) y += kEvenColumnDrop;
  screenServices().qvgsSetCursorPos(x, y);
}

}  // namespace

void clickStackHex(int column, int row, bool moveCursor) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr || topUnit(*cell) == kNoIndex) return;
  if (moveCursor) movePointerToHex(column, row);
  const StackMoveRecord& stack = selectedStack();
  if (stack.selected != 0 && stack.startCol == column && stack.startRow == row) {
    clearSelection(false, false);
    mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
    return;
  }
  selectStackAt(column, row, -1);
}

void selectUnitForMove(int unitIndex, int targetColumn, int targetRow) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return;
  clearSelection(false, false);
  pickStackInHex(unit->column, unit->row, unitIndex, true);
  if (HexCell* cell = hexAt(gameDatabase().hexMap, unit->column, unit->row)) setHexField(*cell, kRedraw, 1);
  selectedAtSea() = unit->atSea;
  gameState().currentCountry = unit->country;
  StackMoveRecord& stack = selectedStack();
  // Set after the pick, which fills the target from the lead's stored one and would overwrite
  // this.
  stack.targetCol = static_cast<uint8_t>(targetColumn);
  stack.targetRow = static_cast<uint8_t>(targetRow);
  stack.tracedTargetCol = 0;
  stack.tracedTargetRow = 0;
  setBits(stack.stackFlags, kMoveMode, 1);
  orderStackMove(true);
}

void stackMoveCostTo(const StackMoveRecord& record, int column, int row) {
  const int16_t moverIndex = lowestSlotMovingUnit(record);
  const UnitRecord* mover = recordAt(gameDatabase().units, moverIndex);
  if (mover == nullptr) return;
  selectStackAt(mover->column, mover->row, moverIndex);
  // Stored path costs include kStartReachCost, so it is taken off before the comparison. A
  // negative result counts as out of reach and leaves the stack selected. With 8 operation points
  // and 2 extra, costs 0 to 10 deselect and 11 does not.
  const int cost = pathCostAt(column, row) - kStartReachCost;
  if (cost >= 0 && cost <= mover->operationPoints + mover->extraOperationPoints) clearSelection(false, false);
}

}  // namespace vostrel
