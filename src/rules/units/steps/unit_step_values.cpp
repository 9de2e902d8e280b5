/*
 * Reads a unit's fighting values from its highest present step and, on request, first rebuilds its
 * starting condition. The two entry points differ in how start losses are taken: by index they go
 * through applyUnitStepLosses with its pool effects, by record they touch only that record.
 */
#include "rules/units/steps/unit_step_values.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/steps/unit_step_losses.h"
#include "rules/units/steps/unit_steps.h"

namespace vostrel {

namespace {

constexpr uint8_t kStartsEntrenched = 2;  // entrenchRule
constexpr uint8_t kStartsAsHedgehog = 3;

void setStartEntrenchment(UnitRecord& unit) {
  if (unit.entrenchRule == kStartsEntrenched) {
    unit.entrenchClass = kEntrenchDugIn;
  } else if (unit.entrenchRule == kStartsAsHedgehog) {
    unit.entrenchClass = kEntrenchFort;
  } else {
    unit.entrenchClass = 0;
  }
}

StepSlots unitStepSlots(UnitRecord& unit) {
  return {unit.stepStates, &unit.stepHitMarks, unit.stepDefence, unit.topStepIndex};
}

StepValues highestPresentStep(const UnitRecord& unit) {
  for (int slot = kUnitStepCount - 1; slot >= 0; --slot) {
    if (unit.stepStates[slot] != kStepPresent) continue;
    // The attack is not reduced at sea; only the defence is replaced.
    return {.present = true, .attack = unit.stepAttack[slot], .defence = unit.atSea != 0 ? 1 : unit.stepDefence[slot]};
  }
  return {};
}

}  // namespace

StepValues unitStepValues(int unitIndex, bool recompute, int losses) {
  UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return {};
  if (recompute) {
    makeAllStepsPresent(unitStepSlots(*unit));
    // Capping at the top index spares slot 0: with a top index of 2, five losses take 2, so no
    // elimination follows.
    if (losses > 0)
      applyUnitStepLosses(unitIndex, std::min(losses, static_cast<int>(unit->topStepIndex)), false, false);
    setStartEntrenchment(*unit);
  }
  return highestPresentStep(*unit);
}

StepValues unitStepValues(UnitRecord& unit, bool recompute, int losses) {
  if (recompute) {
    makeAllStepsPresent(unitStepSlots(unit));
    if (losses > 0 && isStepSlot(unit.topStepIndex)) {
      // A local copy takes the countdown, leaving the record's autoPool unchanged.
      uint8_t recoverableLosses = unit.autoPool;
      removeSteps(unitStepSlots(unit), std::min(losses, static_cast<int>(unit.topStepIndex)), unit.autoRepair,
                  recoverableLosses);
    }
    setStartEntrenchment(unit);
  }
  return highestPresentStep(unit);
}

}  // namespace vostrel
