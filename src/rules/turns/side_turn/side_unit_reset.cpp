/*
 * Brings strong points and units on the map into their state for a new turn. For each side, strong
 * points with an abandoned linked position are destroyed first, then the units are reset one by
 * one. The two are tied through the linked position: a fixed unit there keeps its strong point
 * standing, and a unit stays fixed only while an intact strong point of its side is linked to its
 * hex.
 */
#include "rules/turns/side_turn/side_unit_reset.h"

#include "data/game_database.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/units/steps/strong_point_steps.h"
#include "rules/units/values/unit_movement_points.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

bool isPlacedAndIntact(const StrongPointRecord& strongPoint) {
  return strongPoint.column != 0 && strongPoint.row != 0 && strongPoint.destroyed == 0;
}

// One coordinate other than 0 is enough. Strong points without a link must be left out of the
// garrison test, which would look for their garrison at 0, 0.
bool hasLinkedPosition(const StrongPointRecord& strongPoint) {
  return strongPoint.releaseColumn != 0 || strongPoint.releaseRow != 0;
}

// A strong point whose garrison has left its linked position cannot hold.
void destroyUnmannedStrongPoints(int16_t side) {
  std::vector<StrongPointRecord>& strongPoints = gameDatabase().strongPoints;
  for (size_t index = 0; index < strongPoints.size(); ++index) {
    const StrongPointRecord& strongPoint = strongPoints[index];
    if (strongPoint.side != side || !isPlacedAndIntact(strongPoint) || !hasLinkedPosition(strongPoint)) continue;
    if (isStrongPointManned(static_cast<int16_t>(index)) == 0) destroyStrongPoint(static_cast<int>(index));
  }
}

// Runs for both sides at each turn start, so the opponent's movement points are refilled too. Only
// the fire mark waits for the unit's own side to move.
void resetUnitForTurn(int16_t index, UnitRecord& unit, bool sideToMove) {
  if (unit.arrivalStatus == kArrivalFixedInStrongPoint && countSideStrongPointsAt(index, unit.side) == 0) {
    unit.arrivalStatus = 0;
  }
  if (sideToMove) unit.revealedByFire = 0;
  unit.doneFlag = 0;
  unit.aiAttackMark = 0;
  // The field is one byte, so the allowance has to lie between 0 and 255.
  unit.operationPoints = static_cast<uint8_t>(unitMovementAllowance(index));
  unit.extraOperationPoints = 0;
  // Ships carry a unit across turns; trucks or trains boarded on entering
  // through an OMA this turn still carry it.
  if (unit.transportMode != kTransportByShips && unit.arrivedOnTransport == 0) unit.transportMode = 0;
  unit.onNavalLane = 0;
  const HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row);
  if (cell == nullptr || !hasTerrainAndSide(*cell)) setUnitStateFromHex(index);
}

}  // namespace

void resetSideUnits() {
  resetSideUnitsOf(kSideAllied);
  resetSideUnitsOf(kSideAxis);
  clearHighlightedUnit();
}

// Units off the map keep their old values.
void resetSideUnitsOf(int16_t side) {
  destroyUnmannedStrongPoints(side);
  const bool sideToMove = side == gameState().sideToMove;
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    if (unit.side == side && unit.onMap != 0) resetUnitForTurn(static_cast<int16_t>(index), unit, sideToMove);
  }
}

// A fixed unit in any slot of the linked hex counts, not just the top one. A bad index or a
// position outside the map gives 0, the same answer as an empty hex.
int16_t isStrongPointManned(int16_t index) {
  const StrongPointRecord* strongPoint = recordAt(gameDatabase().strongPoints, index);
  if (strongPoint == nullptr) return 0;
  const HexCell* cell = hexAt(gameDatabase().hexMap, strongPoint->releaseColumn, strongPoint->releaseRow);
  if (cell == nullptr) return 0;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(*cell, slot));
    if (unit != nullptr && unit->arrivalStatus == kArrivalFixedInStrongPoint) return 1;
  }
  return 0;
}

// Matches the linked position, not the hex the strong point stands on. For a unit at 12, 7, a
// strong point at 13, 7 linked to 12, 7 counts, while one linked to 12, 8 does not.
int16_t countSideStrongPointsAt(int16_t unitIndex, int16_t side) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return 0;
  int16_t count = 0;
  for (const StrongPointRecord& strongPoint : gameDatabase().strongPoints) {
    if (strongPoint.side == side && isPlacedAndIntact(strongPoint) && strongPoint.releaseColumn == unit->column &&
        strongPoint.releaseRow == unit->row) {
      ++count;
    }
  }
  return count;
}

}  // namespace vostrel
