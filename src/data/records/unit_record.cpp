/*
 * Works on whole lists of units: one function derives an unused id, the other clears per-turn
 * values.
 */
#include "data/records/unit_record.h"

#include <algorithm>

namespace vostrel {

namespace {

void raiseToLargestId(uint16_t& largest, const std::vector<UnitRecord>& units) {
  for (const UnitRecord& unit : units) {
    largest = std::max(largest, unit.uniqueId);
  }
}

}  // namespace

uint16_t nextFreeUnitId(const std::vector<UnitRecord>& units, const UnitVariantSet& variants) {
  // With no units at all ids start at 0; falling through would give 1.
  if (units.empty() && variants.variantUnits.empty()) {
    return 0;
  }
  uint16_t largest = 0;
  raiseToLargestId(largest, units);
  raiseToLargestId(largest, variants.variantUnits);
  // Gaps are not reused: ids 3 and 7 with a variant id 9 give 10.
  return static_cast<uint16_t>(largest + 1);
}

void resetUnitTurnFlags(std::vector<UnitRecord>& units) {
  for (UnitRecord& unit : units) {
    if (unit.unitType == kUnitTypeCombat) {
      continue;
    }
    // Starts at 1, so step 0 keeps its attack and defence values.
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
