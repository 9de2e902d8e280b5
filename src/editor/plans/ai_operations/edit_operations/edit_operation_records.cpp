/*
 * Moves operations between the side's list and the single edit copy that the page's fields work
 * on. selectEditedOperation loads a record into the copy and the fields, and commitEditedOperation
 * gathers the fields into the copy and writes it back; selecting overwrites the copy, so edits to
 * be kept must be committed before it. Indexes are places in the whole side's vector, and
 * operationBelongsToList picks out the ones of the edited formation or the cards. Inserting,
 * pasting and deleting change the vector or the copy and then select and redraw, so that current,
 * next and previous fit the new order.
 */
#include "editor/plans/ai_operations/edit_operations/edit_operation_records.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "data/game_database.h"
#include "editor/plans/ai_operations/edit_operations/edit_operation_objectives.h"
#include "editor/plans/ai_operations/edit_operations/edit_operation_page_lists.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_page.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_state.h"
#include "editor/page_grid/fields/name_field.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "game/overview/overview_map.h"
#include "gfx/system/ready_graphics.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr int16_t kEditOverviewOperationMode = 4;
// Marks an artillery rule as switched off. It has the same number as kArtilleryOperationType but
// goes into other fields.
constexpr uint8_t kSectionInactive = 10;
constexpr uint8_t kArtilleryOperationType = 10;
constexpr uint8_t kFirstArtilleryScript = 4;

const FormationRecord* editedFormation() {
  return isEditingCards() ? nullptr : recordAt(gameDatabase().formations, editOperationsState().formation);
}

template <size_t Size>
void writeDecimal(std::array<char, Size>& text, int16_t value) {
  std::snprintf(text.data(), Size, "%d", value);
}

// The whole text must be one number within int16_t, or the result is 0: "-5" gives -5, while
// "12a", "40000" and an empty text give 0. The text must end with a null inside the array.
template <size_t Size>
int16_t readDecimal(const std::array<char, Size>& text) {
  int value = 0;
  const char* end = text.data() + std::char_traits<char>::length(text.data());
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || value < INT16_MIN || value > INT16_MAX) return 0;
  return static_cast<int16_t>(value);
}

// Fills the text fields from the edit copy; commitEditedOperation reads the same five back, so a
// field added here needs its counterpart there.
void loadOperationFields() {
  EditOperationsState& state = editOperationsState();
  loadNameField(state.nameField, state.editCopy.operationName);
  loadNameField(state.line1Field, state.editCopy.operationLine1);
  loadNameField(state.line2Field, state.editCopy.operationLine2);
  writeDecimal(state.aboveVpText, state.editCopy.aboveVp);
  writeDecimal(state.belowVpText, state.editCopy.belowVp);
}

void describeEditedOperation() {
  EditOperationsState& state = editOperationsState();
  const AiOperationRecord& operation = state.editCopy;
  const auto mainLine = std::count_if(operation.areaHexes.begin(), operation.areaHexes.end(),
                                      [](const AiAreaHex& hex) { return (hex.flags & kMainLineOfResistance) != 0; });
  std::snprintf(state.mlrText.data(), state.mlrText.size(), "Enemy MLRs [ %2d ]", static_cast<int>(mainLine));
  // Cleared first, so that a card or an operation whose formation index is past the end shows no
  // formation text.
  state.formationText.fill('\0');
  if (operation.formationIndex != kOpportunityCardFormation &&
      operation.formationIndex < gameDatabase().formations.size()) {
    std::snprintf(state.formationText.data(), state.formationText.size(), "#%d index %d", operation.formationIndex,
                  operation.formationId);
  }
}

bool isDefaultOperation(int16_t index) {
  const std::vector<AiOperationRecord>& operations = editedOperationsSide().operations;
  return index >= 0 && static_cast<size_t>(index) < operations.size() &&
         (operations[static_cast<size_t>(index)].operationFlags & kOperationIsFormationDefault) != 0;
}

}  // namespace

// An index out of range belongs to no list, so callers can pass -1 or an index left over from a
// deletion.
bool operationBelongsToList(int16_t index) {
  const std::vector<AiOperationRecord>& operations = editedOperationsSide().operations;
  if (index < 0 || static_cast<size_t>(index) >= operations.size()) return false;
  const AiOperationRecord& operation = operations[static_cast<size_t>(index)];
  if (isEditingCards()) return operation.formationIndex == kOpportunityCardFormation;
  const FormationRecord* formation = editedFormation();
  if (formation == nullptr) return false;
  // A nonzero id decides alone, whatever formationIndex says. The cast undoes the signed storage:
  // an id of 40000 is kept as -25536 and compares as 40000 again.
  if (operation.formationId != 0) return static_cast<uint16_t>(operation.formationId) == formation->uniqueId;
  return operation.formationIndex == editOperationsState().formation;
}

int16_t findOrCreateListOperation() {
  EditOperationsState& state = editOperationsState();
  AiSideBlock& block = editedOperationsSide();
  const auto first = [&block]() -> int16_t {
    for (size_t index = 0; index < block.operations.size(); ++index) {
      if (operationBelongsToList(static_cast<int16_t>(index))) return static_cast<int16_t>(index);
    }
    return -1;
  };
  // The current operation is kept when it still fits the list, so reopening the page does not jump
  // back to the first one.
  if (operationBelongsToList(state.current)) return state.current;
  const int16_t found = first();
  // A formation's list always holds its default operation; one that shows
  // none names a formation the scenario no longer has.
  if (found != -1 || !isEditingCards() || block.operations.size() >= kEditOperationLimit) return found;
  // The base and the operation are added together with the same formation value, and the side is
  // flagged as loaded.
  AiBaseRecord base;
  base.formationIndex = state.formation;
  base.baseSide = static_cast<uint8_t>(state.side);
  block.bases.push_back(base);
  AiOperationRecord operation;
  operation.formationIndex = state.formation;
  operation.operationFlags = 0;
  operation.operationName = "Opportunity Card";
  block.operations.push_back(operation);
  block.head.sideFlags |= kAiSideLoaded;
  // Searches again to get the new operation's index in the side's vector.
  return first();
}

int listedOperationCount() {
  const size_t size = editedOperationsSide().operations.size();
  int count = 0;
  for (size_t index = 0; index < size; ++index) count += operationBelongsToList(static_cast<int16_t>(index)) ? 1 : 0;
  return count;
}

// The order matters: the edit copy is replaced first, because the texts, variant list, fields and
// objective choices after it are all made from it. An index out of range leaves the copy as it
// was. With initial set, the redrawing is skipped.
void selectEditedOperation(int16_t index, bool initial) {
  EditOperationsState& state = editOperationsState();
  const bool isDefault = isDefaultOperation(index);
  const int16_t subPageBefore = state.subPage;
  // Typing is paused while the fields are reloaded and resumed at the end. When the sub-page
  // changes, the control is forgotten, since the field being typed in belongs to the page that is
  // left.
  ControlRecord* typing = pauseTextEntry();
  // Just sub-page 1 has a separate form for default operations; any other sub-page stays open when
  // the selection changes.
  if (isDefault && state.subPage == 1) {
    state.subPage = kEditSubPageDefault;
    typing = nullptr;
  } else if (!isDefault && state.subPage == kEditSubPageDefault) {
    state.subPage = state.firstSubPage;
    typing = nullptr;
  }
  state.current = index;
  const std::vector<AiOperationRecord>& operations = editedOperationsSide().operations;
  if (index >= 0 && static_cast<size_t>(index) < operations.size()) {
    state.editCopy = operations[static_cast<size_t>(index)];
  }
  describeEditedOperation();
  updateOpportunityValueText();
  buildVariantList();
  loadOperationFields();
  drawOverviewMap(kEditOverviewOperationMode, 1);
  // The windows are filled after this call, because it sets where each one starts.
  objectiveChoicesFromOperation();
  for (int list = 0; list < kEditObjectiveLists; ++list) fillObjectiveListWindow(list);
  if (!initial) {
    // A default operation shows the roster in place of the first sub-page's
    // fields and another operation shows them again: the page is shown anew,
    // so that no field of the last operation stays drawn.
    if (state.pageShown != 0 && state.subPage != subPageBefore) showEditOperationsSubPage();
    if (state.pageShown != 0) setPageFieldsErase(1, state.subPage);
    markStatusTextsDirty();
    setPageFieldsErase(0, kEveryPageId);
  }
  resumeTextEntry(typing);
  // Comes last and may change current: an index that is not listed makes the list's last operation
  // current.
  findNeighbourOperations(index);
}

void commitEditedOperation() {
  EditOperationsState& state = editOperationsState();
  // Text still being typed must reach its field before the fields are read below.
  if (isTextEntryActive()) commitTextEntry();
  AiOperationRecord& copy = state.editCopy;
  storeNameField(state.nameField, copy.operationName);
  storeNameField(state.line1Field, copy.operationLine1);
  storeNameField(state.line2Field, copy.operationLine2);
  objectivesFromChoices();
  copy.aboveVp = readDecimal(state.aboveVpText);
  copy.belowVp = readDecimal(state.belowVpText);
  std::vector<AiOperationRecord>& operations = editedOperationsSide().operations;
  // Checked after the fields are gathered, so the edit copy is up to date even when there is no
  // record to write it to.
  if (state.current < 0 || static_cast<size_t>(state.current) >= operations.size()) return;
  copy.areaHexCount = static_cast<int16_t>(std::min<size_t>(copy.areaHexes.size(), kEditOperationLimit));
  operations[static_cast<size_t>(state.current)] = copy;
}

// One pass finds both neighbours. With operations 2, 5 and 9 listed, index 5 gives previous 2 and
// next 9, while index 6 makes 9 current and leaves both at -1. An empty list sets current to -1
// and returns false.
bool findNeighbourOperations(int16_t index) {
  EditOperationsState& state = editOperationsState();
  const size_t size = editedOperationsSide().operations.size();
  state.next = -1;
  state.previous = -1;
  int16_t last = -1;
  for (size_t at = 0; at < size; ++at) {
    const auto operation = static_cast<int16_t>(at);
    if (!operationBelongsToList(operation)) continue;
    last = operation;
    // Overwritten by each earlier match, so the nearest one remains; next keeps the first match
    // after the index instead.
    if (operation < index) state.previous = operation;
    if (operation > index && state.next == -1) state.next = operation;
  }
  if (!operationBelongsToList(index)) {
    state.current = last;
    state.next = -1;
    state.previous = -1;
  }
  return last != -1;
}

void drawOperationList(int16_t start) {
  EditOperationsState& state = editOperationsState();
  const std::vector<AiOperationRecord>& operations = editedOperationsSide().operations;
  // Done before the graphics check, so listPage is brought up to date even when nothing can be
  // drawn.
  fillRecordListPage(state.listPage, operations.size(), state.current, start,
                     [](size_t index) { return operationBelongsToList(static_cast<int16_t>(index)); });
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // Held until the function returns, so that it covers all the drawing below.
  const DisplayLock lock(graphics);
  const UiColourTable& colours = uiColours();
  clearListArea(true);
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) {
    const int16_t index = recordInListSlot(state.listPage, slot);
    paintEmptyListSlot(*graphics, slot);
    if (index == -1) continue;
    const std::string& name = operations[static_cast<size_t>(index)].operationName;
    // The number shown is the place in the whole side's vector plus one, so a formation's rows can
    // skip numbers: indexes 2 and 5 show as 3 and 6.
    drawListRowTexts(*graphics, slot, index + 1, name.empty() ? std::string("No Name") : name,
                     index == state.current ? colours.colourGreen.packed : colours.colourWhite.packed);
  }
  invalidateListArea(*graphics);
  for (int16_t id = kFirstListSlotId; id <= kLastListSlotId; ++id) markControlDirty(id);
}

// Takes -1, the value of next and previous at either end of the list, as nothing to do.
void stepOperation(int16_t operation) {
  if (operation == -1) return;
  selectEditedOperation(operation, false);
  drawOperationList(-1);
}

void insertNewOperation() {
  EditOperationsState& state = editOperationsState();
  std::vector<AiOperationRecord>& operations = editedOperationsSide().operations;
  if (operations.size() >= kEditOperationLimit) return;
  // Old marks are cleared first, so that the search after the insertion stops at the new record
  // and not at an earlier one.
  for (AiOperationRecord& operation : operations) operation.operationFlags &= ~kOperationNewlyInserted;
  AiOperationRecord made;
  made.formationIndex = state.formation;
  const FormationRecord* formation = editedFormation();
  // The cards have no formation record and get id 0; operationBelongsToList then goes by
  // formationIndex.
  made.formationId = formation != nullptr ? static_cast<int16_t>(formation->uniqueId) : int16_t{0};
  // Counted before the insertion, so a list of three operations gets "New Operation# 3".
  made.operationName = "New Operation# " + std::to_string(listedOperationCount());
  insertRecordAfterCurrent(operations, state.current, made);
  for (size_t index = 0; index < operations.size(); ++index) {
    if ((operations[index].operationFlags & kOperationNewlyInserted) == 0) continue;
    operations[index].operationFlags &= ~kOperationNewlyInserted;
    selectEditedOperation(static_cast<int16_t>(index), false);
    break;
  }
  drawOperationList(-1);
}

// Takes the edit copy as it stands. Names and point values typed into the fields enter that copy
// in commitEditedOperation.
void copyOperation() {
  EditOperationsState& state = editOperationsState();
  state.clipboard = state.editCopy;
  state.clipboardFull = true;
}

// Replaces the contents of the current operation and adds none. clipboardFull is not tested here,
// so the caller has to do it.
void pasteOperation() {
  EditOperationsState& state = editOperationsState();
  ControlRecord* typing = pauseTextEntry();
  AiOperationRecord pasted = state.clipboard;
  // These three stay with the target. With the clipboard's formation index and id, the operation
  // would move to the list it was copied from.
  pasted.spare1 = state.editCopy.spare1;
  pasted.formationIndex = state.editCopy.formationIndex;
  pasted.formationId = state.editCopy.formationId;
  state.editCopy = pasted;
  // The fields and choices must be loaded before the commit, which reads them back; otherwise the
  // old texts and objectives would overwrite the pasted ones.
  loadOperationFields();
  objectiveChoicesFromOperation();
  commitEditedOperation();
  drawOperationList(-1);
  selectEditedOperation(state.current, false);
  resumeTextEntry(typing);
}

void deleteOperation() {
  EditOperationsState& state = editOperationsState();
  std::vector<AiOperationRecord>& operations = editedOperationsSide().operations;
  // The last listed operation cannot be deleted, so the list does not become empty here.
  if (state.current < 0 || static_cast<size_t>(state.current) >= operations.size() || listedOperationCount() <= 1) {
    return;
  }
  ControlRecord* typing = pauseTextEntry();
  operations.erase(operations.begin() + state.current);
  // After the erase the same index names the record that followed. If that one is listed it
  // becomes current; if not, the list's last does. With 5 and 6 listed, deleting 5 selects the old
  // 6, now at 5, and deleting 6 selects 5.
  findNeighbourOperations(state.current);
  selectEditedOperation(state.current, false);
  drawOperationList(-1);
  resumeTextEntry(typing);
}

void updateOpportunityValueText() {
  EditOperationsState& state = editOperationsState();
  state.opportunityText.fill('\0');
  if (!isEditingCards()) return;
  // Set for the cards alone; for a formation's operation the kind keeps its last value and the
  // text stays empty.
  state.opportunityKind = state.editCopy.scriptType != 0 ? 1 : 0;
  std::snprintf(state.opportunityText.data(), state.opportunityText.size(), "%s",
                state.opportunityKind != 0 ? "Highest First" : "+rnd(100) >= 100 to win");
}

// Changes just the edit copy and the two banners; the list gets the result at the next commit.
// With scriptType 5, a rule of 10 becomes 0 and a rule of 1 stays. Back at scriptType 2, all four
// rules become 10 and the earlier choices are lost.
void applyOperationSections() {
  EditOperationsState& state = editOperationsState();
  AiOperationRecord& copy = state.editCopy;
  const bool artillery = copy.scriptType >= kFirstArtilleryScript;
  for (uint8_t* rule :
       {&copy.artilleryMovementRule, &copy.artilleryDieRule, &copy.heavyArtilleryRule, &copy.artilleryTargetRule}) {
    if (artillery && *rule >= kSectionInactive) *rule = 0;
    if (!artillery) *rule = kSectionInactive;
  }
  if (artillery) {
    // The former type is overwritten, so leaving the artillery section gives type 0 and not the
    // one chosen before.
    copy.operationType = kArtilleryOperationType;
  } else if (copy.operationType == kArtilleryOperationType) {
    copy.operationType = 0;
  }
  std::snprintf(state.artilleryBanner.data(), state.artilleryBanner.size(), "%s",
                artillery ? "------------- [   Artillery Section Active   ] ----------------------"
                          : "------------- [   Artillery Section Inactive   ] --------------------");
  std::snprintf(state.generalBanner.data(), state.generalBanner.size(), "%s",
                artillery ? "------------- [   General Section Inactive   ] ----------------------"
                          : "------------- [   General Section Active       ] --------------------");
}

}  // namespace vostrel
