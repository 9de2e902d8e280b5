/*
 * Answers questions about units that orders and the map display depend on: free stack group
 * numbers, membership in the selected formation entry, movement allowance and refit. Each query
 * reads the game database afresh and changes nothing. The refit check combines the unit's own
 * state with its formation's headquarters, which must exist before steps or ammunition are
 * considered.
 */
#include "rules/map/queries/map_queries_units.h"

#include <bitset>

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/control/held_neighbours.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/map/fog/sighting_terms.h"

namespace vostrel {

namespace {

// Numbers below 2 are not handed out, which leaves 0 free to report that none is left.
constexpr int kFirstStackGroup = 2;
constexpr int kLastStackGroup = 254;

constexpr uint8_t kStepAbsent = 0;
// States 2 and 3 are damaged and anything above 3 is lost; state 1 exists but needs nothing.
constexpr uint8_t kFirstDamagedStepState = 2;
constexpr uint8_t kLastDamagedStepState = 3;

// A neighbour taken this turn is not the unit's side's yet.
bool isSurroundedByOwnHexes(const UnitRecord& unit) {
  return !anyHeldNeighbour(unit.column, unit.row,
                           [&unit](const HexCell& cell) { return hexField(cell, kControl) != unit.side; });
}

// Damaged steps count only when the headquarters revives steps, while lost steps count regardless
// of it.
bool hasStepsToRestore(const UnitRecord& unit, const UnitRecord& hq) {
  int existing = 0;
  bool damaged = false;
  bool lost = false;
  for (const uint8_t state : unit.stepStates) {
    if (state == kStepAbsent) continue;
    ++existing;
    if (state >= kFirstDamagedStepState && state <= kLastDamagedStepState && hq.hqStepRevival != 0) damaged = true;
    if (state > kLastDamagedStepState) lost = true;
  }
  // Refits are weighed against all existing steps, lost ones included. With states 1, 2 and 4
  // there are three steps, so at refitCount 3 the damaged step no longer qualifies the unit, but
  // the lost one still does.
  if (unit.refitCount >= existing) damaged = false;
  return damaged || lost;
}

bool lacksRefitAmmunition(const UnitRecord& unit, const UnitRecord& hq) {
  const bool takesAmmunition = unit.unitType == kUnitTypeCombat || unit.unitType == kUnitTypeArtillery;
  return takesAmmunition && hq.hqRefitAttack != 0 && unit.bullets < unit.bulletsMax;
}

}  // namespace

uint8_t findFreeStackGroupNumber(int side) {
  // One bit per number from 0 to 254 lets the group number serve directly as the index, so the
  // units are walked only once.
  std::bitset<kLastStackGroup + 1> used;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.side == side && isPlaced(unit) && unit.onMap != 0) used.set(unit.stackGroup);
  }
  for (int group = kFirstStackGroup; group <= kLastStackGroup; ++group) {
    if (!used.test(static_cast<size_t>(group))) return static_cast<uint8_t>(group);
  }
  return 0;
}

bool hexHasUnitOfSelectedGroup(int column, int row) {
  if (playbackState() != kNormalPlay || selectedStack().selected == 0) return false;
  GameDatabase& database = gameDatabase();
  // Only slot 0 is asked for the lead; movers in other slots are not tried in its place.
  const UnitRecord* lead = recordAt(database.units, selectedStack().movingUnits[0]);
  if (lead == nullptr || lead->unitType == kUnitTypeHeadquarters) return false;
  const FormationRecord* formation = recordAt(database.formations, lead->formationIndex);
  const HexCell* cell = hexAt(database.hexMap, column, row);
  if (formation == nullptr || cell == nullptr || lead->subFormation >= kFormationEntryCount) return false;
  const auto& entry = formation->entrySlots[lead->subFormation];
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const int16_t listed = unitSlot(*cell, slot);
    // Empty slots are skipped so that kNoIndex is not compared with the entry's members, where an
    // equal value would count as a match.
    if (listed == kNoIndex) continue;
    for (const int16_t member : entry) {
      if (member == listed) return true;
    }
  }
  return false;
}

int unitOperationPoints(const UnitRecord& unit) { return unit.operationPoints + unit.extraOperationPoints; }

int unitOperationPointsIfFree(int unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr || unit->holdPosition != 0) return 0;
  return unitOperationPoints(*unit);
}

bool canUnitRefit(int unitIndex) {
  GameDatabase& database = gameDatabase();
  const UnitRecord* unit = recordAt(database.units, unitIndex);
  if (unit == nullptr) return false;
  const FormationRecord* formation = recordAt(database.formations, unit->formationIndex);
  const UnitRecord* hq = formation != nullptr ? recordAt(database.units, formation->hqUnit) : nullptr;
  if (hq == nullptr) return false;
  // setUnitSupplied clears drewSupply again when the unit next becomes supplied.
  if (unit->canAct == 0 || unit->drewSupply != 0) return false;
  // A computer-played side's units may refit after moving.
  if (isSidePlayedByPerson(unit->side) && unit->movedThisTurn != 0) return false;
  // Either flag is enough: being in supply now, or having been supplied earlier this turn.
  if (unit->inSupply == 0 && unit->suppliedThisTurn == 0) return false;
  if (unit->hqRangeActive == 0 && unit->inHqRange == 0) return false;
  if (!isSurroundedByOwnHexes(*unit)) return false;
  // One need is enough, so an undamaged combat unit that is short of bullets may still refit.
  return hasStepsToRestore(*unit, *hq) || lacksRefitAmmunition(*unit, *hq);
}

}  // namespace vostrel
