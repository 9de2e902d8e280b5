#include "ai/phases/action_cycle.h"

#include <algorithm>

#include "ai/assets/landings/landings.h"
#include "ai/attacks/attack_choice.h"
#include "ai/attacks/unit_action.h"
#include "ai/driver/computer_turn_driver.h"
#include "ai/moves/combat/combat_move_cycle.h"
#include "ai/moves/rear/artillery_move.h"
#include "ai/moves/rear/hq_move.h"
#include "ai/moves/support/support_move.h"
#include "ai/phases/bridge_repairs.h"
#include "ai/phases/phase_state.h"
#include "ai/phases/step_budget.h"
#include "ai/phases/sub_state_class.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

// `activityLevel` of the operations that attack; 2 defends.
constexpr uint8_t kActionCycleAssault = 0;
constexpr uint8_t kActionCycleProbe = 1;

int16_t actionCycleClassOf(int16_t subState) {
  if (subState == kSubStateCombatAction) return kSubStateCombatPhase;
  if (subState == kSubStateCombatMovementPhase) return kSubStateCombatMovement;
  return subState;
}

// The map's range overlays leave this mark; the attacks of a new formation
// or a new kind of step must not read it.
void actionCycleClearOverlayAttackMarks() {
  forEachPlayAreaHex([](int, int, HexCell& cell) { setHexField(cell, kOverlayAttackMark, 0); });
}

// The formation's units at sea come ashore first, one step a call; then
// the next attack of an attacking operation. Done when no attack was started.
bool actionCycleCombatPhase(AiPhaseState& state) {
  if (moveOffBeach(state.currentFormation, state.currentOperation) != 0) return false;
  const AiOperationRecord* operation = currentOperationRecord();
  if (operation == nullptr ||
      (operation->activityLevel != kActionCycleAssault && operation->activityLevel != kActionCycleProbe)) {
    return true;
  }
  setBridgeBlownFlag(0);
  if (chooseOperationAttack(state.currentOperation) == 0) return true;
  state.subState = kSubStateCombatAction;
  return false;
}

// One step of the current sub-state; true when it is done. The formation
// moves take one unit a call.
bool actionCycleStep(AiPhaseState& state) {
  switch (state.subState) {
    case kSubStateActionBridges:
      return dealWithBridges(1) == 1;
    case kSubStateRelease:
      releaseStrongPointUnits();
      return true;
    case kSubStateCombatPhase:
      return actionCycleCombatPhase(state);
    case kSubStateCombatAction:
      if (stepAiUnitAction(0) == 0) state.subState = kSubStateCombatPhase;
      return false;
    case kSubStateCombatMovement:
      state.subState = kSubStateMoveCombatUnits;
      return false;
    case kSubStateCombatMovementPhase:
      if (stepAiUnitAction(1) == 0) state.subState = kSubStateCombatMovement;
      return false;
    case kSubStateMoveCombatUnits:
      return combatMove() != 0;
    case kSubStateLateBridges:
      return true;
    case kSubStateMoveSupport:
      return supportMove() != 0;
    case kSubStateMoveArtillery:
      return artilleryMove() != 0;
    case kSubStateMoveSupplyHq:
      return hqMove() != 0;
    default:
      // The next call takes the next formation.
      state.subState = kSubStateAdvanceCycle;
      return false;
  }
}

int32_t formationUnitCount(int formation) {
  const FormationRecord* record = recordAt(gameDatabase().formations, formation);
  if (record == nullptr) return 0;
  int32_t count = record->hqUnit != kNoIndex ? 1 : 0;
  for (const auto& group : record->entrySlots) {
    count += static_cast<int32_t>(std::count_if(group.begin(), group.end(), [](int16_t unit) { return unit != kNoIndex; }));
  }
  return count;
}

}  // namespace

int16_t stepActionCycle() {
  AiPhaseState& state = aiPhaseState();
  bool newOperation = false;
  if (currentOperationRecord() == nullptr || state.subState == kSubStateAdvanceCycle) {
    if (findNextOperation() == kNoAiFormation) return 0;
    state.subState = state.subStateFirst;
    state.formationCalls = 0;
    newOperation = true;
  }
  // A formation that has used its budget hands over to the next one.
  if (++state.formationCalls > aiStepBudget(formationUnitCount(state.currentFormation))) {
    state.subState = kSubStateAdvanceCycle;
    return 1;
  }

  const int16_t stepClass = actionCycleClassOf(state.subState);
  if ((newOperation || stepClass != lastSubStateClass()) && stepClass != kSubStateCombatMovement) {
    actionCycleClearOverlayAttackMarks();
  }
  lastSubStateClass() = stepClass;

  if (actionCycleStep(state)) {
    state.subState =
        state.subState == state.subStateLast ? kSubStateAdvanceCycle : static_cast<int16_t>(state.subState + 1);
  }
  return 1;
}

}  // namespace vostrel
