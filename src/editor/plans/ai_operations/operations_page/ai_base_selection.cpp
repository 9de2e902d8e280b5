/*
 * Moves a base and its side's settings between the plan data and the operations page. Selecting a
 * base copies its record and the side's values into AiOperationsState and rebuilds the texts about
 * its formation; committing writes those copies back. The page thus works on copies, and selecting
 * another base overwrites them, so a caller that wants to keep edits must commit before it changes
 * the base or the side.
 */
#include "editor/plans/ai_operations/operations_page/ai_base_selection.h"

#include <algorithm>
#include <cstdio>

#include "data/game_database.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_drawing.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_state.h"
#include "editor/page_grid/fields/name_field.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

AiSideBlock& editedAiSideBlock() { return gameGlobals().aiSideBlocks[static_cast<size_t>(aiOperationsState().side)]; }

template <size_t Size>
void writeBonusText(std::array<char, Size>& text, uint8_t value) {
  // The stored value counts tens of points: 0 reads "[ no bonus ]" and 5 reads "[ 50 points bonus
  // ]".
  if (value == 0) {
    std::snprintf(text.data(), Size, "[ no bonus ]");
  } else {
    std::snprintf(text.data(), Size, "[ %d points bonus ]", value * 10);
  }
}

// An operation belongs to the base by the formation's id once linked, else
// by its index.
int countBaseOperations(const AiSideBlock& block, const AiBaseRecord& base) {
  return static_cast<int>(
      std::count_if(block.operations.begin(), block.operations.end(), [&base](const AiOperationRecord& operation) {
        // The test looks at the base's id alone: a base with id 0 is matched by index even against
        // operations that already carry an id.
        return base.formationId != 0 ? operation.formationId == base.formationId
                                     : operation.formationIndex == base.formationIndex;
      }));
}

void describeAiFormation(const AiSideBlock& block) {
  AiOperationsState& state = aiOperationsState();
  // Both texts are blanked first, so a base without a formation does not keep showing the one
  // selected before.
  state.superiorText.fill('\0');
  state.operationsText.fill('\0');
  const FormationRecord* formation = currentAiFormation();
  if (formation == nullptr) return;
  const FormationRecord* superior = recordAt(gameDatabase().formations, formation->superiorIndex);
  if (formation->superiorIndex == -1 || superior == nullptr) {
    std::snprintf(state.superiorText.data(), state.superiorText.size(), "No Higher Formation");
  } else {
    std::snprintf(state.superiorText.data(), state.superiorText.size(), "Superior Formation '%s'",
                  superior->name.c_str());
  }
  std::snprintf(state.operationsText.data(), state.operationsText.size(), "Operations [ %d ] **** Formation '%s'",
                countBaseOperations(block, state.baseBuffer), formation->name.c_str());
}

void findNeighbourBases(const AiSideBlock& block) {
  AiOperationsState& state = aiOperationsState();
  const int16_t index = state.currentBase;
  // -1 marks a missing neighbour. With three bases, index 0 gives -1 and 1, index 2 gives 1 and
  // -1, and a current base of -1 has neither.
  state.previousBase = index > 0 ? static_cast<int16_t>(index - 1) : int16_t{-1};
  state.nextBase =
      index >= 0 && static_cast<size_t>(index) + 1 < block.bases.size() ? static_cast<int16_t>(index + 1) : int16_t{-1};
}

}  // namespace

void selectAiBase(int16_t index, bool initial) {
  AiOperationsState& state = aiOperationsState();
  const AiSideBlock& block = editedAiSideBlock();
  // An empty list forces -1, which skips the fallback to base 0 below; that base would not exist.
  if (block.bases.empty()) index = -1;
  std::snprintf(state.countsText.data(), state.countsText.size(), "Bases = %d, Operations = %d",
                static_cast<int>(block.bases.size()), static_cast<int>(block.operations.size()));
  // Typing is paused while the buffers behind the fields are replaced, and resumed once they hold
  // the new values.
  ControlRecord* typing = pauseTextEntry();
  if (index >= 0 && (static_cast<size_t>(index) >= block.bases.size() ||
                     !isFormationAiBase(block.bases[static_cast<size_t>(index)]))) {
    index = 0;
  }
  state.currentBase = index;
  if (index >= 0) state.baseBuffer = block.bases[static_cast<size_t>(index)];
  loadNameField(state.descriptionField, block.sideText);
  state.defensiveIntegrity = block.head.defensiveIntegrity;
  state.plusBonus = block.head.computerPlusBonus;
  state.plusPlusBonus = block.head.computerPlusPlusBonus;
  describeAiFormation(block);
  state.pressedUnit = -1;
  drawAiFormationRoster(currentAiFormation());
  updateBonusTexts();
  // On an opening the fields are drawn with the page, so only a later change of base has to ask
  // for them to be drawn again.
  if (!initial) {
    markStatusTextsDirty();
    setPageFieldsErase(1, kEveryPageId);
  }
  resumeTextEntry(typing);
  findNeighbourBases(block);
}

void commitAiOperationsPage() {
  AiOperationsState& state = aiOperationsState();
  // Text still being typed has to be taken over first, or the stores below would read the field
  // without it.
  if (isTextEntryActive()) commitTextEntry();
  storeNameField(state.planNameField, state.planName);
  // Without a current base only the plan's name is stored; the side's settings and the base are
  // left as they are.
  if (state.currentBase == -1) return;
  AiSideBlock& block = editedAiSideBlock();
  storeNameField(state.descriptionField, block.sideText);
  block.head.defensiveIntegrity = state.defensiveIntegrity;
  block.head.computerPlusBonus = state.plusBonus;
  block.head.computerPlusPlusBonus = state.plusPlusBonus;
  state.rememberedBase.at(static_cast<size_t>(state.side)) = state.currentBase;
  // The computer opponent's routines work on the plan of the side to move.
  gameState().sideToMove = state.side;
  // The list may have become shorter since the base was selected, so the index is checked again
  // before the write.
  if (static_cast<size_t>(state.currentBase) < block.bases.size()) {
    block.bases[static_cast<size_t>(state.currentBase)] = state.baseBuffer;
  }
}

void updateBonusTexts() {
  AiOperationsState& state = aiOperationsState();
  writeBonusText(state.plusBonusText, state.plusBonus);
  writeBonusText(state.plusPlusBonusText, state.plusPlusBonus);
  // These copies record what the texts now show. haveBonusesChanged compares against them, so it
  // answers false until a bonus is edited again.
  state.shownPlusBonus = state.plusBonus;
  state.shownPlusPlusBonus = state.plusPlusBonus;
  markStatusTextsDirty();
}

bool haveBonusesChanged() {
  const AiOperationsState& state = aiOperationsState();
  return state.plusBonus != state.shownPlusBonus || state.plusPlusBonus != state.shownPlusPlusBonus;
}

}  // namespace vostrel
