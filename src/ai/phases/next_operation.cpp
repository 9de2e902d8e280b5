/*
 * Picks the formation the side to move acts with next and makes its operation current. The action
 * cycle asks again whenever a formation is done, until none is left; the aiHandled mark, set
 * before a formation is made current, keeps it from being picked twice. The phase state is written
 * before markOperationArea runs, because that call takes no argument and works on the current
 * operation.
 */
#include "ai/ai_work_marks.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/active_units.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

bool nextOperationUnitIsActive(int unit) {
  const UnitRecord* record = unitRecordAt(unit);
  return record != nullptr && isUnitOnMapAndActive(*record);
}

}  // namespace

int16_t formationHasActiveUnit(int formation) {
  const FormationRecord* record = recordAt(gameDatabase().formations, formation);
  if (record == nullptr) return 0;
  if (nextOperationUnitIsActive(record->hqUnit)) return 1;
  for (const auto& group : record->entrySlots) {
    for (const int16_t unit : group) {
      if (nextOperationUnitIsActive(unit)) return 1;
    }
  }
  return 0;
}

int16_t findNextOperation() {
  const int side = gameState().sideToMove;
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  int best = kNoAiFormation;
  int bestOrder = 0;
  for (size_t index = 0; index < formations.size(); ++index) {
    const int formation = static_cast<int>(index);
    const FormationRecord& record = formations[index];
    if (record.side != side || sideOperationRecord(record.aiOperationIndex) == nullptr) continue;
    AiFormationMarks& marks = aiFormationMarks(formation);
    // Order 0 means the formation gets no turn of its own.
    if (marks.aiOrder == 0) {
      marks.aiHandled = 1;
      continue;
    }
    // A formation without an active unit is passed over but not marked handled, so a later call
    // can still pick it once a unit becomes active.
    if (marks.aiHandled != 0 || formationHasActiveUnit(formation) == 0) continue;
    // The lowest order wins and a tie keeps the earlier index: orders 3, 1, 1 at indexes 0, 1, 2
    // choose index 1.
    if (best == kNoAiFormation || marks.aiOrder < bestOrder) {
      best = formation;
      bestOrder = marks.aiOrder;
    }
  }
  if (best == kNoAiFormation) return kNoAiFormation;

  // The moves of the new formation plan their arrivals afresh.
  forEachPlayAreaHex([](int, int, HexCell& cell) { cell.words[kAiWord28] = 0; });
  aiFormationMarks(best).aiHandled = 1;
  makeFormationOperationCurrent(best);
  return static_cast<int16_t>(best);
}

void makeFormationOperationCurrent(int formation) {
  AiPhaseState& state = aiPhaseState();
  const FormationRecord* record = recordAt(gameDatabase().formations, formation);
  if (record != nullptr) {
    state.currentFormation = static_cast<int16_t>(formation);
    const bool known = sideOperationRecord(record->aiOperationIndex) != nullptr;
    state.currentOperation = known ? record->aiOperationIndex : kNoAiOperation;
    state.actingCountry = record->country;
  } else {
    state.currentFormation = kNoAiFormation;
    state.currentOperation = kNoAiOperation;
    state.actingCountry = kNoActingCountry;
  }
  // Units a card, landing or supply rule took this turn stay out of the formation's actions.
  const std::vector<UnitRecord>& units = gameDatabase().units;
  // The flag is rewritten for every unit, not just this formation's, so none set under an earlier
  // formation lingers.
  for (size_t index = 0; index < units.size(); ++index) {
    AiUnitMarks& marks = aiUnitMarks(static_cast<int>(index));
    marks.fAiLeave = marks.cardCommitted != 0 ? 1 : 0;
  }
  markOperationArea();
}

void makeCardOperationCurrent(int operation) {
  AiPhaseState& state = aiPhaseState();
  // With no formation current, belongsToCurrentFormation is false for every unit.
  state.currentFormation = kNoAiFormation;
  state.currentOperation = sideOperationRecord(operation) != nullptr ? static_cast<int16_t>(operation) : kNoAiOperation;
  state.actingCountry = kNoActingCountry;
  markOperationArea();
}

}  // namespace vostrel
