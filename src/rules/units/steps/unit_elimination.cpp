/*
 * Carries out the loss of a whole unit: it clears the selection, counts and logs the loss, then
 * tries a rebuild and falls back to withdrawal. The record stays in the unit list either way, so
 * unit indexes remain valid.
 */
#include "rules/units/steps/unit_elimination.h"

#include "data/game_database.h"
#include "rules/history/history_log_events.h"
#include "rules/map/map_view_services.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/units/steps/unit_rebuild.h"
#include "rules/units/steps/unit_steps.h"

namespace vostrel {

namespace {

// The count stops here, well before its byte could wrap to 0 and make the unit look never lost.
constexpr uint8_t kMaxEliminationCount = 200;

void markUnitHexForRedraw(const UnitRecord& unit) {
  if (HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row)) setHexField(*cell, kRedraw, 1);
}

}  // namespace

void eliminateUnit(int unitIndex, bool noRebuild, bool onlyHqRebuilds) {
  UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return;
  if (isUnitSelected(unitIndex)) clearSelection(false, false);
  markUnitHexForRedraw(*unit);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawDirtyHexes);
  // A support unit that keeps coming back is logged without counting it again.
  const bool lostBefore = unit->unitType != kUnitTypeCombat && unit->kiaStatus != 0 && unit->eliminationCount != 0;
  // Counted after lostBefore is read, which must see earlier losses only, and before the rebuild,
  // which tests the count: a one-life unit returns at 1 and is refused at 2.
  if (unit->eliminationCount < kMaxEliminationCount) ++unit->eliminationCount;
  // Logged before the rebuild, which can change the column and row.
  log_history_event(lostBefore ? kHistoryEventUnitUncounted : kHistoryEventUnit, unit->column, unit->row, unitIndex);
  const bool mayRebuild = !noRebuild && (!onlyHqRebuilds || unit->unitType == kUnitTypeHeadquarters);
  if (!mayRebuild || !rebuildEliminatedUnit(unitIndex)) withdrawUnitRecord(unitIndex);
  // Marks the hex a second time because a rebuild at an objective moves the unit; the first mark
  // covered the hex it left.
  markUnitHexForRedraw(*unit);
}

void withdrawUnitRecord(int unitIndex) {
  UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return;
  unit->omaIndex = 0;
  unit->arrivalTurn = 0;
  unit->topStepIndex = 0;
  unit->onMap = 0;
  unit->transportMode = 0;
  unit->atSea = 0;
  unit->pinned = 0;
  unit->alertStatus = 0;
  // refreshAllUnitSteps passes over units with this flag.
  unit->withdrawn = 1;
  unit->removalTurn = static_cast<uint8_t>(gameState().turn);
  writeOffSteps(unit->stepStates);
}

}  // namespace vostrel
