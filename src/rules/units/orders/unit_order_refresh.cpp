/*
 * Brings the selection and panels up to date after an order has changed a unit; a unit outside the
 * selection causes no redraw.
 */
#include "rules/units/orders/unit_order_refresh.h"

#include "data/game_database.h"
#include "rules/map/map_view_services.h"
#include "rules/map/selection/selection_membership.h"
#include "rules/map/selection/stack_selection.h"

namespace vostrel {

int16_t refreshAfterUnitOrder(const UnitOrderBody& body, int16_t unitIndex) {
  bool isMoving = false;
  if (!isUnitInSelectedStack(unitIndex, isMoving)) return 0;
  // A moving unit's changed movement or state changes the selection's move.
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (isMoving && unit != nullptr) selectStackAt(unit->column, unit->row, unitIndex);
  // The order's hex can differ from the unit's present hex, which the reselection uses; one off
  // the map is skipped.
  if (HexCell* cell = hexAt(gameDatabase().hexMap, body.column, body.row)) setHexField(*cell, kRedraw, 1);
  mapView().requestPanelRedraw(12, 1);
  mapView().requestPanelRedraw(13, 1);
  return 1;
}

}  // namespace vostrel
