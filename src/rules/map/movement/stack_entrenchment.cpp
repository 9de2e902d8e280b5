/*
 * Answers whether a unit may leave a detachment, dig in or form a hedgehog on its present hex,
 * reading the unit, its hex and the terrain table without changing them. Each answer tests the
 * "never" conditions before those of place and moment, so a unit that fails both kinds gets the
 * "never" code.
 */
#include "rules/map/movement/stack_entrenchment.h"

#include "data/game_database.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

constexpr uint8_t kNeverEntrenches = 1;  // entrenchRule

const HexCell* hexOf(const UnitRecord& unit) { return hexUnlessUnplaced(unit.column, unit.row); }

bool holdsOwnHex(const UnitRecord& unit) {
  const HexCell* cell = hexOf(unit);
  return cell != nullptr && hexField(*cell, kControl) == unit.side;
}

bool neverEntrenches(const UnitRecord& unit) {
  return unit.unitType == kUnitTypeHeadquarters || unit.entrenchRule == kNeverEntrenches;
}

bool terrainAllowsHedgehog(const UnitRecord& unit) {
  const HexCell* cell = hexOf(unit);
  if (cell == nullptr) return false;
  const size_t terrain = hexField(*cell, kTerrain);
  const auto& terrainTypes = gameDatabase().terrainTypes;
  // A terrain number beyond the table counts as ground that forbids a hedgehog.
  return terrain < terrainTypes.size() && terrainTypes[terrain].noHedgehog == 0;
}

}  // namespace

// Allowed is 1 here but 0 in the other two functions, so their answers cannot be tested alike.
// holdsOwnHex fails for a unit without a hex, so it must come before the reads through cell.
int canEntrenchHere(int unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (selectedUnitCount() == 0 || unit == nullptr || unit->canDetach == 0) return kDetachNever;
  const HexCell* cell = hexOf(*unit);
  if (unit->canAct == 0 || !holdsOwnHex(*unit) || strongPoint(*cell) != kNoIndex || hexField(*cell, kMarkerLevel) != 0) {
    return kDetachNotHere;
  }
  return kDetachAllowed;
}

int entrenchRestriction(int unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr || neverEntrenches(*unit)) return kEntrenchNever;
  if (!holdsOwnHex(*unit)) return kEntrenchNotNow;
  return unit->canAct != 0 && unit->entrenchClass == 0 ? kEntrenchAllowed : kEntrenchNotNow;
}

int hedgehogRestriction(int unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr || unit->canHedgehog == 0 || neverEntrenches(*unit)) return kEntrenchNever;
  // The unit must already be at kEntrenchDugIn, whereas entrenchRestriction asks for entrenchClass
  // 0.
  if (unit->entrenchClass != kEntrenchDugIn || !holdsOwnHex(*unit)) return kEntrenchNotNow;
  return terrainAllowsHedgehog(*unit) && unit->canAct != 0 ? kEntrenchAllowed : kEntrenchNotNow;
}

}  // namespace vostrel
