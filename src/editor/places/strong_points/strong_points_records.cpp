/*
 * Selects, edits, adds and removes strong points, and keeps the per-country index and the map in
 * step with the list. Fields work on an edit copy: selectStrongPoint loads it from the list and
 * commitStrongPointEdit writes it back, so a commit has to come before a selection that should
 * keep the changes. Strong points are known by their position in the list, so inserting or
 * deleting shifts those behind, and the index, the remembered positions and the hexes must then be
 * renewed.
 */
#include "editor/places/strong_points/strong_points_records.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/game_database.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/page_grid/record_list/record_placement.h"
#include "editor/places/strong_points/strong_points_drawing.h"
#include "editor/places/strong_points/strong_points_state.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "game/view/map_viewport.h"
#include "rules/map/geometry/object_indexes.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/derived_hex_state.h"
#include "rules/units/steps/strong_point_steps.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

std::vector<StrongPointRecord>& strongPointList() { return gameDatabase().strongPoints; }

size_t strongPointCount() { return strongPointList().size(); }

// A country without a side counts as not in use and is passed over by "Next Country".
bool isCountryInUse(int country) { return countrySide(country) != 0; }

StrongPointCountryIndex* countryIndex(int country) {
  // A record's country byte can lie outside the table, so callers must be ready for null.
  if (country < 0 || country >= kCountryCount) return nullptr;
  return &strongPointsState().countries.at(static_cast<size_t>(country));
}

// The current country, as a strong point's country byte.
uint8_t currentCountryByte() {
  const int16_t country = strongPointsState().country;
  // No country, -1 in the page state, becomes the byte value for none instead of being cast.
  return country >= 0 ? static_cast<uint8_t>(country) : kNoCountry;
}

void giveCurrentCountry(StrongPointRecord& record) {
  // The side is derived from the country, so both are set together.
  record.country = currentCountryByte();
  record.side = countrySide(record.country);
}

// The remembered strong point of the country while it is still one of its own, else its first.
int16_t rememberedStrongPoint(int country) {
  const StrongPointCountryIndex* index = countryIndex(country);
  if (index == nullptr) return -1;
  // The remembered position may be out of range or belong to another country by now; then the
  // country's first is used, which is -1 if it has none.
  const StrongPointRecord* remembered = recordAt(strongPointList(), index->remembered);
  return remembered != nullptr && remembered->country == country ? index->remembered : index->first;
}

void fillReleaseUnitText() {
  StrongPointsState& state = strongPointsState();
  StrongPointRecord& copy = state.editCopy;
  // Emptied first, so an unplaced hex or one without a unit shows no old name.
  state.releaseUnitText[0] = '\0';
  if (!isRecordPlaced(copy.releaseColumn, copy.releaseRow)) return;
  const int unit = findUnitInStateOneAt(copy.releaseColumn, copy.releaseRow);
  // The unit found goes into the edit copy and reaches the list with the next commit.
  copy.garrisonUnit = static_cast<int16_t>(unit);
  if (const UnitRecord* record = unitRecordAt(unit)) {
    std::snprintf(state.releaseUnitText.data(), state.releaseUnitText.size(), "%s", record->name.c_str());
  }
}

void rememberForCountry(int16_t index) {
  const StrongPointRecord& record = strongPointList()[static_cast<size_t>(index)];
  if (StrongPointCountryIndex* country = countryIndex(record.country)) country->remembered = index;
}

}  // namespace

void indexStrongPointsByCountry() {
  StrongPointsState& state = strongPointsState();
  const bool resetRemembered = state.resetRemembered != 0;
  state.countriesInUse = 0;
  // Count, first and last start anew, while the remembered positions are left for the step at the
  // end.
  for (int country = 0; country < kCountryCount; ++country) {
    StrongPointCountryIndex& index = state.countries.at(static_cast<size_t>(country));
    index.count = 0;
    index.first = -1;
    index.last = -1;
    if (isCountryInUse(country)) ++state.countriesInUse;
  }
  // The list is walked in order, so first is the lowest position and last the highest. Countries
  // 3, 5, 3 give country 3 a count of 2, first 0 and last 2, and country 5 a count of 1 with both
  // at 1.
  for (size_t at = 0; at < strongPointCount(); ++at) {
    StrongPointCountryIndex* index = countryIndex(strongPointList()[at].country);
    if (index == nullptr) continue;
    ++index->count;
    if (index->first == -1) index->first = static_cast<int16_t>(at);
    index->last = static_cast<int16_t>(at);
  }
  // Inserting and deleting ask for this, because the remembered positions may then point at the
  // wrong records; each country falls back to its first.
  if (!resetRemembered) return;
  for (StrongPointCountryIndex& index : state.countries) index.remembered = index.first;
  state.resetRemembered = 0;
}

void setStrongPointsCountry(int16_t country) {
  strongPointsState().country = country;
  setPopupNation(country);
}

void selectNextStrongPointCountry(bool first) {
  StrongPointsState& state = strongPointsState();
  if (first) state.country = -1;
  int16_t chosen = -1;
  // Tries each country once, starting after the current one and wrapping round, or at 0 when there
  // is none. The last step reaches the current country again, so it stays chosen if no other is in
  // use.
  for (int step = 1; step <= kCountryCount && chosen == -1; ++step) {
    const int country = state.country < 0 ? step - 1 : (state.country + step) % kCountryCount;
    if (isCountryInUse(country)) chosen = static_cast<int16_t>(country);
  }
  if (chosen == -1) return;
  setStrongPointsCountry(chosen);
  setTopBarText("Edit " + std::string(countryName(chosen)));
  requestPanelRedraw(kTopBarRequest, 1);
  drawStrongPointCountryFlags();
  // Follows the change of country, since neighbours are sought among the current country's strong
  // points; the list comes last because the selection decides its page.
  selectStrongPoint(rememberedStrongPoint(chosen), false);
  drawStrongPointList(-1);
}

void selectStrongPoint(int16_t index, bool keepFields) {
  StrongPointsState& state = strongPointsState();
  // An open text entry is paused while the values under the fields are exchanged, and resumed
  // below.
  ControlRecord* entry = pauseTextEntry();
  const StrongPointRecord* record = recordAt(strongPointList(), index);
  // A position outside the list leaves nothing selected and an empty edit copy, so the fields do
  // not show the former record.
  if (record == nullptr) {
    state.current = -1;
    state.editCopy = StrongPointRecord{};
  } else {
    state.current = index;
    state.editCopy = *record;
    rememberForCountry(index);
    if (isMapViewActive() != 0 && isRecordPlaced(record->column, record->row)) {
      markTargetHex(record->column, record->row);
      scrollViewToHex(record->column, record->row, true);
    }
  }
  setPopupSide(state.editCopy.side);
  // The fields are redrawn with the new values unless the caller wants them kept; in map mode
  // there are none to redraw.
  if (!keepFields && state.fieldMode != 0) {
    setPageFieldsErase(1, 0);
    fillReleaseUnitText();
    markStatusTextsDirty();
  }
  resumeTextEntry(entry);
  // Sets what "Next" and "Previous" step to and whether they are enabled, so it must come after
  // current is set.
  findNeighbourStrongPoints(state.next, state.previous, state.current);
  if (state.fieldMode != 0) drawReleaseUnitPanel();
}

bool commitStrongPointEdit() {
  StrongPointsState& state = strongPointsState();
  StrongPointRecord* record = recordAt(strongPointList(), state.current);
  if (record == nullptr) return false;
  StrongPointRecord& copy = state.editCopy;
  // A strong point that arrives on a turn has no hex of its own yet, so its location is zeroed.
  if (copy.placeOnTurn != 0) {
    copy.column = 0;
    copy.row = 0;
  }
  copy.side = countrySide(copy.country);
  // Ends an open text entry before the copy is written to the list, so that its value is part of
  // what is stored.
  commitTextEntry();
  *record = copy;
  setPopupSide(copy.side);
  // The location may have changed, and the hexes hold list positions.
  recomputeHexStrongPointIndex(false);
  return true;
}

bool findNeighbourStrongPoints(int16_t& next, int16_t& previous, int16_t index) {
  // Looks for the nearest strong points of the current country on both sides of the index; the
  // return value tells whether the country has one at all.
  const ListedNeighbours neighbours = findListedNeighbours(strongPointCount(), index, isStrongPointOfCountry);
  next = neighbours.next;
  previous = neighbours.previous;
  return std::any_of(strongPointList().begin(), strongPointList().end(),
                     [](const StrongPointRecord& record) { return record.country == strongPointsState().country; });
}

void stepStrongPoint(bool backwards) {
  const StrongPointsState& state = strongPointsState();
  const int16_t target = backwards ? state.previous : state.next;
  // The neighbours were found at the last selection; -1 means the end is reached and nothing
  // happens.
  if (state.current < 0 || target < 0) return;
  selectStrongPoint(target, false);
  drawStrongPointList(-1);
}

void insertNewStrongPoint() {
  StrongPointsState& state = strongPointsState();
  std::vector<StrongPointRecord>& list = strongPointList();
  // This field serves as a temporary mark: cleared everywhere, set on the new record, and used to
  // find it again after the move.
  for (StrongPointRecord& record : list) record.reserved5 = 0;
  StrongPointRecord added;
  added.reserved5 = 1;
  giveCurrentCountry(added);
  list.push_back(added);
  // Moves the new record from the end to just behind the current one: A B C with A current becomes
  // A N B C. In a list of two it already stands there.
  if (state.current >= 0 && list.size() >= 3) {
    std::rotate(list.begin() + state.current + 1, list.end() - 1, list.end());
  }
  // The strong points after the new one moved: the map's index follows them.
  recomputeHexStrongPointIndex(false);
  state.resetRemembered = 1;
  indexStrongPointsByCountry();
  const auto marked = std::find_if(list.begin(), list.end(), [](const auto& record) { return record.reserved5 != 0; });
  // The mark is removed once the record is found, so it does not stay in the data.
  marked->reserved5 = 0;
  selectStrongPoint(static_cast<int16_t>(marked - list.begin()), false);
  drawStrongPointList(-1);
}

void copyStrongPoint() {
  StrongPointsState& state = strongPointsState();
  // Takes the edit copy, with whatever its fields hold, and not the stored record.
  state.clipboard = state.editCopy;
  state.copied = 1;
}

void pasteStrongPoint() {
  StrongPointsState& state = strongPointsState();
  ControlRecord* entry = pauseTextEntry();
  state.editCopy = state.clipboard;
  // The pasted strong point joins the current country. Its hex comes along, so pasting can leave
  // two on one hex, which the list shows in red.
  giveCurrentCountry(state.editCopy);
  // Overwrites the current strong point; without one nothing is stored, and the selection below
  // empties the copy again.
  commitStrongPointEdit();
  selectStrongPoint(state.current, false);
  drawStrongPointList(-1);
  resumeTextEntry(entry);
}

void deleteStrongPoint() {
  StrongPointsState& state = strongPointsState();
  if (recordAt(strongPointList(), state.current) == nullptr) return;
  ControlRecord* entry = pauseTextEntry();
  // Kept aside, because the selection below changes current.
  const int16_t index = state.current;
  strongPointList().erase(strongPointList().begin() + index);
  state.resetRemembered = 1;
  indexStrongPointsByCountry();
  // Chosen after the erase, from the new count and the old position, among the current country's
  // strong points.
  selectStrongPoint(recordToSelectAfterDelete(strongPointCount(), index, isStrongPointOfCountry), false);
  // Those behind the deleted one moved down by one, so the positions held by the hexes have to be
  // renewed.
  refreshMapState(false, false);
  drawStrongPointList(-1);
  resumeTextEntry(entry);
}

void markHeldCombatUnits() {
  HexMap& map = gameDatabase().hexMap;
  for (const UnitRecord& unit : gameDatabase().units) {
    // Highlights combat units with arrival status 1 that stand on a hex of the loaded map; the
    // redraw flag makes the change visible.
    if (unit.unitType != kUnitTypeCombat || unit.arrivalStatus != 1) continue;
    if (!isRecordPlaced(unit.column, unit.row)) continue;
    if (HexCell* cell = hexAt(map, unit.column, unit.row)) {
      setHexField(*cell, kSelectedHighlight, 1);
      setHexField(*cell, kRedraw, 1);
    }
  }
}

int countStrongPointsAtHex(int column, int row) {
  // Answers 1 for an unplaced position, so that unplaced strong points do not count as sharing a
  // hex.
  if (!isRecordPlaced(column, row)) return 1;
  return static_cast<int>(std::count_if(strongPointList().begin(), strongPointList().end(), [&](const auto& record) {
    return record.column == column && record.row == row;
  }));
}

void pressStrongPointMapHex() {
  StrongPointsState& state = strongPointsState();
  int16_t column = 0;
  int16_t row = 0;
  getPointerHex(column, row);
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return;
  // The hex holds the strong point's list position; a value that matches no record ends the press
  // without effect.
  const auto index = static_cast<int16_t>(cell->words[kStrongPointWord]);
  const StrongPointRecord* record = recordAt(strongPointList(), index);
  if (record == nullptr) return;
  // Pressing another country's strong point switches the page to that country first, so the
  // neighbours and the list below are sought in the right one.
  if (record->country != state.country && record->country < kCountryCount) setStrongPointsCountry(record->country);
  selectStrongPoint(index, false);
  drawStrongPointList(-1);
  drawStrongPointCountryFlags();
  markControlDirty(64);
}

}  // namespace vostrel
