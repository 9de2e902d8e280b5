/*
 * Holds the operations page's single shared state, created on first use, and answers questions
 * about its plan name and current base.
 */
#include "editor/plans/ai_operations/operations_page/ai_operations_state.h"

#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"

namespace vostrel {

AiOperationsState& aiOperationsState() {
  static AiOperationsState state;
  return state;
}

void resetAiOperationsState() { aiOperationsState() = AiOperationsState{}; }

bool isAiFileNameUnset() { return aiOperationsState().planName == kNoAiFileName; }

bool isFormationAiBase(const AiBaseRecord& base) {
  return base.formationIndex != kOpportunityCardFormation && base.formationIndex < gameDatabase().formations.size();
}

// Works from baseBuffer, not the side's block. The pointer leads into the formations vector, so it
// must not be kept across a change of that list.
const FormationRecord* currentAiFormation() {
  const AiOperationsState& state = aiOperationsState();
  if (state.currentBase < 0 || !isFormationAiBase(state.baseBuffer)) return nullptr;
  return &gameDatabase().formations[state.baseBuffer.formationIndex];
}

}  // namespace vostrel
