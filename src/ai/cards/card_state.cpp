/*
 * Keeps the one card state the step functions share between calls, and the unit marks that decide
 * which units a card may use.
 */
#include "ai/cards/card_state.h"

#include "ai/ai_work_marks.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"

namespace vostrel {

AiCardState& aiCardState() {
  static AiCardState state;
  return state;
}

// Leaves `cardAreaPosition` alone, so stepClearArea, which calls this first, still resumes after
// the last hex it chose.
void clearCardTarget() {
  AiCardState& state = aiCardState();
  state.cardUnit = kNoCardUnit;
  state.cardTargetColumn = 0;
  state.cardTargetRow = 0;
}

const AiOperationRecord* currentCardRecord() { return sideOperationRecord(aiCardState().cardIndex); }

bool isDoneForTheTurn(int unit) { return aiUnitMarks(unit).cardCommitted != 0; }

bool isUnavailableToCard(int unit) { return aiUnitMarks(unit).fAiLeave != 0; }

void markUnitsLeftOutOfCard(bool countrySelected) {
  const int16_t country = aiCardState().cardCountry;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    AiUnitMarks& marks = aiUnitMarks(static_cast<int>(index));
    const bool otherCountry = countrySelected && units[index].country != country;
    // Writes 0 as well as 1, so units sendCardUnitToTarget has tried become available again, while
    // committed ones stay out.
    marks.fAiLeave = marks.cardCommitted != 0 || otherCountry ? 1 : 0;
  }
}

}  // namespace vostrel
