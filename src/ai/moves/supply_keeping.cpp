/*
 * Answers supply questions from the supply level that a hex holds for the unit's country.
 */
#include "ai/moves/supply_keeping.h"

#include "data/game_database.h"

namespace vostrel {

bool standsInSupply(const UnitRecord& unit) {
  const HexCell* own = hexAt(gameDatabase().hexMap, unit.column, unit.row);
  return own != nullptr && suppliedFor(unit, *own);
}

bool suppliedFor(const UnitRecord& unit, const HexCell& cell) {
  return hexField(cell, supplyLevelField(unit.country)) != kSupplyNone;
}

// A unit already out of supply gets false for any hex, so it remains free to move.
bool wouldLeaveSupply(const UnitRecord& unit, const HexCell& cell) {
  return standsInSupply(unit) && !suppliedFor(unit, cell);
}

}  // namespace vostrel
