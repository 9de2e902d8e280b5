/*
 * Brings units that stand outside their formation's area back into it. For each formation of a
 * side, the area is marked on the map and its units are tested one by one. Headquarters go to
 * their own redeployment routine; other units get a reach search, a score for each allowed hex and
 * a move to the best one. The area marks and the scratch word in each hex are shared working
 * state, so the order of marking, searching and scoring matters.
 */
#include "rules/formations/areas/area_return.h"

#include <algorithm>
#include <string>

#include "data/formation_lookup.h"
#include "data/game_database.h"
#include "rules/formations/areas/area_destination.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/formations/headquarters/hq_redeploy.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/map/queries/unit_supply_checks.h"
#include "rules/units/values/unit_readiness.h"

namespace vostrel {

namespace {

constexpr int kBaseScore = 10000;
constexpr int kUnreachedCost = 1000;
constexpr int kRouteBonus = 2;
constexpr int kTownBonus = 4;

// The formation whose area is on the map during one pass, -1 none.
int16_t lastMarkedFormation = -1;

// A score of 0 means no hex was found, which is the state a search for the best one starts from.
struct Destination {
  int column = 0;
  int row = 0;
  int cost = 0;
  int score = 0;
};

// Either terrain or an owner is enough for the hex to count as playable; a unit with an arrival
// turn still set is left alone.
bool standsOnPlayableHex(const UnitRecord& unit) {
  if (!isOnMapInPlay(unit) || unit.arrivalTurn != 0) return false;
  const HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row);
  return cell != nullptr && (hexField(*cell, kTerrain) != 0 || hexField(*cell, kControl) != kControlNone);
}

bool standsOutsideItsArea(const UnitRecord& unit) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row);
  return cell != nullptr && hexField(*cell, kOutsideAreaMark) != 0;
}

// The operation points the unit spends to reach each hex, kept in the hex's scratch word.
void storeReachCosts(int unit) {
  searchUnitMoveRange(unit, true, 0, true);
  forEachPlayAreaHex([](int column, int row, HexCell& cell) {
    // Path costs at or below kStartReachCost are stored as 0, which destinationScore treats as
    // unreached.
    cell.words[kAiWord28] = static_cast<uint16_t>(std::max(pathCostAt(column, row) - kStartReachCost, 0));
  });
}

int destinationScore(int column, int row, const HexCell& cell) {
  const int cost = cell.words[kAiWord28];
  const NeighbourRoutes routes = countNeighbourRoutes(column, row);
  // A cost of 12, two road neighbours, one railroad neighbour and a place marker give 10000 - 12 +
  // 4 + 2 + 4 = 9998. An unreached hex starts at 9000, so it can still be chosen when nothing
  // reachable is allowed.
  int score = kBaseScore - (cost != 0 ? cost : kUnreachedCost);
  score += kRouteBonus * routes.roads + kRouteBonus * routes.railroads;
  if (hexField(cell, kPlaceMarker) != 0) score += kTownBonus;
  if (hexField(cell, kPlaceNamePriority) != 0) score += kTownBonus;
  return score;
}

// The best hex inside the area; on equal scores the first in column-then-row order.
Destination bestDestination(int unit) {
  const int side = gameState().sideToMove;
  Destination best;
  forEachPlayAreaHex([&](int column, int row, HexCell& cell) {
    if (!isAreaDestination(unit, column, row, side, side)) return;
    const int score = destinationScore(column, row, cell);
    if (score > best.score) best = {column, row, cell.words[kAiWord28], score};
  });
  return best;
}

void moveUnitToDestination(int unitIndex, const Destination& destination) {
  UnitRecord& unit = gameDatabase().units[static_cast<size_t>(unitIndex)];
  // The text is built before the coordinates change, because it names the hex the unit leaves.
  sharedTextBuffer() = "[" + std::to_string(gameState().turn) + "] " + unit.name + " at (" +
                       std::to_string(unit.column) + ", " + std::to_string(unit.row) + ") moved to (" +
                       std::to_string(destination.column) + ", " + std::to_string(destination.row) + ")\n";
  unit.column = static_cast<uint8_t>(destination.column);
  unit.row = static_cast<uint8_t>(destination.row);
  // An unreached destination carries cost 0, so no operation points are charged for it.
  reduceUnitOperationPoints(unitIndex, destination.cost);
  clearUnitClass(unit);
  rebuildHexStacks(false, false, false);
}

void bringUnitIntoArea(int unit) {
  // bestDestination needs both the stored reach costs and this unit's area marks, so both steps
  // must come before it.
  storeReachCosts(unit);
  markUnitFormationArea(unit);
  const Destination destination = bestDestination(unit);
  if (destination.score > 0) moveUnitToDestination(unit, destination);
}

}  // namespace

// Works through the side's formations in index order and skips any whose headquarters unit does
// not exist. With hqOnly set, only the headquarters is handled. Resetting lastMarkedFormation
// first makes the first unit examined mark its area anew instead of relying on marks from an
// earlier pass.
void moveFormationUnitsOutOfArea(int side, bool hqOnly) {
  lastMarkedFormation = -1;
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size(); ++index) {
    const FormationRecord& formation = formations[index];
    if (formation.side != side || recordAt(gameDatabase().units, formation.hqUnit) == nullptr) continue;
    const int formationIndex = static_cast<int>(index);
    if (hqOnly) {
      moveUnitIntoArea(formationIndex, formation.hqUnit);
      continue;
    }
    // Slots are walked from last to first; a slot that names no unit is dropped by the record
    // check in moveUnitIntoArea.
    for (auto slots = formation.entrySlots.rbegin(); slots != formation.entrySlots.rend(); ++slots) {
      for (auto slot = slots->rbegin(); slot != slots->rend(); ++slot) moveUnitIntoArea(formationIndex, *slot);
    }
  }
  sharedTextBuffer() = "end of moveFormationUnitsOutOfArea\n";
  clearAreaMarks(true);
}

void moveUnitIntoArea(int formation, int unit) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr || !standsOnPlayableHex(*record)) return;
  // Marks are renewed only when the formation changes, so units of one formation handled in a row
  // share them.
  if (formation != lastMarkedFormation) {
    lastMarkedFormation = static_cast<int16_t>(formation);
    markUnitFormationArea(unit);
  }
  if (!standsOutsideItsArea(*record)) return;
  // A unit in a transport mode stays where it is if it can reach its area by itself. Otherwise it
  // is treated like the rest, and the reset below ends its transport mode.
  if (record->transportMode != 0) {
    const bool canReach = canUnitReachItsArea(unit);
    // The reach check took the area off the map: the next unit marks it again.
    lastMarkedFormation = -1;
    if (canReach) return;
  }
  // Comes before the reach search, so that the search starts from restored operation points.
  resetUnitMovement(unit);
  if (record->unitType == kUnitTypeHeadquarters) {
    redeployHqIntoArea(unit);
  } else {
    bringUnitIntoArea(unit);
  }
}

// Also answers true when there is no area to reach: unknown unit or formation, areas of operation
// switched off, or no matching area record. The caller then leaves a transported unit alone. An
// area with an empty hex list gives false.
bool canUnitReachItsArea(int unit) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr || sideOption(record->side, kOptionAreasOfOps) == kNoAreasOfOps) return true;
  const FormationRecord* formation = recordAt(gameDatabase().formations, record->formationIndex);
  if (formation == nullptr || formation->currentAreaSlot >= kFormationAreaSlotCount) return true;
  // The lookup takes slot numbers one higher than currentAreaSlot holds, so slot 0 is asked for as
  // 1.
  const int16_t areaIndex = findFormationArea(record->formationIndex, formation->currentAreaSlot + 1,
                                              sideForceOption(record->side), true);
  const FormationAreaRecord* area = recordAt(gameGlobals().formationAreas, areaIndex);
  if (area == nullptr) return true;
  resetMoveSearch();
  clearAreaMarks(false);
  searchUnitMoveRange(unit, false, 0, false);
  return std::any_of(area->hexes.begin(), area->hexes.end(),
                     [](const AreaHex& hex) { return pathCostAt(hex.column, hex.row) > kStartReachCost; });
}

void resetUnitMovement(int unit) {
  UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr) return;
  record->transportMode = 0;
  record->operationPoints = record->unitOps;
  record->extraOperationPoints = record->hqExtraOps;
}

}  // namespace vostrel
