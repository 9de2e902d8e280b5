/*
 * Gives the ready units of the side to move their closing action by walking the unit list once per
 * call. Refitting is tried first, then laying a detachment, then digging in, and the last two need
 * supply to spare and an operation. Laying a detachment ends the call with 1, and the next call
 * walks from the first unit again, so a caller repeats it until it returns 0.
 */
#include "ai/assets/placements/detachments.h"

#include <cstddef>
#include <vector>

#include "ai/assets/side_units.h"
#include "ai/moves/move_hex_terms.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/movement/delay_detachment.h"
#include "rules/map/movement/stack_entrenchment.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/units/orders/refit.h"
#include "rules/units/values/unit_readiness.h"

namespace vostrel {

namespace {

// A detachment is only worth its unit this close to the enemy.
constexpr int kDetachmentEnemyReach = 7;
// Without supply delivered this turn a unit keeps its last point for itself.
constexpr uint8_t kDetachmentSupplyToSpare = 2;
// Matched against the operation's detachmentRule; the two values after it are what gets written to
// entrenchClass.
constexpr uint8_t kLaysDetachments = 1;
constexpr uint8_t kDetachmentDugIn = 1;
constexpr uint8_t kDetachmentHedgehog = 2;

// A unit supplied this turn passes whatever it carries; otherwise carrying 1 fails and 2 passes.
bool detachmentHasSupplyToSpare(const UnitRecord& unit) {
  return unit.suppliedThisTurn != 0 || unit.carriedSupply >= kDetachmentSupplyToSpare;
}

// Null when the unit has no formation record or that formation has no operation of the side, and
// the unit then neither detaches nor digs in.
const AiOperationRecord* detachmentOperationOf(const UnitRecord& unit) {
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit.formationIndex);
  return formation != nullptr ? sideOperationRecord(formation->aiOperationIndex) : nullptr;
}

// The distance test is strict: for a unit 3 hexes from the enemy a neighbour must lie at 2 or
// less, so a detachment never goes sideways or back.
bool isFreeDetachmentHex(const HexCell& cell, int nearerThan) {
  const GameDatabase& database = gameDatabase();
  return hasTerrainAndSide(cell) && hexField(cell, kRouteExcluded) == 0 &&
         recordAt(database.units, topUnit(cell)) == nullptr && hexEnemyDistance(cell) < nearerThan &&
         hexField(cell, kControl) == gameState().sideToMove &&
         recordAt(database.strongPoints, strongPoint(cell)) == nullptr && hexField(cell, kMarkerLevel) == 0;
}

// Digs the unit in where its side holds the ground: a hedgehog where it may
// form one, else an entrenchment; either costs a point of its supply.
void detachmentDigInWhereHeld(int unitIndex, UnitRecord& unit) {
  const HexCell* cell = hexWithColumnAndRow(unit.column, unit.row);
  if (cell == nullptr || hexField(*cell, kControl) != gameState().sideToMove) return;
  uint8_t entrenchment = 0;
  // The order settles the choice: a plain entrenchment is looked at only when the hedgehog is
  // refused.
  if (hedgehogRestriction(unitIndex) == kEntrenchAllowed) {
    entrenchment = kDetachmentHedgehog;
  } else if (entrenchRestriction(unitIndex) == kEntrenchAllowed) {
    entrenchment = kDetachmentDugIn;
  } else {
    return;
  }
  // Reached only once a form is allowed, so a unit refused both keeps its action and its supply
  // point.
  markUnitActed(unit, kActedEntrenched, false);
  useUnitSupplyPoint(unit);
  unit.entrenchClass = entrenchment;
}

}  // namespace

// Depends on the enemy distances already stored in the hexes. The unit's own distance serves
// twice: as the limit of 7, which is still accepted, and as the bound its neighbours must beat.
int16_t findDetachmentHex(int unitIndex, int16_t& column, int16_t& row) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr || unit->canDetach == 0 || unit->unitType != kUnitTypeCombat) return 0;
  const HexCell* own = hexWithColumnAndRow(unit->column, unit->row);
  if (own == nullptr) return 0;
  const int enemyDistance = hexEnemyDistance(*own);
  if (enemyDistance > kDetachmentEnemyReach) return 0;

  NeighbourList neighbours;
  listNeighbourHexes(unit->column, unit->row, neighbours);
  bool found = false;
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (cell == nullptr || !isFreeDetachmentHex(*cell, enemyDistance)) continue;
    // The loop runs on after a match, so a later neighbour overwrites an earlier one.
    column = static_cast<int16_t>(neighbour.column);
    row = static_cast<int16_t>(neighbour.row);
    found = true;
  }
  return found ? 1 : 0;
}

int16_t stepDetachments() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const int unitIndex = static_cast<int>(index);
    UnitRecord& unit = units[index];
    if (!isInPlayForSideToMove(unit) || unit.canAct == 0) continue;
    // Stands before the supply test, so a unit short of supply can still refit. A refitting unit
    // does nothing else in this walk.
    if (canUnitRefit(unitIndex)) {
      refitUnit(static_cast<int16_t>(unitIndex), true);
      continue;
    }
    if (!detachmentHasSupplyToSpare(unit)) continue;
    const AiOperationRecord* operation = detachmentOperationOf(unit);
    if (operation == nullptr) continue;
    int16_t column = 0;
    int16_t row = 0;
    // The search runs only under an operation that lays detachments, and column and row hold a hex
    // only when it returns 1.
    if (operation->detachmentRule == kLaysDetachments && findDetachmentHex(unitIndex, column, row) != 0) {
      // Taken before the action is marked and the detachment placed, so it records whether the
      // unit was entrenched beforehand.
      unit.entrenchedBeforeDetaching = unit.entrenchClass != 0 ? 1 : 0;
      markUnitActed(unit, kActedDelayDetachment, false);
      placeDelayDetachment(column, row, unitIndex);
      return 1;
    }
    // Also reached by units whose operation lays detachments but which found no hex for one.
    detachmentDigInWhereHeld(unitIndex, unit);
  }
  return 0;
}

}  // namespace vostrel
