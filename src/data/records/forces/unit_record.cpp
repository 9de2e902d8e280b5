/*
 * Finds ids for new units and strips unused step data from non-combat units. The id search takes
 * the cheap maximum first and builds a table of used ids only when that maximum leaves no room
 * above it.
 */
#include "data/records/forces/unit_record.h"

#include <algorithm>

namespace vostrel {

namespace {

constexpr uint16_t kLargestUnitId = UINT16_MAX;

void raiseToLargestId(uint16_t& largest, const std::vector<UnitRecord>& units) {
  for (const UnitRecord& unit : units) {
    largest = std::max(largest, unit.uniqueId);
  }
}

void markIdsInUse(std::vector<bool>& used, const std::vector<UnitRecord>& units) {
  for (const UnitRecord& unit : units) used[unit.uniqueId] = true;
}

}  // namespace

std::optional<uint16_t> nextFreeUnitId(const std::vector<UnitRecord>& units, const UnitVariantSet& variants) {
  // Needed because the maximum starts at 0: without this return, empty lists would look like a
  // unit holding id 0 and give 1.
  if (units.empty() && variants.variantUnits.empty()) {
    return 0;
  }
  uint16_t largest = 0;
  raiseToLargestId(largest, units);
  raiseToLargestId(largest, variants.variantUnits);
  if (largest < kLargestUnitId) return static_cast<uint16_t>(largest + 1);

  // The ids have run up to the top: the lowest one left free.
  std::vector<bool> used(size_t{kLargestUnitId} + 1, false);
  // The table has an entry for each 16-bit value, so an id can index it unchecked; duplicates
  // merely set the same entry again.
  markIdsInUse(used, units);
  markIdsInUse(used, variants.variantUnits);
  const auto free = std::find(used.begin(), used.end(), false);
  if (free == used.end()) return std::nullopt;
  return static_cast<uint16_t>(free - used.begin());
}

void resetUnitTurnFlags(std::vector<UnitRecord>& units) {
  for (UnitRecord& unit : units) {
    if (unit.unitType == kUnitTypeCombat) {
      continue;
    }
    // Starts at 1 because step 0 holds the strengths of the unit's single step, which must
    // survive.
    for (int step = 1; step < kUnitStepCount; ++step) {
      unit.stepAttack[step] = 0;
      unit.stepDefence[step] = 0;
    }
    unit.autoPool = 0;
    unit.autoRepair = 0;
    unit.topStepIndex = 0;
    unit.startKias = 0;
  }
}

}  // namespace vostrel
