/*
 * Keeps the supply list and its single edit copy in step. Selecting loads a record into the copy,
 * the fields change the copy, and a commit completes the derived fields and writes it back, so a
 * commit must come before another record is selected. Commits, inserts and deletes also recompute
 * the map's supply index, because hexes or list positions may have changed. The list mixes the
 * three kinds, so neighbours and replacements are searched for within the shown kind.
 */
#include "editor/places/supply_points/supply_points_records.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "editor/page_grid/fields/name_field.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/page_grid/record_list/record_placement.h"
#include "editor/places/supply_points/supply_points_list.h"
#include "editor/places/supply_points/supply_points_state.h"
#include "game/view/map_viewport.h"
#include "rules/map/geometry/object_indexes.h"
#include "rules/map/queries/map_queries.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

// Owner values below 3 are the side itself; from 3 on they are a country number plus 3.
constexpr uint8_t kSupplyOwnerFirstCountry = 3;
constexpr uint8_t kSupplyOwnerLastCountry = kSupplyOwnerFirstCountry + kCountryCount - 1;
constexpr const char* kSupplyUnnamedDump = "New Dump";

std::vector<SupplySourceRecord>& supplyList() { return gameDatabase().supplySources; }

int16_t supplyListSize() { return static_cast<int16_t>(supplyList().size()); }

// An index that names no record answers false, so callers may pass -1 or the index just past the
// end.
bool isSupplyRecordOfKind(int16_t index, int16_t kind) {
  const SupplySourceRecord* record = recordAt(supplyList(), index);
  return record != nullptr && record->kind == kind;
}

const char* supplyKindName(int16_t kind) {
  switch (kind) {
    case kSupplyKindSource: return "Supply Source";
    case kSupplyKindDump: return "Supply Dump";
    default: return "Drop Zone";
  }
}

void setSupplyKindText(const char* text) {
  SupplyPointsState& state = supplyPointsState();
  // The longest kind name, "Supply Source", needs 13 characters and the closing zero, which fits
  // the 16 of kindText.
  std::snprintf(state.kindText.data(), state.kindText.size(), "%s", text);
}

// A supply source's owner choice: nobody, a whole side, or one country.
void deriveSupplySourceOwner(SupplySourceRecord& record) {
  // An owner of 1 gives side 1 and no country; an owner of 5 gives country 2 and that country's
  // side. A value above the last country leaves both fields as they were.
  const uint8_t owner = record.sourceCountry;
  if (owner < kSupplyOwnerFirstCountry) {
    record.side = owner;
    record.country = kNoCountry;
  } else if (owner <= kSupplyOwnerLastCountry) {
    record.country = static_cast<uint8_t>(owner - kSupplyOwnerFirstCountry);
    record.side = static_cast<uint8_t>(countrySide(record.country));
  }
}

void deriveCountryRecordOwner(SupplySourceRecord& record) {
  record.side = static_cast<uint8_t>(countrySide(record.country));
  record.pictureColumn = record.column;
  record.pictureRow = record.row;
}

// The first record of the kind after `index`, else the last one before it.
int16_t nearestSupplyPointOfKind(int16_t index, int16_t kind) {
  for (int16_t at = static_cast<int16_t>(index + 1); at < supplyListSize(); ++at) {
    if (isSupplyRecordOfKind(at, kind)) return at;
  }
  // The index may equal the list size after a delete: removing the last of 5 leaves index 4 and
  // size 4, and the search starts at 3.
  for (int16_t at = static_cast<int16_t>(std::min<int>(index, supplyListSize()) - 1); at >= 0; --at) {
    if (isSupplyRecordOfKind(at, kind)) return at;
  }
  return -1;
}

// The last record of the kind before `index`, else the first one after it.
int16_t kindRecordAround(int16_t index, int16_t kind) {
  for (int16_t at = static_cast<int16_t>(std::min<int>(index, supplyListSize()) - 1); at >= 0; --at) {
    if (isSupplyRecordOfKind(at, kind)) return at;
  }
  // With no current record the index is -1: the loop above ends at once and this one starts at 0,
  // so the first record of the kind is found.
  for (int16_t at = static_cast<int16_t>(std::max<int>(index, -1) + 1); at < supplyListSize(); ++at) {
    if (isSupplyRecordOfKind(at, kind)) return at;
  }
  return -1;
}

}  // namespace

void selectSupplyPoint(int16_t index, bool keepFields) {
  SupplyPointsState& state = supplyPointsState();
  // Text entry is paused while the texts of the fields change beneath it, and resumed once they
  // are loaded.
  ControlRecord* entry = pauseTextEntry();
  const SupplySourceRecord* record = recordAt(supplyList(), index);
  if (record == nullptr) {
    state.current = -1;
    // Without a record the copy becomes a default one, so nothing of the last record stays in the
    // fields.
    state.editCopy = SupplySourceRecord{};
    setSupplyKindText("");
  } else {
    state.current = index;
    state.editCopy = *record;
    if (isMapViewActive() != 0 && isRecordPlaced(record->column, record->row)) {
      markTargetHex(record->column, record->row);
      scrollViewToHex(record->column, record->row, true);
    }
    // Takes the shown kind, not the record's, so callers that change kind set it before they
    // select.
    setSupplyKindText(supplyKindName(state.kind));
  }
  loadNameField(state.nameField, state.editCopy.name);
  if (!keepFields && state.fieldMode != 0) setPageFieldsErase(1, supplyKindPage());
  resumeTextEntry(entry);
  // Comes last because it needs the new current index; Next and Previous step to what it stores.
  findNeighbourSupplyPoints(state.next, state.previous, state.current);
}

bool commitSupplyPointEdit() {
  SupplyPointsState& state = supplyPointsState();
  SupplySourceRecord* record = recordAt(supplyList(), state.current);
  if (record == nullptr) return false;
  // Typed text has to reach the name field before the next lines read that field into the copy.
  commitTextEntry();
  SupplySourceRecord& copy = state.editCopy;
  storeNameField(state.nameField, copy.name);
  // The shown kind picks the rule, so an edit must be committed before the kind is switched.
  if (state.kind == kSupplyKindSource) {
    deriveSupplySourceOwner(copy);
  } else {
    deriveCountryRecordOwner(copy);
  }
  *record = copy;
  recomputeHexSupplySourceIndex(true, false);
  return true;
}

// With records of the kind at 1, 4, 6 and 9 and an index of 6, previous is overwritten up to 4 and
// next is set once, to 9.
bool findNeighbourSupplyPoints(int16_t& next, int16_t& previous, int16_t index) {
  const int16_t kind = supplyPointsState().kind;
  next = -1;
  previous = -1;
  bool any = false;
  for (int16_t at = 0; at < supplyListSize(); ++at) {
    if (!isSupplyRecordOfKind(at, kind)) continue;
    any = true;
    if (at < index) previous = at;
    if (at > index && next == -1) next = at;
  }
  return any;
}

void setSupplyKind(int16_t kind, bool keepCurrent) {
  SupplyPointsState& state = supplyPointsState();
  // Set first, since the field page, the list and the captions below all depend on it.
  state.kind = kind;
  endTextEntry();
  if (state.fieldMode != 0) showControlPage(supplyKindPage());
  if (!keepCurrent && !isSupplyRecordOfKind(state.current, kind)) {
    selectSupplyPoint(kindRecordAround(state.current, kind), false);
  }
  drawSupplyPointList(-1);
  drawSupplyButtonLabels(true);
}

void stepSupplyPoint(bool backwards) {
  const SupplyPointsState& state = supplyPointsState();
  const int16_t target = backwards ? state.previous : state.next;
  if (state.current < 0 || target < 0) return;
  selectSupplyPoint(target, false);
  drawSupplyPointList(-1);
}

void insertNewSupplyPoint() {
  SupplyPointsState& state = supplyPointsState();
  std::vector<SupplySourceRecord>& list = supplyList();
  // reserved5 serves as a passing mark for the new record, so it is cleared in the whole list
  // before the search below relies on it.
  for (SupplySourceRecord& record : list) record.reserved5 = 0;
  SupplySourceRecord added;
  added.reserved5 = 1;
  added.kind = static_cast<uint8_t>(state.kind);
  list.push_back(added);
  if (state.current >= 0 && list.size() >= 3) {
    // Moves the new last record to just after the current one and keeps the others in order: with
    // current 1, A B C D N becomes A B N C D.
    std::rotate(list.begin() + state.current + 1, list.end() - 1, list.end());
  }
  // The records after the new one moved: the map's markers follow them.
  recomputeHexSupplySourceIndex(true, false);
  const auto marked = std::find_if(list.begin(), list.end(), [](const auto& record) { return record.reserved5 != 0; });
  marked->reserved5 = 0;
  selectSupplyPoint(static_cast<int16_t>(marked - list.begin()), false);
  drawSupplyPointList(-1);
}

void copySupplyPoint() {
  SupplyPointsState& state = supplyPointsState();
  state.clipboard = state.editCopy;
  state.copied = 1;
}

// Overwrites the current record and adds none. With no current record the commit writes nothing
// and the selection empties the copy again.
void pasteSupplyPoint() {
  SupplyPointsState& state = supplyPointsState();
  ControlRecord* entry = pauseTextEntry();
  state.editCopy = state.clipboard;
  // The commit takes the name from this field, so without loading it the old name would replace
  // the pasted one.
  loadNameField(state.nameField, state.editCopy.name);
  commitSupplyPointEdit();
  selectSupplyPoint(state.current, false);
  drawSupplyPointList(-1);
  resumeTextEntry(entry);
}

void deleteSupplyPoint() {
  SupplyPointsState& state = supplyPointsState();
  if (recordAt(supplyList(), state.current) == nullptr) return;
  ControlRecord* entry = pauseTextEntry();
  const int16_t index = state.current;
  supplyList().erase(supplyList().begin() + index);
  recomputeHexSupplySourceIndex(true, false);
  // After the erase this index names the following record, which is taken if its kind fits.
  // Deleting index 2 from kinds 0, 1, 0, 1 leaves 0, 1, 1, so the search goes back to index 0.
  const int16_t chosen = isSupplyRecordOfKind(index, state.kind) ? index : nearestSupplyPointOfKind(index, state.kind);
  selectSupplyPoint(chosen, false);
  drawSupplyPointList(-1);
  resumeTextEntry(entry);
}

void nameDumpAfterPlace() {
  SupplyPointsState& state = supplyPointsState();
  SupplySourceRecord& copy = state.editCopy;
  if (copy.name != kSupplyUnnamedDump) return;
  const NearestPlace place = findNearestPlace(copy.column, copy.row, false);
  const ObjectiveRecord* objective = recordAt(gameDatabase().objectives, place.index);
  if (objective == nullptr) return;
  // Distance 0 gives "In", 1 and 2 give "By", and 3 or more gives "Near".
  const char* form = place.distance == 0 ? "In " : place.distance <= 2 ? "By " : "Near ";
  copy.name = form + objective->name + "\n";
  // The commit that follows at opening reads this field, so the new name must be put there as well
  // as in the copy.
  loadNameField(state.nameField, copy.name);
}

void pressSupplyMapHex() {
  int16_t column = 0;
  int16_t row = 0;
  getPointerHex(column, row);
  if (!isRecordPlaced(column, row)) return;
  const std::vector<SupplySourceRecord>& list = supplyList();
  const auto found = std::find_if(list.begin(), list.end(), [&](const SupplySourceRecord& record) {
    return record.column == column && record.row == row;
  });
  if (found == list.end()) return;
  const auto index = static_cast<int16_t>(found - list.begin());
  // Stores the old record under its own kind's rules before the kind may change; the list order
  // stays, so the index found remains valid.
  commitSupplyPointEdit();
  if (list[static_cast<size_t>(index)].kind != supplyPointsState().kind) {
    // Keeps the current record for the moment, as the pressed one is selected right after.
    setSupplyKind(list[static_cast<size_t>(index)].kind, true);
  }
  selectSupplyPoint(index, false);
  drawSupplyPointList(-1);
}

}  // namespace vostrel
