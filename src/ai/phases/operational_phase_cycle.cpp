#include <array>

#include "ai/assets/landing_state.h"
#include "ai/assets/placements/country_operation_areas.h"
#include "ai/assets/placements/detachments.h"
#include "ai/assets/placements/interdiction.h"
#include "ai/assets/placements/mines_and_strong_points.h"
#include "ai/assets/replacements/red_rescue.h"
#include "ai/assets/replacements/replacements.h"
#include "ai/assets/strikes/air_strike_cycle.h"
#include "ai/assets/strikes/barrage.h"
#include "ai/cards/card_choice.h"
#include "ai/driver/turn_marks.h"
#include "ai/overlays/plan_overlays.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/oma_orders.h"
#include "ai/phases/phase_state.h"
#include "ai/phases/step_budget.h"
#include "data/game_database.h"

namespace vostrel {

namespace {

// One call of a phase; true when the phase is finished.
using PhaseCycleStep = bool (*)();

bool phaseCycleFinishAtOnce() { return true; }

// Free steps and the replacement pools, before anything moves.
bool phaseCycleInitialReplacements() {
  grantBonusSteps();
  spendReplacements();
  clearPhaseMarks();
  resetCardState(0);
  resetAirStrikeCycle(0);
  return true;
}

bool phaseCycleBarrage() { return stepBarrage() == 0; }

bool phaseCycleRescue() { return stepRedRescue() == 0; }

bool phaseCycleRunActionCycle() { return stepActionCycle() == 0; }

// The strikes, then the artillery; what is left of the strikes waits for
// the second air strike phase.
bool phaseCycleAirStrikes() {
  if (stepAirStrikeCycle() != 0) return false;
  resetAirStrikeCycle(1);
  return true;
}

bool phaseCycleSecondAirStrikes() { return stepAirStrikeCycle() == 0; }

// A card a call; after the cards every formation may act again, and after
// the first phase's cards every card may be played again in the second.
bool phaseCycleOpportunityCards() {
  if (runOpportunityCards(0) != 0) return false;
  resetCardState(1);
  clearOperationsForAction();
  return true;
}

bool phaseCycleSecondScriptCards() {
  if (runOpportunityCards(1) != 0) return false;
  clearOperationsForAction();
  return true;
}

bool phaseCycleDetachments() {
  if (stepDetachments() != 0) return false;
  aiPhaseState().actingCountry = kNoActingCountry;
  return true;
}

// One country of the side per call, planned as its placement panel would
// be, and one more call that finds none left.
bool phaseCyclePlanCountryPlacements() {
  if (nextInterdictionCountry() == 0) return true;
  markCountryOperationAreas();
  allocateInterdiction(-1, false, 0, 0);
  allocateMineAndSPs();
  return false;
}

bool phaseCycleIssueOmaOrders() {
  issueOmaOrders();
  return true;
}

// What one call of each phase does.
constexpr std::array<PhaseCycleStep, OF_END_OPERATION> kPhaseCycleSteps = {
    phaseCycleInitialReplacements,    // initial replacements
    phaseCycleBarrage,                // barrage
    phaseCycleFinishAtOnce,           // invasion
    phaseCycleFinishAtOnce,           // transport
    phaseCycleRescue,                 // rescue of units out of supply
    phaseCycleOpportunityCards,       // opportunity cards
    phaseCycleRunActionCycle,         // action cycle
    phaseCycleAirStrikes,             // air strike cycle
    phaseCycleSecondScriptCards,      // second script cards
    phaseCycleFinishAtOnce,           // move objective
    phaseCycleFinishAtOnce,           // calculate moves
    phaseCycleRunActionCycle,         // combat move cycle
    phaseCycleRunActionCycle,         // combat units move
    phaseCycleFinishAtOnce,           // non-combat moves
    phaseCycleRunActionCycle,         // non-combat move cycle
    phaseCycleFinishAtOnce,           // final replacements
    phaseCycleDetachments,            // detachments
    phaseCyclePlanCountryPlacements,  // interdiction, minefields and strong points
    phaseCycleIssueOmaOrders,         // OMAs
    phaseCycleSecondAirStrikes,       // second air strike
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
  const bool finished = kPhaseCycleSteps[static_cast<size_t>(state.phase)]();
  if (!finished && ++state.phaseCalls <= aiStepBudgetForAllUnits()) return 1;
  state.phaseCalls = 0;
  ++state.phase;
  state.currentOperation = kNoAiOperation;
  phaseCycleEnterPhase(state);
  return 1;
}

}  // namespace vostrel
