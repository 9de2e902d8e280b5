#include "ai/cards/card_state.h"

#include "ai/ai_work_marks.h"
#include "ai/phases/phase_state.h"

namespace vostrel {

AiCardState& aiCardState() {
  static AiCardState state;
  return state;
}

void clearCardTarget() {
  AiCardState& state = aiCardState();
  state.cardUnit = kNoCardUnit;
  state.cardTargetColumn = 0;
  state.cardTargetRow = 0;
}

const AiOperationRecord* currentCardRecord() { return sideOperationRecord(aiCardState().cardIndex); }

bool isDoneForTheTurn(int unit) { return aiUnitMarks(unit).cardCommitted != 0; }

bool isUnavailableToCard(int unit) { return aiUnitMarks(unit).fAiLeave != 0; }

}  // namespace vostrel
