/*
 * Marks an embarked unit as at sea after asking the lane lookup for its lane and testing that
 * lane's flag in its hex. The mark is only set here, never cleared.
 */
#include "rules/units/lookups/unit_hex_state.h"

#include "data/game_database.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/lookups/unit_lane.h"

namespace vostrel {

void setUnitStateFromHex(int unit) {
  UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr || record->arrivalStatus < kFirstEmbarkedStatus || record->arrivalStatus > kLastEmbarkedStatus) {
    return;
  }
  const int lane = unitTerrainFeatureCode(unit, nullptr);
  const HexCell* cell = hexAt(gameDatabase().hexMap, record->column, record->row);
  // Lanes count from 0, flags from 1: status 7 gives lane 2 and flag 3.
  if (cell != nullptr && hexField(*cell, laneFlagField(lane + 1)) != 0) record->atSea = 1;
}

}  // namespace vostrel
