#include <array>

#include "ai/driver/turn_marks.h"
#include "ai/overlays/plan_overlays.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/oma_orders.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"

namespace vostrel {

namespace {

// One call of a phase; true when the phase is finished.
using PhaseCycleStep = bool (*)();

bool phaseCycleFinishAtOnce() { return true; }

bool phaseCycleRunActionCycle() { return stepActionCycle() == 0; }

// After the cards every formation may act again.
bool phaseCycleClearOrdersAndFinish() {
  clearOperationsForAction();
  return true;
}

bool phaseCycleFinishWithoutCountry() {
  aiPhaseState().actingCountry = kNoActingCountry;
  return true;
}

bool phaseCycleIssueOmaOrders() {
  issueOmaOrders();
  return true;
}

// One country of the side per call, and one more call that finds none left.
bool phaseCycleTakeNextCountry() { return nextInterdictionCountry() == 0; }

// What one call of each phase does. The replacements, barrage, rescue,
// opportunity cards, air strikes, detachments and interdiction plans have
// no routines yet: until they come, their phases keep their
// place and their count of calls and do nothing else (the cards still free
// the formations for the next cycle, the detachments still leave no acting
// country, the interdiction still walks the side's countries).
constexpr std::array<PhaseCycleStep, OF_END_OPERATION> kPhaseCycleSteps = {
    phaseCycleFinishAtOnce,          // initial replacements
    phaseCycleFinishAtOnce,          // barrage
    phaseCycleFinishAtOnce,          // invasion
    phaseCycleFinishAtOnce,          // transport
    phaseCycleFinishAtOnce,          // rescue of units out of supply
    phaseCycleClearOrdersAndFinish,  // opportunity cards
    phaseCycleRunActionCycle,        // action cycle
    phaseCycleFinishAtOnce,          // air strike cycle
    phaseCycleClearOrdersAndFinish,  // second script cards
    phaseCycleFinishAtOnce,          // move objective
    phaseCycleFinishAtOnce,          // calculate moves
    phaseCycleRunActionCycle,        // combat move cycle
    phaseCycleRunActionCycle,        // combat units move
    phaseCycleFinishAtOnce,          // non-combat moves
    phaseCycleRunActionCycle,        // non-combat move cycle
    phaseCycleFinishAtOnce,          // final replacements
    phaseCycleFinishWithoutCountry,  // detachments
    phaseCycleTakeNextCountry,       // interdiction
    phaseCycleIssueOmaOrders,        // OMAs
    phaseCycleFinishAtOnce,          // second air strike
};

void phaseCycleSetSubStates(AiPhaseState& state, int16_t first, int16_t last) {
  state.subStateFirst = first;
  state.subStateLast = last;
  // The action cycle begins by taking the first formation.
  state.subState = kSubStateAdvanceCycle;
}

void phaseCycleEnterPhase(AiPhaseState& state) {
  switch (state.phase) {
    case OF_ACTION_CYCLE:
      phaseCycleSetSubStates(state, kSubStateActionBridges, kSubStateCombatPhase);
      break;
    case kPhaseMoveObjective:
      resetAiUnitMarks();
      resetScriptCardMarks();
      break;
    case OF_MOVE_CALCULATION:
      // The script cards have moved units: the distances are taken again.
      markEnemyDistances(0);
      break;
    case OF_COMBAT_MOVE_CYCLE:
      phaseCycleSetSubStates(state, kSubStateCombatMovement, kSubStateCombatMovementPhase);
      break;
    case kPhaseCombatUnitsMove:
      clearOperationsForAction();
      phaseCycleSetSubStates(state, kSubStateMoveCombatUnits, kSubStateMoveCombatUnits);
      break;
    case OF_NON_COMBAT_UNIT_MOVE_CYCLE:
      clearOperationsForAction();
      phaseCycleSetSubStates(state, kSubStateLateBridges, kSubStateMoveSupplyHq);
      break;
    default:
      break;
  }
}

}  // namespace

int16_t stepOperationalPhase() {
  AiPhaseState& state = aiPhaseState();
  if (state.phase != state.previousPhase || state.subState != state.previousSubState) {
    markTargetHex(-1, -1);
    state.previousPhase = state.phase;
    state.previousSubState = state.subState;
  }
  if (state.phase < 0 || state.phase >= OF_END_OPERATION) return 0;
  if (!kPhaseCycleSteps[static_cast<size_t>(state.phase)]()) return 1;
  ++state.phase;
  state.currentOperation = kNoAiOperation;
  phaseCycleEnterPhase(state);
  return 1;
}

}  // namespace vostrel
