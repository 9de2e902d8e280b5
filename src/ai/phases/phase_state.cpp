/*
 * Keeps one process-wide record of where the computer's turn stands and resolves its indexes into
 * live records. The phase steps change that record through the reference from aiPhaseState, and
 * the lookups here read it afresh at each call, so they follow a change of operation, formation or
 * side to move. The last sub-state class sits in the same store, so one reset restores both.
 */
#include "ai/phases/phase_state.h"

#include "ai/attacks/unit_action.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ai/ai_work_marks.h"
#include "ai/phases/step_budget.h"
#include "ai/phases/sub_state_class.h"
#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

struct PhaseStateStore {
  AiPhaseState state;
  int16_t lastSubStateClass = -1;
};

PhaseStateStore& phaseStateStore() {
  static PhaseStateStore store;
  return store;
}

// The program's own labels, typing slip included.
constexpr std::array<std::string_view, OF_END_OPERATION + 1> kPhaseLabels = {
    "Intital Replacements",
    "Barrage",
    "Invasion",
    "Transport",
    "Rescue Red Units",
    "Opportunity Cards",
    "Action Cycle",
    "Air Strike Cycle",
    "2nd Script Cards",
    "Move Objective",
    "Calculate Moves",
    "Combat Move Cycle",
    "Combat Units Move",
    "Non Combat Moves",
    "Non Combat Move Cycle",
    "Final Replacements",
    "Laying Detachments",
    "Interdiction",
    "OMAs",
    "Air Strike 2",
    "** End Operation **",
};

// One label per sub-state, in the order of the constants up to kSubStateAdvanceCycle; the early
// and the late bridges (0 and 7) share a text.
constexpr std::array<std::string_view, kSubStateAdvanceCycle + 1> kSubStateLabels = {
    "Action Bridges",      "Release",         "Combat Phase",
    "Combat Action Phase", "Combat Movement", "Combat Movement Phase",
    "Move Combat Units",   "Action Bridges",  "Move Support",
    "Move Artillery",      "Move Supply/HQ",  "** Advance Cycle **",
};

constexpr std::string_view kNoOperationLabel = "***";

template <size_t N>
std::string labelAt(const std::array<std::string_view, N>& labels, int index) {
  if (index < 0 || static_cast<size_t>(index) >= N) return {};
  return std::string(labels[static_cast<size_t>(index)]);
}

constexpr int kFirstCountry = 0;
constexpr int kLastCountry = 6;

}  // namespace

AiPhaseState& aiPhaseState() { return phaseStateStore().state; }

// Taken from the unit list's present size: 10 units give 256 + 64 * 10 = 896 calls.
int32_t aiStepBudgetForAllUnits() { return aiStepBudget(static_cast<int32_t>(gameDatabase().units.size())); }

int16_t& lastSubStateClass() { return phaseStateStore().lastSubStateClass; }

// Assigns over the same static object, so references handed out earlier stay valid and see the
// starting values.
void resetAiPhaseState() { phaseStateStore() = PhaseStateStore{}; }

int16_t currentOperationIndex() { return aiPhaseState().currentOperation; }

int16_t currentFormationIndex() { return aiPhaseState().currentFormation; }

// Each side has its own list, so the same index names another operation once the side to move
// changes.
AiOperationRecord* sideOperationRecord(int operation) {
  const int side = gameState().sideToMove;
  if (side < 0 || side >= kSideSlots) return nullptr;
  return recordAt(gameGlobals().aiSideBlocks[static_cast<size_t>(side)].operations, operation);
}

AiOperationRecord* currentOperationRecord() { return sideOperationRecord(aiPhaseState().currentOperation); }

FormationRecord* currentFormationRecord() {
  return recordAt(gameDatabase().formations, aiPhaseState().currentFormation);
}

std::string phaseLabel() { return labelAt(kPhaseLabels, aiPhaseState().phase); }

std::string subStateLabel() {
  if (currentOperationRecord() == nullptr) return std::string(kNoOperationLabel);
  if (isPlannedBattleFought() != 0) return "Having Combat";
  return labelAt(kSubStateLabels, aiPhaseState().subState);
}

int16_t nextInterdictionCountry() {
  AiPhaseState& state = aiPhaseState();
  const int side = gameState().sideToMove;
  // The search resumes after the country answered last: from -1 it starts at 0, from 3 at 4.
  // Running out puts -1 back, so the next call begins a new round.
  for (int country = std::max<int>(state.actingCountry + 1, kFirstCountry); country <= kLastCountry; ++country) {
    if (side != 0 && countrySide(country) == side) {
      state.actingCountry = static_cast<int16_t>(country);
      return 1;
    }
  }
  state.actingCountry = kNoActingCountry;
  return 0;
}

void clearOperationsForAction() {
  const int side = gameState().sideToMove;
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size(); ++index) {
    // selectOperations leaves aiHandled at 1 on the formations it ranked, so the mark has to be
    // cleared before they can act.
    if (formations[index].side == side) aiFormationMarks(static_cast<int>(index)).aiHandled = 0;
  }
}

}  // namespace vostrel
