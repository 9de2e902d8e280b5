/*
 * Keeps the move target in step between the selected stack's record and the records of its moving
 * units. The units' copies outlast the selection: pickStackInHex reads the lead's copy back when
 * the stack is picked again.
 */
#include "rules/map/selection/stack_targets.h"

#include <cstdint>

#include "data/game_database.h"
#include "rules/map/map_view_services.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"

namespace vostrel {

namespace {

void setMoversTarget(uint8_t column, uint8_t row) {
  for (const int16_t mover : selectedStack().movingUnits) {
    if (UnitRecord* unit = recordAt(gameDatabase().units, mover)) {
      unit->moveTargetColumn = column;
      unit->moveTargetRow = row;
    }
  }
}

}  // namespace

void setSelectionTarget(int column, int row, bool force) {
  StackMoveRecord& stack = selectedStack();
  const auto targetColumn = static_cast<uint8_t>(column);
  const auto targetRow = static_cast<uint8_t>(row);
  if (!force && stack.targetCol == targetColumn && stack.targetRow == targetRow) return;
  stack.targetCol = targetColumn;
  stack.targetRow = targetRow;
  setMoversTarget(targetColumn, targetRow);
  retraceSelectedRoute();
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawDirtyHexes);
}

// Reaches the units through the selection's mover slots, so it has no effect once clearSelection
// has emptied them. The stack's own target stays.
void clearSelectionTargetBytes() { setMoversTarget(0, 0); }

}  // namespace vostrel
