#include "ai/driver/computer_turn_driver.h"

#include <algorithm>

#include "ai/ai_work_marks.h"
#include "ai/attacks/attack_choice.h"
#include "ai/attacks/unit_action.h"
#include "ai/driver/turn_marks.h"
#include "ai/phases/bridge_repairs.h"
#include "ai/phases/phase_state.h"
#include "ai/phases/step_budget.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/fire_matrix.h"
#include "ai/moves/pending_move.h"
#include "ai/selection/operation_selection.h"
#include "data/game_database.h"
#include "data/records/game_state.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "rules/formations/headquarters/hq_range_marks.h"
#include "rules/game_panel_services.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/map/map_view_services.h"
#include "rules/map/marks/combat_hex_mark.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/orders/replay/replay_copy.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/records/battle_record.h"

namespace vostrel {

namespace {

// The part of the screen's work picture that the computer-turn panel took.
constexpr int32_t kTurnPanelX = 820;
constexpr int32_t kTurnPanelY = 210;
constexpr int32_t kTurnPanelWidth = 204;
constexpr int32_t kTurnPanelHeight = 200;

// The handicap levels the score knows: a bonus byte above them is no level.
constexpr int16_t kHighestHandicapLevel = 9;

int16_t computerLevelOfSideToMove() { return sideOption(gameState().sideToMove, kOptionComputerLevel); }

// The handicap the higher computer levels get as a bonus: raised to the
// side's bonus when that is larger, never lowered.
void raiseHandicapForLevel() {
  const int side = gameState().sideToMove;
  if (side != kSideAxis && side != kSideAllied) return;
  const AiSideBlockHead& head = gameGlobals().aiSideBlocks[static_cast<size_t>(side)].head;
  const int16_t level = computerLevelOfSideToMove();
  int16_t bonus = 0;
  if (level == 3) {
    bonus = head.computerPlusBonus;
  } else if (level == 4) {
    bonus = head.computerPlusPlusBonus;
  } else {
    return;
  }
  bonus = std::min(bonus, kHighestHandicapLevel);
  int16_t& handicap = gameState().sideOptions[static_cast<size_t>(side)][kOptionPointsHandicap];
  handicap = std::max(handicap, bonus);
}

// Takes the computer-turn panel off the screen's work picture and gives the
// screen back to the main panels.
void restoreMainScreen() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const DisplayLock lock(graphics);
  if (graphics != nullptr) {
    const uint16_t key = packColour(graphics->qvgsIsRgb555(), 255, 0, 255);
    graphics->qvgsFillRect(kScreenWorkPicture, key, kTurnPanelX, kTurnPanelY, kTurnPanelWidth, kTurnPanelHeight, 0);
  }
  takeBattleChangedFlag(1);
  gamePanels().openMainScreen();
  mapView().requestAllPanelsRedraw();
  gamePanels().setGameScreenMode(kScreenModeOnMap);
}

// The unit steps of the turn: a single step then waits for the player again.
void endSingleStep() {
  AiTurnState& state = aiTurnState();
  if (state.runMode == kAiRunSingleStep) state.runMode = kAiRunWait;
}

// The initial-attack query's answers.
constexpr int16_t kNoInitialAttack = 0;
constexpr int16_t kInitialAttackStarted = 1;

// The attacks before the phases and those left at the turn's end each end
// once they have used their budget, so that the turn goes on and hands over.
bool attackLoopExhausted(AiTurnState& state) {
  if (++state.attackLoopSteps <= aiStepBudgetForAllUnits()) return false;
  state.attackLoopSteps = 0;
  if (state.stepState == kAiStepInitialAttackQuery || state.stepState == kAiStepInitialAttack) {
    state.stepState = kAiStepPhases;
  } else {
    clearAbandonedTargetMarks();
    state.stepState = kAiStepFinished;
  }
  return true;
}

bool isAttackLoopStep(int16_t stepState) {
  return stepState == kAiStepInitialAttackQuery || stepState == kAiStepInitialAttack ||
         stepState == kAiStepRemainingAttackQuery || stepState == kAiStepRemainingAttack;
}

void stepTurn() {
  AiTurnState& state = aiTurnState();
  if (isAttackLoopStep(state.stepState) && attackLoopExhausted(state)) return;
  switch (state.stepState) {
    case kAiStepPrepare:
      resetAiUnitMarks();
      state.attackLoopSteps = 0;
      state.stepState = kAiStepInitialAttackQuery;
      return;
    case kAiStepInitialAttackQuery: {
      const int16_t initial = chooseInitialAttackMode();
      if (initial == kNoInitialAttack) state.stepState = kAiStepPhases;
      if (initial == kInitialAttackStarted) state.stepState = kAiStepInitialAttack;
      return;
    }
    case kAiStepInitialAttack:
      if (stepAiUnitAction(0) == 0) state.stepState = kAiStepInitialAttackQuery;
      endSingleStep();
      return;
    case kAiStepRemainingAttackQuery:
      if (chooseRemainingAttack() != 0) {
        state.stepState = kAiStepRemainingAttack;
        return;
      }
      clearAbandonedTargetMarks();
      state.stepState = kAiStepFinished;
      return;
    case kAiStepRemainingAttack:
      if (stepAiUnitAction(0) == 0) state.stepState = kAiStepRemainingAttackQuery;
      endSingleStep();
      return;
    case kAiStepPhases:
      if (stepOperationalPhase() == 0) {
        clearAbandonedTargetMarks();
        state.attackLoopSteps = 0;
        state.stepState = kAiStepRemainingAttackQuery;
      }
      endSingleStep();
      return;
    default:
      return;
  }
}

}  // namespace

AiTurnState& aiTurnState() {
  static AiTurnState state;
  return state;
}

int16_t startComputerTurn() {
  AiTurnState& state = aiTurnState();
  // Play comes back to the map through here after a screen that opened
  // inside the turn (the captures of a battle, drop zones): the turn goes on
  // where it stood instead of choosing its operations again.
  if (state.turnOpen == 1) {
    showComputerTurnPanel();
    return 1;
  }
  state.turnOpen = 1;
  // What the computer remembered of an earlier turn is not carried over: a
  // game resumed from a save must play as the uninterrupted one.
  forgetAiWorkMarks();
  forgetPendingBridgeRepairer();
  forgetAttackMatrix();
  forgetFireMatrix();
  forgetPlannedAttack();
  resetPendingMove();
  markHqRangeHexes(-1, 0, 0, 0);
  state.stepState = kAiStepPrepare;
  selectOperations();
  setComputerMoving(1);
  raiseHandicapForLevel();
  setMoveSearchFlags(kSearchExcludeMarked, true);
  showComputerTurnPanel();
  markEnemyDistances(1);
  if (areBothSidesComputerPlayed()) {
    state.runMode = kAiRun;
  } else {
    state.runMode = kAiRunWait;
    // The person on the other side watches this turn again as a replay.
    beginTurnRecording();
  }
  return 1;
}

void aiTick() {
  AiTurnState& state = aiTurnState();
  if (state.pauseCounter >= 0) {
    --state.pauseCounter;
    return;
  }
  if (isMoveAnimationRunning() != 0) return;
  if (state.stepState == kAiStepFinished && computerLevelOfSideToMove() != 0) {
    state.stepState = kAiStepPrepare;
    gamePanels().handOffTurn();
    endComputerTurn(1, 0);
    return;
  }
  if (state.runMode == kAiRunWait || state.stepState == kAiStepFinished) {
    mapView().edgeScroll();
    return;
  }
  markCombatHex(-1, -1, true);
  stepTurn();
}

void endComputerTurn(int16_t keepScreen, int16_t skipReplayCopy) {
  AiTurnState& state = aiTurnState();
  if (state.turnOpen != 1) return;
  setMoveSearchFlags(kSearchExcludeMarked, false);
  markCombatHex(-1, -1, false);
  markTargetHex(-1, -1);
  state.turnOpen = 0;
  clearSelection(false, true);
  mapView().redrawMapWindow(kRedrawEveryVisibleHex, false);
  setComputerMoving(0);
  if (keepScreen == 0) restoreMainScreen();
  if (skipReplayCopy == 0) {
    copyBuildFilesToReplay();
  } else {
    endTurnRecording();
  }
}

void reopenComputerTurnAtHandOver() {
  aiTurnState().turnOpen = 1;
  setComputerMoving(1);
  setMoveSearchFlags(kSearchExcludeMarked, true);
}

int16_t isComputerTurnOpen() { return aiTurnState().turnOpen; }
int16_t isComputerMoving() { return aiTurnState().computerMoving; }
void setComputerMoving(int16_t value) { aiTurnState().computerMoving = value; }

void setAiDelay(int16_t ticks) {
  if (!computerPausesSkipped()) aiTurnState().pauseCounter = ticks;
}

void setAiRunMode(int16_t mode) { aiTurnState().runMode = mode; }
int16_t aiRunMode() { return aiTurnState().runMode; }

int16_t isAiRunning() {
  const AiTurnState& state = aiTurnState();
  return static_cast<int16_t>(state.runMode != kAiRunWait && state.stepState != kAiStepFinished);
}

void setBridgeBlownFlag(int16_t value) { aiTurnState().bridgeBlown = value; }
int16_t wasBridgeBlown() { return aiTurnState().bridgeBlown; }

int16_t isSideToMoveComputer() {
  const int side = gameState().sideToMove;
  return static_cast<int16_t>((side == kSideAxis || side == kSideAllied) && computerLevelOfSideToMove() != 0);
}

void stopOrPauseAfterBattle() {
  AiTurnState& state = aiTurnState();
  if (state.runMode == kAiRunToBattle || state.runMode == kAiRunSingleStep || state.runMode == kAiRunToBattleOrFire) {
    state.runMode = kAiRunWait;
  } else {
    setAiDelay(kAiPauseAfterBattle);
  }
}

}  // namespace vostrel
