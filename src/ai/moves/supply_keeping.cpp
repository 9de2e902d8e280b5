#include "ai/moves/supply_keeping.h"

#include "data/game_database.h"

namespace vostrel {

bool wouldLeaveSupply(const UnitRecord& unit, const HexCell& cell) {
  const HexCell* own = hexAt(gameDatabase().hexMap, unit.column, unit.row);
  const HexField supply = supplyLevelField(unit.country);
  return own != nullptr && hexField(*own, supply) != kSupplyNone && hexField(cell, supply) == kSupplyNone;
}

}  // namespace vostrel
