/*
 * Brings the selected stack and the panels up to date after a unit has carried out an order. A
 * negative index, or a unit outside the selected stack, refreshes nothing and returns 0.
 */
#include "rules/units/unit_order_refresh.h"

#include <cstddef>

#include "data/game_database.h"
#include "rules/map/map_view_services.h"
#include "rules/map/selected_stack.h"
#include "rules/map/stack_selection.h"

namespace vostrel {

int16_t refreshAfterUnitOrder(const UnitOrderBody& body, int16_t unitIndex) {
  if (unitIndex < 0) return 0;
  const StackMoveRecord& stack = selectedStack();
  size_t slot = 0;
  while (slot < stack.units.size() && stack.units[slot] != unitIndex) ++slot;
  if (slot == stack.units.size()) return 0;
  // A moving unit's changed movement or state changes the selection's move.
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (stack.movingUnits[slot] != -1 && unit != nullptr) selectStackAt(unit->column, unit->row, unitIndex);
  // This hex comes from the order body, so it need not be the unit's own.
  if (HexCell* cell = hexAt(gameDatabase().hexMap, body.column, body.row)) setHexField(*cell, kRedraw, 1);
  mapView().requestPanelRedraw(12, 1);
  mapView().requestPanelRedraw(13, 1);
  return 1;
}

}  // namespace vostrel
