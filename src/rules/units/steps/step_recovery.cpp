#include "rules/units/steps/step_recovery.h"

#include "data/game_database.h"
#include "rules/units/steps/unit_steps.h"

namespace vostrel {

namespace {

// A damaged step (14..22) joins the recovery countdown at 5..13.
constexpr uint8_t kDamagedToRecoveringShift = 9;
// A recovering step at 4 or 5 is back with this pass.
constexpr uint8_t kLastReturningState = 5;

}  // namespace

void advanceStepRecovery(StepBytes& states, uint8_t& topStepIndex, bool settleLostSteps, bool mayRecover) {
  for (uint8_t& state : states) {
    if (state == kStepLost) {
      if (settleLostSteps) state = kStepAwaitingRefit;
      continue;
    }
    if (state <= kStepAwaitingRefit) continue;
    if (state >= kFirstDamagedStep) state = static_cast<uint8_t>(state - kDamagedToRecoveringShift);
    if (!mayRecover) continue;
    if (state <= kLastReturningState) {
      state = kStepPresent;
      // A saved top step may already be the last slot; never past it.
      if (topStepIndex + 1u < states.size()) ++topStepIndex;
    } else {
      --state;
    }
  }
}

void recoverDamagedSteps(int16_t unitIndex, bool duringRefit) {
  GameDatabase& database = gameDatabase();
  UnitRecord* unit = recordAt(database.units, unitIndex);
  if (unit == nullptr) return;
  const HexCell* cell = hexAt(database.hexMap, unit->column, unit->row);
  const bool supplied = cell != nullptr && hexField(*cell, supplyLevelField(unit->country)) != kSupplyNone;
  const FormationRecord* formation = recordAt(database.formations, unit->formationIndex);
  const bool timed = formation != nullptr && formation->timedReplacements != 0;
  advanceStepRecovery(unit->stepStates, unit->topStepIndex, !duringRefit, !timed || supplied);
  if (!duringRefit) sortUnitSteps(unitIndex);
}

}  // namespace vostrel
