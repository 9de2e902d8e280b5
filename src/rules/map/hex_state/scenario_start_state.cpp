/*
 * Puts units, strong points, objectives and countries into their state for the first turn. Order
 * matters: unknown types are applied before contact can reveal them, and units are placed before
 * the reveal, because placing gives held units the arrival turn that keeps them out of it.
 */
#include "rules/map/hex_state/scenario_start_state.h"

#include "data/game_database.h"
#include "rules/map/control/hex_control_settlement.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/values/unknown_unit_types.h"

namespace vostrel {

namespace {

// An unknown type arriving later than this stays unknown whatever stands near.
constexpr uint8_t kLastArrivalKnownByContact = 1;

bool insidePlayArea(int column, int row) { return containsHex(playRect(activeScenario()), column, row); }

void placeUnitsDueAtStart() {
  for (UnitRecord& unit : gameDatabase().units) {
    if (unit.withdrawn != 0) continue;
    unit.onMap = 0;
    unit.sighting = 0;
    // Must come before the placement test: a held unit with arrival turn 0 would otherwise pass it
    // and stand on the map.
    if (unit.alertStatus >= kFirstHeldAlertStatus) unit.arrivalTurn = kArrivalTurnHeld;
    if (isPlaced(unit) && unit.arrivalTurn == 0 && insidePlayArea(unit.column, unit.row)) unit.onMap = 1;
  }
}

void revealUnknownTypesInContact() {
  for (UnitRecord& unit : gameDatabase().units) {
    if (unit.unknownTypeActive == 0 || unit.arrivalTurn > kLastArrivalKnownByContact) continue;
    // Either a combat unit or a strong point in the same or an adjacent hex is enough; units with
    // arrival turn 1 are tested as well, at the hex in their record.
    const bool enemyNear = distanceToNearestEnemyCombatUnit(unit.column, unit.row, unit.side, false, false) <= 1 ||
                           distanceToNearestEnemyStrongPoint(unit.column, unit.row, unit.side) <= 1;
    if (enemyNear) unit.unknownTypeActive = 0;
  }
}

void resetObjectiveHolders() {
  for (ObjectiveRecord& objective : gameDatabase().objectives) {
    const HexCell* cell = hexUnlessUnplaced(objective.column, objective.row);
    // An objective on an unplaced or uncontrolled hex keeps its owner and counters as they were.
    if (cell == nullptr || hexField(*cell, kControl) == kControlNone) continue;
    objective.owner = static_cast<uint8_t>(settledControl(hexField(*cell, kControl)));
    objective.captured = 0;
    objective.captureResult = {};
    objective.captureTurn = 0;
    objective.turnsHeldAxis = 0;
    objective.turnsHeldAllied = 0;
    objective.axisPeriodTurns = {};
    objective.alliedPeriodTurns = {};
  }
}

}  // namespace

void initialiseOnMapState() {
  markTargetHex(-1, -1);
  applyUnknownUnitTypes();
  placeUnitsDueAtStart();
  revealUnknownTypesInContact();
  for (StrongPointRecord& point : gameDatabase().strongPoints) {
    point.onMap = isPlaced(point) && insidePlayArea(point.column, point.row) ? 1 : 0;
  }
  resetObjectiveHolders();
  for (CountryRecord& country : gameDatabase().countries) {
    // A country without a side keeps its counters.
    if (country.side == 0) continue;
    country.gameCounterA = 0;
    country.gameCounterB = 0;
  }
}

}  // namespace vostrel
