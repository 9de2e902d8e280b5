/*
 * Converts older units in place in the database list: it sets formation keys, clears a flag and
 * folds supply units into headquarters. The formations must be loaded first, because keys and
 * headquarters are checked against them.
 */
#include "data/files/tables/unit_fixups.h"

#include <algorithm>
#include <vector>

#include "data/game_database.h"

namespace vostrel {

namespace {

// Files up to this version name a unit's formation by index only.
constexpr int16_t kLastIndexKeyedVersion = 20;

bool isFormationIndex(int16_t index) {
  return recordAt(gameDatabase().formations, index) != nullptr;
}

bool isSupplyUnit(const UnitRecord& unit) {
  return unit.unitType == kUnitTypeSupply;
}

const UnitRecord* firstSupplyUnitOf(const std::vector<UnitRecord>& units, int16_t formationIndex) {
  const auto found = std::ranges::find_if(units, [formationIndex](const UnitRecord& unit) {
    return isSupplyUnit(unit) && unit.formationIndex == formationIndex;
  });
  return found == units.end() ? nullptr : &*found;
}

}  // namespace

void fixupNewUnits(int16_t version) {
  std::vector<UnitRecord>& units = gameDatabase().units;
  const size_t formationCount = gameDatabase().formations.size();
  bool anySupplyUnit = false;
  for (UnitRecord& unit : units) {
    if (version <= kLastIndexKeyedVersion) {
      unit.formationKey = static_cast<uint8_t>(unit.formationIndex + 1);
      // With 5 formations, index 2 gives key 3, while a key of 5 or more becomes 0.
      if (unit.formationKey >= formationCount) unit.formationKey = 0;
    }
    unit.canHedgehog = 0;
    anySupplyUnit = anySupplyUnit || isSupplyUnit(unit);
  }
  if (anySupplyUnit) mergeSupplyUnitsIntoHqs();
}

void mergeSupplyUnitsIntoHqs() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (UnitRecord& hq : units) {
    if (hq.unitType != kUnitTypeHeadquarters || !isFormationIndex(hq.formationIndex)) continue;
    // The pointer refers into the list being walked, so nothing may be added or removed inside
    // this loop.
    const UnitRecord* supply = firstSupplyUnitOf(units, hq.formationIndex);
    if (supply == nullptr) continue;
    hq.traceRestrictions = supply->traceRestrictions;
    hq.traceMoveType = supply->traceMoveType;
    hq.seaLane = supply->seaLane;
    hq.burstOps = supply->burstOps;
    hq.burstMoveType = supply->burstMoveType;
  }
  // Erased only now, because several headquarters of one formation can take values from the same
  // supply unit. Supply units that matched no headquarters go too.
  std::erase_if(units, isSupplyUnit);
}

}  // namespace vostrel
