/*
 * Holds the single shared state of the AI operations page, with helpers to reset and query it.
 */
#include "editor/ai_operations/operations_page/ai_operations_state.h"

#include "data/game_database.h"

namespace vostrel {

AiOperationsState& aiOperationsState() {
  static AiOperationsState state;
  return state;
}

// Assigning a fresh value keeps the object in place, so references to it stay valid.
void resetAiOperationsState() { aiOperationsState() = AiOperationsState{}; }

bool isAiFileNameUnset() { return aiOperationsState().planName == kNoAiFileName; }

const FormationRecord* currentAiFormation() {
  const AiOperationsState& state = aiOperationsState();
  // A negative base means none is selected.
  if (state.currentBase < 0) return nullptr;
  return recordAt(gameDatabase().formations, state.baseBuffer.formationIndex);
}

}  // namespace vostrel
