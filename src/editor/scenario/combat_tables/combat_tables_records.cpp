/*
 * Keeps the list of combat tables and the edit copy in step. loadCrtIntoEditor copies a record out
 * of the list into the edit copy and the fields, and commitCrtEdit writes it back. Inserting,
 * pasting, deleting and stepping all go through a load, which replaces the edit copy, so pending
 * edits must be committed before them. Tables are known by index, so references to them are
 * renumbered when one is inserted or deleted.
 */
#include "editor/scenario/combat_tables/combat_tables_records.h"

#include <algorithm>
#include <vector>

#include "data/game_database.h"
#include "editor/scenario/combat_tables/combat_tables_drawing.h"
#include "editor/scenario/combat_tables/combat_tables_state.h"
#include "editor/scenario/combat_tables/crt_column_view.h"
#include "editor/scenario/combat_tables/crt_references.h"
#include "editor/page_grid/fields/name_field.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/page_grid/record_list/record_list_paging.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr uint8_t kCrtLastTableType = 1;
constexpr uint8_t kCrtLastOddsLevel = 24;

std::vector<CrtRecord>& crtList() { return gameDatabase().crts; }

}  // namespace

void normaliseCrtsAtOpening() {
  for (CrtRecord& table : crtList()) {
    // A type that is too high is cut to the last one, so 5 becomes 1, whereas odds beyond level 24
    // fall back to 0. Either way the value then has an entry in its pop-up list.
    table.tableType = std::min(table.tableType, kCrtLastTableType);
    for (uint8_t& odds : table.columnOdds) {
      if (odds > kCrtLastOddsLevel) odds = 0;
    }
  }
}

void loadCrtIntoEditor(int16_t table) {
  CombatTablesState& state = combatTablesState();
  // Text entry is paused while the name and the fields are replaced beneath it, and resumed once
  // they hold the new table.
  ControlRecord* entry = pauseTextEntry();
  // The columns beside the fields show the newly loaded table.
  state.drawnNeighbourColumn = -1;
  if (!isValidCrtIndex(table)) {
    state.current = -1;
    state.editCopy = CrtRecord{};
    drawCrtNeighbourColumns(true);
  } else {
    state.current = table;
    state.editCopy = crtList()[static_cast<size_t>(table)];
    loadCrtColumnView(state.column);
  }
  loadNameField(state.nameField, state.editCopy.name);
  drawCrtSideButton();
  if (state.editMode == 0) {
    if (state.current != -1) drawWholeCrt(false);
  } else {
    setPageFieldsErase(1, 0);
  }
  resumeTextEntry(entry);
  // With current at -1 this still gives next = 0 if there is a table at all, so stepCrt has to
  // check current as well.
  findNeighbourCrts(state.next, state.previous, state.current);
}

void commitCrtEdit() {
  CombatTablesState& state = combatTablesState();
  CrtRecord* table = recordAt(crtList(), state.current);
  if (table == nullptr) return;
  // The order matters: typed text has to reach the name buffer before that is read, and the name
  // and the column must be in the edit copy before it is compared with the list and stored there.
  commitTextEntry();
  storeNameField(state.nameField, state.editCopy.name);
  storeCrtColumnView();
  // A column's odds name heads the columns beside the fields.
  if (table->columnOdds != state.editCopy.columnOdds) state.drawnNeighbourColumn = -1;
  *table = state.editCopy;
}

void findNeighbourCrts(int16_t& next, int16_t& previous, int16_t table) {
  next = isValidCrtIndex(static_cast<int16_t>(table + 1)) ? static_cast<int16_t>(table + 1) : -1;
  previous = isValidCrtIndex(static_cast<int16_t>(table - 1)) ? static_cast<int16_t>(table - 1) : -1;
}

void stepCrt(bool backwards) {
  const CombatTablesState& state = combatTablesState();
  const int16_t wanted = backwards ? state.previous : state.next;
  if (state.current == -1 || wanted == -1) return;
  loadCrtIntoEditor(wanted);
  drawCrtList(-1);
}

bool canInsertCrt() { return crtList().size() < kMostCrts; }

void insertNewCrt() {
  if (!canInsertCrt()) return;
  std::vector<CrtRecord>& list = crtList();
  // Old marks are cleared so that the search below finds only the new record, whose place gives
  // the index to load.
  for (CrtRecord& table : list) crtNewTableMark(table) = 0;
  CrtRecord added;
  crtNewTableMark(added) = 1;
  const int16_t at = insertRecordAfterCurrent(list, combatTablesState().current, added);
  renumberCrtReferencesAfterInsert(at);
  const auto marked =
      std::find_if(list.begin(), list.end(), [](CrtRecord& table) { return crtNewTableMark(table) != 0; });
  crtNewTableMark(*marked) = 0;
  loadCrtIntoEditor(static_cast<int16_t>(marked - list.begin()));
  drawCrtList(-1);
}

void copyCrt() {
  CombatTablesState& state = combatTablesState();
  state.clipboard = state.editCopy;
  state.copied = 1;
}

void pasteCrtRecord() {
  CombatTablesState& state = combatTablesState();
  CrtRecord* table = recordAt(crtList(), state.current);
  if (table == nullptr) return;
  ControlRecord* entry = pauseTextEntry();
  // The list gets the pasted record before the load, which reads the edit copy back from the list;
  // loading first would undo the paste.
  state.editCopy = state.clipboard;
  *table = state.editCopy;
  loadCrtIntoEditor(state.current);
  drawCrtList(-1);
  resumeTextEntry(entry);
}

void deleteCrt() {
  CombatTablesState& state = combatTablesState();
  if (!isValidCrtIndex(state.current)) return;
  ControlRecord* entry = pauseTextEntry();
  const int16_t index = state.current;
  crtList().erase(crtList().begin() + index);
  renumberCrtReferencesAfterDelete(index);
  loadCrtIntoEditor(recordToSelectAfterDelete(crtList().size(), index, [](size_t) { return true; }));
  drawCrtList(-1);
  resumeTextEntry(entry);
}

void toggleCrtListSwitch(bool first) {
  CombatTablesState& state = combatTablesState();
  int16_t& toggled = first ? state.switchA : state.switchB;
  int16_t& cleared = first ? state.switchB : state.switchA;
  // Setting one switch clears the other, and pressing a set switch turns it off: with A set,
  // pressing B gives A 0 and B 1, and pressing B again leaves both 0.
  cleared = 0;
  toggled = toggled != 0 ? 0 : 1;
  if (!isValidCrtIndex(state.current)) {
    loadCrtIntoEditor(state.previous);
  } else if (state.next != -1) {
    loadCrtIntoEditor(state.next);
  }
  drawCrtList(-1);
  drawCombatTablesButtonLabels(true);
}

}  // namespace vostrel
