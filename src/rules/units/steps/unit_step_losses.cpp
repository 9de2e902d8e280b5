/*
 * Takes step losses off a unit and passes on their consequences: the country's loss pool, the
 * count of recoverable losses and, after the last step, elimination with a rebuild of stacks and
 * penalties.
 */
#include "rules/units/steps/unit_step_losses.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/hex_state/hex_penalties.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/units/steps/step_replacement.h"
#include "rules/units/steps/unit_elimination.h"
#include "rules/units/steps/unit_steps.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

// A replacement class without a pool adds nothing. The sum is formed as int before the cap, so 245
// plus 10 gives 250 and does not wrap.
void addToLossPool(const UnitRecord& unit, int steps) {
  CountryRecord* record = countryRecord(unit.country);
  if (record == nullptr) return;
  CountryRecord& country = *record;
  uint8_t* pool = nullptr;
  if (unit.replacementClass == kInfantryReplacementClass) pool = &country.infLossAccumulator;
  if (unit.replacementClass == kMechanizedReplacementClass) pool = &country.mechLossAccumulator;
  if (pool == nullptr) return;
  *pool = static_cast<uint8_t>(std::min(*pool + steps, kLossAccumulatorCap));
}

}  // namespace

bool applyUnitStepLosses(int unitIndex, int steps, bool onlyHqRebuilds, bool noRebuild) {
  UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  // A unit whose top step index names no slot has no step to lose or to count.
  if (unit == nullptr || !isStepSlot(unit->topStepIndex)) return false;
  uint8_t recoverableLosses = unit->autoPool;
  // Taken before removeSteps lowers the top index: with a top index of 1, five losses count as 2.
  const int countedLosses = std::clamp(steps, 0, unit->topStepIndex + 1);
  const bool eliminated =
      removeSteps({unit->stepStates, &unit->stepHitMarks, unit->stepDefence, unit->topStepIndex}, steps,
                  unit->autoRepair, recoverableLosses);
  // In the editor only the step slots change; the pools and autoPool stay as they were, and the
  // result is false even when the last step went.
  if (editorActive() != 0) return false;
  addToLossPool(*unit, countedLosses);
  unit->autoPool = recoverableLosses;
  if (!eliminated) return false;
  eliminateUnit(unitIndex, noRebuild, onlyHqRebuilds);
  rebuildHexStacks(false, false, false);
  recomputeHexPenaltyValues();
  return true;
}

}  // namespace vostrel
