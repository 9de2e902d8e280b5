#pragma once

#include <cstdint>

namespace vostrel {

// `stepState` of the computer's turn.
inline constexpr int16_t kAiStepPrepare = 0;
inline constexpr int16_t kAiStepInitialAttackQuery = 1;
inline constexpr int16_t kAiStepInitialAttack = 2;
inline constexpr int16_t kAiStepRemainingAttackQuery = 5;
inline constexpr int16_t kAiStepRemainingAttack = 6;
inline constexpr int16_t kAiStepPhases = 7;
inline constexpr int16_t kAiStepFinished = 8;

// `runMode`.
inline constexpr int16_t kAiRunWait = 0;
inline constexpr int16_t kAiRun = 1;
inline constexpr int16_t kAiRunSingleStep = 2;
inline constexpr int16_t kAiRunToBattleOrFire = 3;
inline constexpr int16_t kAiRunToBattle = 4;

// The pauses the player is given to follow the computer.
inline constexpr int16_t kAiPauseAfterBattle = 100;
inline constexpr int16_t kAiPauseAfterBridgeRepair = 50;

// The state of the computer's turn, kept between ticks.
struct AiTurnState {
  int16_t stepState = kAiStepPrepare;
  int16_t runMode = kAiRunWait;
  int16_t pauseCounter = 0;  // ticks still to wait; negative: no pause
  int16_t turnOpen = 0;
  int16_t computerMoving = 0;
  int16_t bridgeBlown = 0;  // a bridge was blown in reaction to a computer move
  // Calls taken by the attacks before the phases or by those left at the
  // turn's end, against their step budget.
  int32_t attackLoopSteps = 0;
};

AiTurnState& aiTurnState();

// Opens the computer's turn for the side to move; answers 1.
int16_t startComputerTurn();
// One step of the open turn, on the tick.
void aiTick();
// Closes an open turn: keepScreen 0 also takes the computer-turn panel off
// and opens the main screen; skipReplayCopy 0 makes the turn's recording the
// replay. Nothing when no turn is open.
void endComputerTurn(int16_t keepScreen, int16_t skipReplayCopy);

// A hand-over save of a computer side is taken while its turn is open, and
// the turn is closed only after the hand-over. A game resumed from such a
// save reopens the turn as it stood then, so that the hand-over made from
// the save runs as the computer's did; the caller then closes it.
void reopenComputerTurnAtHandOver();

int16_t isComputerTurnOpen();
int16_t isComputerMoving();
void setComputerMoving(int16_t value);
// Holds the turn `ticks` + 1 ticks; stores nothing while two computer sides
// play with fast animation.
void setAiDelay(int16_t ticks);
void setAiRunMode(int16_t mode);
int16_t aiRunMode();
// 1 while a run mode is set and the turn has not reached its end.
int16_t isAiRunning();
void setBridgeBlownFlag(int16_t value);
int16_t wasBridgeBlown();
// 1 when the side to move is 1 or 2 and the computer plays it.
int16_t isSideToMoveComputer();

// What the turn does after a battle the computer resolved: a run to the
// next battle, a single step or a run to the next battle or fire stops; a
// plain run pauses.
void stopOrPauseAfterBattle();

}  // namespace vostrel
