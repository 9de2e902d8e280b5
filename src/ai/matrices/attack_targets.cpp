/*
 * Finds the targets one unit may attack and enters it as an attacker of their matrix entries.
 * Enemy units and strong points are walked separately, but both pass through targetOpenToScope,
 * which applies the limits of the build and the unit, and then targetAddAttacker, which checks
 * reach before it creates an entry and assigns a position. Reach is read from the movement search,
 * whose costs must belong to the unit named in the scope. The matrix country in the shared state
 * must be set, because it decides which side counts as the enemy.
 */
#include "ai/matrices/attack_targets.h"

#include "ai/ai_work_marks.h"
#include "ai/matrices/attack_hex_terms.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/attack_positions.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/queries/map_queries.h"

namespace vostrel {

namespace {

constexpr int kTargetNearAreaRadius = 3;
// Reach costs of the movement search count from 10 at the start hex.
constexpr int kTargetSearchBase = 10;

bool targetHexHoldsCombatUnit(const HexCell& cell) {
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (unit != nullptr && unit->unitType == kUnitTypeCombat) return true;
  }
  return false;
}

bool targetHexHoldsUnitApart(const HexCell& cell, int country) {
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (unit != nullptr && !countriesShareHexes(unit->country, country)) return true;
  }
  return false;
}

// The tests of the operation's area that unit and strong-point targets share.
bool targetInOperationArea(const HexCell& cell) {
  const AttackMatrixState& state = attackMatrixState();
  if (state.restrictToRegion == 0) return true;
  // The hex needs the area's work mark and must not be a no-go hex. Under rule 2, for example,
  // primary and secondary hexes pass and a tertiary one does not, unless it is a key defensive
  // hex, which passes under any rule.
  return hexField(cell, kAiWorkMark) != 0 && !isNoGoAreaHex(cell) &&
         passesRegionAttackRule(cell, state.regionAttackRule);
}

bool targetNextToUnit(const AttackTargetScope& scope, int column, int row) {
  const UnitRecord* unit = recordAt(gameDatabase().units, scope.unit);
  return unit != nullptr &&
         hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row), unit->column, unit->row) <= 1;
}

bool targetOpenToScope(const AttackTargetScope& scope, const HexCell& cell, int column, int row) {
  // One combat unit closes the whole hex to a soft-target search, even if the enemy being looked
  // at is of another type.
  if (scope.softTargets && targetHexHoldsCombatUnit(cell)) return false;
  if (!targetInOperationArea(cell)) return false;
  if (scope.otherCountry && !targetNextToUnit(scope, column, row)) return false;
  if (!isFightableHex(cell)) return false;
  // The map's range overlays mark the hexes an operation build leaves alone.
  if (scope.wholeSide == 0 && hexField(cell, kOverlayAttackMark) != 0) return false;
  // The scan for area hexes within 3 runs only for units limited to the near area, and after the
  // other tests have passed.
  return !scope.nearAreaOnly || isNearRegionHex(column, row, kTargetNearAreaRadius) != 0;
}

void targetAddAttacker(const AttackTargetScope& scope, int column, int row) {
  // Testing reach first avoids entries for targets this unit cannot get at. assignAttackPosition
  // is stricter, as it also weighs obstacles and stack limits, so it may still turn the unit down.
  if (canReachAttackPosition(scope.wholeSide, scope.unit, column, row) == 0) return;
  assignAttackPosition(scope.unit, scope.lowSupply, findOrAddAttackMatrixEntry(column, row));
}

}  // namespace

int16_t isNearRegionHex(int column, int row, int radius) {
  const HexBox box = playAreaBoxAround(column, row, radius);
  for (int near = box.firstColumn; near <= box.lastColumn; ++near) {
    for (int nearRow = box.firstRow; nearRow <= box.lastRow; ++nearRow) {
      const HexCell* cell = hexAt(gameDatabase().hexMap, near, nearRow);
      if (cell == nullptr || !hasTerrainAndSide(*cell) || hexField(*cell, kRouteExcluded) != 0) continue;
      // The box is wider than the radius at its corners, so the true hex distance decides.
      if (hexDistance(static_cast<int16_t>(near), static_cast<int16_t>(nearRow), static_cast<int16_t>(column),
                      static_cast<int16_t>(row)) > radius) {
        continue;
      }
      if (hexField(*cell, kAiWorkMark) != 0) return 1;
    }
  }
  return 0;
}

int16_t canReachAttackPosition(int16_t wholeSide, int unitIndex, int column, int row) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return 0;
  const bool mayMove = aiUnitMarks(unitIndex).attackPermission != 0;
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (int direction = kHexsideCount - 1; direction >= 0; --direction) {
    const NeighbourHex& neighbour = neighbours[static_cast<size_t>(direction)];
    const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (cell == nullptr || !hasTerrainAndSide(*cell)) continue;
    // Comes before the no-go, permission and cost tests, so a unit already next to the target
    // qualifies even from a no-go hex or without leave to move.
    if (unit->column == neighbour.column && unit->row == neighbour.row) return 1;
    if (wholeSide == 0 && isNoGoAreaHex(*cell)) continue;
    // Costs count from 10, so a value of 10 or less gives no reachable hex, while 12 gives a cost
    // of 2.
    if (!mayMove || pathCostAt(neighbour.column, neighbour.row) - kTargetSearchBase <= 0) continue;
    if (targetHexHoldsUnitApart(*cell, unit->country) || hexField(*cell, kRouteExcluded) != 0) continue;
    return 1;
  }
  return 0;
}

void addUnitTargets(const AttackTargetScope& scope) {
  const int matrixSide = countrySide(attackMatrixState().matrixCountry);
  const std::vector<UnitRecord>& units = gameDatabase().units;
  // Enemies that share a hex repeat the same target, but they find the same entry and the unit is
  // entered there once.
  for (const UnitRecord& enemy : units) {
    if (enemy.onMap == 0 || !isPlaced(enemy) || enemy.side == matrixSide) continue;
    const HexCell* cell = hexAt(gameDatabase().hexMap, enemy.column, enemy.row);
    if (cell == nullptr) continue;
    if (scope.softTargets && enemy.unitType == kUnitTypeCombat) continue;
    if (!targetOpenToScope(scope, *cell, enemy.column, enemy.row)) continue;
    // The whole side's matrix leaves out the units it cannot see; an operation's goes for them too.
    if (scope.wholeSide != 0 && enemy.sighting == kSightingHidden) continue;
    // Hexes with a strong point are left to addStrongPointTargets, so its do-not-attack advice
    // also covers the units standing there.
    if (recordAt(gameDatabase().strongPoints, strongPoint(*cell)) != nullptr) continue;
    targetAddAttacker(scope, enemy.column, enemy.row);
  }
}

void addStrongPointTargets(const AttackTargetScope& scope) {
  const int matrixSide = countrySide(attackMatrixState().matrixCountry);
  for (const StrongPointRecord& target : gameDatabase().strongPoints) {
    // A strong point needs no defending unit to become a target, and unlike enemy units it is not
    // tested for sighting.
    if (!isPlaced(target) || target.destroyed != 0 || target.side == matrixSide) continue;
    if (target.aiAdvice == kStrongPointAdviceDoNotAttack) continue;
    const HexCell* cell = hexAt(gameDatabase().hexMap, target.column, target.row);
    if (cell == nullptr || !targetOpenToScope(scope, *cell, target.column, target.row)) continue;
    targetAddAttacker(scope, target.column, target.row);
  }
}

}  // namespace vostrel
