/*
 * Keeps one shared page state, created on first use, and decides which list the page edits. The
 * side is stored before the base is checked, because the base list is looked up through that
 * stored side.
 */
#include "editor/plans/ai_operations/edit_operations/edit_operations_state.h"

#include "data/game_database.h"

namespace vostrel {

EditOperationsState& editOperationsState() {
  static EditOperationsState state;
  return state;
}

void resetEditOperationsState() { editOperationsState() = EditOperationsState{}; }

void setEditOperationsTarget(int16_t base, int16_t side) {
  EditOperationsState& state = editOperationsState();
  state.side = side == 2 ? int16_t{2} : int16_t{1};
  state.base = base;
  const std::vector<AiBaseRecord>& bases = editedOperationsSide().bases;
  // A base outside the list falls back to the cards, which start on sub-page 4.
  if (base == kOpportunityCardFormation || base < 0 || static_cast<size_t>(base) >= bases.size()) {
    state.formation = kOpportunityCardFormation;
    state.firstSubPage = 4;
  } else {
    state.formation = bases[static_cast<size_t>(base)].formationIndex;
    state.firstSubPage = 1;
  }
}

AiSideBlock& editedOperationsSide() {
  return gameGlobals().aiSideBlocks[static_cast<size_t>(editOperationsState().side)];
}

bool isEditingCards() { return editOperationsState().formation == kOpportunityCardFormation; }

}  // namespace vostrel
