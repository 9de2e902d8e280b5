#pragma once

#include <cstdint>
#include <string>

#include "data/records/ai/ai_operation_record.h"
#include "data/records/forces/formation_record.h"

namespace vostrel {

// The operational phases of a computer turn, in the order they run.
inline constexpr int16_t OF_INITIAL_REPLACEMENTS = 0;
inline constexpr int16_t kPhaseBarrage = 1;
inline constexpr int16_t OF_INVASION = 2;
inline constexpr int16_t QF_TRANSPORT = 3;
inline constexpr int16_t OF_RED_RESCUE = 4;
inline constexpr int16_t OF_OPPORTUNITY_CARDS = 5;
inline constexpr int16_t OF_ACTION_CYCLE = 6;
inline constexpr int16_t OF_AIRSTRIKE_CYCLE = 7;
inline constexpr int16_t OF_2ND_SCRIPT_CARDS = 8;
inline constexpr int16_t kPhaseMoveObjective = 9;
inline constexpr int16_t OF_MOVE_CALCULATION = 10;
inline constexpr int16_t OF_COMBAT_MOVE_CYCLE = 11;
inline constexpr int16_t kPhaseCombatUnitsMove = 12;
inline constexpr int16_t OF_MOVE2_CALCULATION = 13;
inline constexpr int16_t OF_NON_COMBAT_UNIT_MOVE_CYCLE = 14;
inline constexpr int16_t OF_FINAL_REPLACEMENTS = 15;
inline constexpr int16_t OF_DETACHMENTS = 16;
inline constexpr int16_t OF_INTERDICTION = 17;
inline constexpr int16_t OF_OMAS = 18;
inline constexpr int16_t kPhaseAirStrike2 = 19;
inline constexpr int16_t OF_END_OPERATION = 20;

// Sub-states of the action cycle, one step each per formation.
inline constexpr int16_t kSubStateActionBridges = 0;
inline constexpr int16_t kSubStateRelease = 1;
inline constexpr int16_t kSubStateCombatPhase = 2;
inline constexpr int16_t kSubStateCombatAction = 3;
inline constexpr int16_t kSubStateCombatMovement = 4;
inline constexpr int16_t kSubStateCombatMovementPhase = 5;
inline constexpr int16_t kSubStateMoveCombatUnits = 6;
inline constexpr int16_t kSubStateLateBridges = 7;
inline constexpr int16_t kSubStateMoveSupport = 8;
inline constexpr int16_t kSubStateMoveArtillery = 9;
inline constexpr int16_t kSubStateMoveSupplyHq = 10;
inline constexpr int16_t kSubStateAdvanceCycle = 11;

inline constexpr int16_t kNoAiOperation = -1;
inline constexpr int16_t kNoAiFormation = -1;
inline constexpr int16_t kNoActingCountry = -1;

// Where the computer's turn stands in its phases, and the operation and
// formation that act now.
struct AiPhaseState {
  int16_t actingCountry = kNoActingCountry;
  int16_t phase = OF_INITIAL_REPLACEMENTS;
  int16_t subState = 0;
  int16_t subStateFirst = 0;
  int16_t subStateLast = 0;
  int16_t currentOperation = kNoAiOperation;
  int16_t currentFormation = kNoAiFormation;
  // What the previous step saw, to clear the target highlight on a change.
  int16_t previousPhase = -1;
  int16_t previousSubState = -1;
  // Calls taken by the current phase, and by the current formation in the
  // action cycle, against their step budgets.
  int32_t phaseCalls = 0;
  int32_t formationCalls = 0;
};

AiPhaseState& aiPhaseState();
// Back to the state at program start.
void resetAiPhaseState();

int16_t currentOperationIndex();
int16_t currentFormationIndex();
// The current operation in the side to move's list, and the current
// formation; nullptr when none is current or the index lies outside its list.
AiOperationRecord* currentOperationRecord();
FormationRecord* currentFormationRecord();

// The operation of the side to move at an index; nullptr outside the list.
AiOperationRecord* sideOperationRecord(int operation);

std::string phaseLabel();
// "Having Combat" once the current attack's battle is fought.
std::string subStateLabel();

// Moves `actingCountry` to the next country of the side to move and answers
// 1; -1 and 0 when there is none.
int16_t nextInterdictionCountry();

// Every formation of the side to move may act again in the next cycle.
void clearOperationsForAction();

// One step of the current phase; 1 while the cycle runs, 0 once phase 20 is reached.
int16_t stepOperationalPhase();

}  // namespace vostrel
