/*
 * Flips a unit's exit mark, writing it before the stack is selected and the redraws are requested.
 */
#include "rules/units/exit_marks.h"

#include "data/game_database.h"
#include "rules/map/map_view_services.h"
#include "rules/map/stack_selection.h"

namespace vostrel {

namespace {

constexpr int32_t kStackPanelSlotsRequest = 12;

}  // namespace

void toggleUnitExitMark(int16_t index) {
  UnitRecord* unit = recordAt(gameDatabase().units, index);
  if (unit == nullptr) return;
  // Any nonzero mark counts as set, so the field ends as 0 or 1.
  unit->holdPosition = unit->holdPosition != 0 ? 0 : 1;
  selectStackAt(unit->column, unit->row, index);
  mapView().requestPanelRedraw(kStackPanelSlotsRequest, 1);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawDirtyHexes);
}

}  // namespace vostrel
