/*
 * Keeps the edit copy, the database's type list and the per-country index in step. Changes are
 * made in the edit copy, written back by commitUnknownTypeEdit and replaced by selectUnknownType,
 * which also renews the name buffer, status texts, unit grid, statistics and neighbours. Types are
 * addressed by their position in the list, so inserting or deleting one shifts those behind it and
 * the index is rebuilt before another type is selected. The current country must be set first,
 * because gathering units and finding neighbours both filter by it.
 */
#include "editor/forces/unknown_types/unknown_types_records.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <span>

#include "data/game_database.h"
#include "editor/page_grid/fields/name_field.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/forces/unknown_types/unknown_types_drawing.h"
#include "editor/forces/unknown_types/unknown_types_state.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

// Chances are stored in steps of five per cent: a group whose values sum to 13 stands for 65 %,
// which leaves 35 %.
constexpr int kUnknownChanceStep = 5;
constexpr int kUnknownWholeChance = 100;
constexpr uint8_t kUnknownShockForms = 4;  // values 5..8 are levels 1..4 again

// Adds up as int, so a group's sum can exceed what one byte holds.
int unknownChanceSum(std::span<const uint8_t> chances) { return std::accumulate(chances.begin(), chances.end(), 0); }

// The eight chance groups, the untouched defence row chances among them.
std::array<int, 8> unknownChanceSums(const UnknownTypeRecord& type) {
  // The first seven follow the order of the status texts from kUnknownTypesRowsText on, and
  // updateUnknownTypeChanceTotals relies on that. The eighth has no text and serves only to notice
  // changes.
  return {unknownChanceSum(type.rowChance),           unknownChanceSum(type.dfAttackChance),
          unknownChanceSum(type.dfDefenseChance),     unknownChanceSum(type.stepLossChance),
          unknownChanceSum(type.tankAttackChance),    unknownChanceSum(type.sapperShockChance),
          unknownChanceSum(type.antiTankShockChance), unknownChanceSum(type.defenceRowChance)};
}

// What the chances leave open of 100 %, or exceed.
void formatChanceRemainder(std::array<char, 48>& text, int total, bool longForm) {
  // A total of 85 gives "15% left", 110 gives "10% over" and exactly 100 a dash.
  if (total < kUnknownWholeChance) {
    std::snprintf(text.data(), text.size(), longForm ? "%d%c chance to be left as they are" : "%d%c left",
                  kUnknownWholeChance - total, '%');
  } else if (total > kUnknownWholeChance) {
    std::snprintf(text.data(), text.size(), longForm ? "%d%c over possible chances" : "%d%c over",
                  total - kUnknownWholeChance, '%');
  } else {
    std::snprintf(text.data(), text.size(), "-");
  }
}

// Only builds the record, with an id free in the whole list; adding it to the list and setting its
// country is up to the caller.
UnknownTypeRecord newUnknownType() {
  UnknownTypeRecord type;
  type.typeId = nextFreeUnknownTypeId(gameDatabase().unknownTypes);
  return type;
}

int16_t unknownTypeCount() { return static_cast<int16_t>(gameDatabase().unknownTypes.size()); }

// The result depends on the current type, the country and the list, so it has to be found again
// after any of them changes.
void findUnknownTypeNeighbours() {
  UnknownTypesState& state = unknownTypesState();
  state.neighbours = findListedNeighbours(gameDatabase().unknownTypes.size(), state.current, isUnknownTypeOfCountry);
}

// The country's first type when its remembered one no longer is one of its own.
int16_t rememberedUnknownType(int16_t country) {
  // The country must be a valid one. Inserting and deleting shift positions, so the remembered
  // index is checked against the list's size and the record's country before use. A country
  // without types yields -1, its unset first index.
  const UnknownTypesCountryIndex& index = unknownTypesState().countries[static_cast<size_t>(country)];
  const std::vector<UnknownTypeRecord>& types = gameDatabase().unknownTypes;
  const int16_t remembered = index.remembered;
  if (remembered >= 0 && remembered < unknownTypeCount() &&
      types[static_cast<size_t>(remembered)].typeCountry == country) {
    return remembered;
  }
  return index.first;
}

// Moves to a neighbour of the right country when the current type belongs to another, the previous
// one preferred. If there is no such neighbour, the current type stays.
void ensureCurrentUnknownTypeInCountry() {
  UnknownTypesState& state = unknownTypesState();
  if (state.country < 0 || state.current < 0 || isUnknownTypeOfCountry(static_cast<size_t>(state.current))) return;
  findUnknownTypeNeighbours();
  const int16_t replacement = state.neighbours.previous != -1 ? state.neighbours.previous : state.neighbours.next;
  if (replacement != -1) selectUnknownType(replacement, false);
}

// 3 stays 3, 7 becomes 7 - 4 = 3, and 9 is outside both forms, so it gives -1 and is not counted.
int unknownShockLevel(uint8_t value) {
  if (value == 0) return 0;
  if (value <= kUnknownShockForms) return value;
  if (value <= 2 * kUnknownShockForms) return value - kUnknownShockForms;
  return -1;
}

void countUnknownShock(std::array<int32_t, kShockLevels>& counts, uint8_t value) {
  const int level = unknownShockLevel(value);
  if (level >= 0) ++counts[static_cast<size_t>(level)];
}

// Adds one unit to the running figures. It expects the statistics and the grid to have been reset
// by gatherUnknownTypeUnits, which also carries gridCells from unit to unit.
void takeUnknownTypeUnit(UnknownTypesState& state, const UnitRecord& unit, int16_t index, int& gridCells) {
  UnknownTypeStatistics& statistics = state.statistics;
  ++statistics.units;
  for (size_t step = 0; step < kUnknownTypeSteps; ++step) {
    const int32_t attack = unit.stepAttack[step];
    const int32_t defence = unit.stepDefence[step];
    statistics.minAttack[step] = std::min(statistics.minAttack[step], attack);
    statistics.maxAttack[step] = std::max(statistics.maxAttack[step], attack);
    statistics.sumAttack[step] += attack;
    statistics.minDefence[step] = std::min(statistics.minDefence[step], defence);
    statistics.maxDefence[step] = std::max(statistics.maxDefence[step], defence);
    statistics.sumDefence[step] += defence;
    // A step with zero defence still enters the minimum and the sum, but not this count.
    if (defence != 0) ++statistics.defendingInStep[step];
  }
  // The value serves as an array index, so one beyond the last level is left uncounted.
  if (unit.dfAttack < kDirectFireLevels) ++statistics.dfAttack[unit.dfAttack];
  if (unit.dfDefense < kDirectFireLevels) ++statistics.dfDefense[unit.dfDefense];
  countUnknownShock(statistics.tankAttack, unit.tankAttack);
  countUnknownShock(statistics.antiTankShock, unit.antiTankShock);
  countUnknownShock(statistics.sapperShock, unit.sapperShock);
  if (unit.topStepIndex < kUnknownTypeSteps) ++statistics.topStepIs[unit.topStepIndex];
  // Once the 180 cells are full, further units still count in the statistics but get no cell. The
  // first unit placed becomes the selected one if none is selected yet.
  if (gridCells < kUnknownTypesGridCells) {
    state.grid[static_cast<size_t>(gridCells++)] = index;
    if (state.selectedGridUnit == -1) state.selectedGridUnit = index;
  }
}

}  // namespace

void indexUnknownTypesByCountry() {
  UnknownTypesState& state = unknownTypesState();
  // Everything but the remembered type returns to its default, so a country whose types are gone
  // ends with count 0 and first and last at -1.
  for (UnknownTypesCountryIndex& index : state.countries) index = {.remembered = index.remembered};
  const std::vector<UnknownTypeRecord>& types = gameDatabase().unknownTypes;
  for (size_t at = 0; at < types.size(); ++at) {
    // A country byte outside the table would index past the array.
    if (types[at].typeCountry >= kCountryCount) continue;
    UnknownTypesCountryIndex& index = state.countries[types[at].typeCountry];
    ++index.count;
    if (index.first == -1) index.first = static_cast<int16_t>(at);
    index.last = static_cast<int16_t>(at);
  }
  // Later rebuilds keep the remembered types. A country that gains its first type afterwards still
  // remembers -1, and rememberedUnknownType then falls back to its first.
  if (!state.firstOpening) return;
  for (UnknownTypesCountryIndex& index : state.countries) index.remembered = index.first;
  state.firstOpening = false;
}

// One ascending pass finds the lowest country in use, the next one above the current and their
// number; side 0 marks a country not in use. With 1, 4 and 6 in use, 4 leads to 6, and 6, having
// none above it, wraps to 1.
void selectNextUnknownTypesCountry(bool first) {
  UnknownTypesState& state = unknownTypesState();
  const auto& countries = gameDatabase().countries;
  int16_t lowest = -1;
  int16_t next = -1;
  int16_t inUse = 0;
  for (int16_t country = 0; country < kCountryCount; ++country) {
    if (countries[static_cast<size_t>(country)].side == 0) continue;
    ++inUse;
    if (lowest == -1) lowest = country;
    if (next == -1 && country > state.country) next = country;
  }
  state.countriesInUse = inUse;
  if (inUse == 0) {
    state.country = -1;
    return;
  }
  if (first) {
    if (state.country < 0 || state.country >= kCountryCount ||
        countries[static_cast<size_t>(state.country)].side == 0) {
      state.country = lowest;
    }
  } else {
    state.country = next != -1 ? next : lowest;
  }
  setPopupNation(state.country);
  showUnknownTypesCountry();
  const int16_t remembered = rememberedUnknownType(state.country);
  // The state query reads this to disable the buttons that need a type and to hide the grid.
  state.countryWithoutTypes = remembered == -1;
  if (remembered != -1) {
    selectUnknownType(remembered, false);
    refreshUnknownTypesList();
  } else {
    ensureCurrentUnknownTypeInCountry();
    drawUnknownTypesList(-1);
  }
}

// Replaces the edit copy without storing it, so callers that want to keep changes commit first.
// Text entry is paused while the record and name buffer behind the fields are exchanged.
void selectUnknownType(int16_t index, bool keepFields) {
  UnknownTypesState& state = unknownTypesState();
  // Cleared before the units are gathered, so that the first unit found becomes the selected one.
  state.selectedGridUnit = -1;
  ControlRecord* typing = pauseTextEntry();
  for (auto& text : state.statusTexts) text.fill('\0');
  // With current at -1 the new record is only there to fill the fields; commitUnknownTypeEdit
  // finds no record to write it to.
  if (index < 0 || index >= unknownTypeCount()) {
    state.current = -1;
    state.edit = newUnknownType();
    std::snprintf(state.statusTexts[kUnknownTypesRowsText].data(), 48, "Must Create New Item");
  } else {
    state.current = index;
    state.edit = gameDatabase().unknownTypes[static_cast<size_t>(index)];
    if (state.edit.typeCountry < kCountryCount) state.countries[state.edit.typeCountry].remembered = index;
    updateUnknownTypeChanceTotals();
    std::snprintf(state.statusTexts[kUnknownTypesIdText].data(), 48, "Id number is %u", state.edit.typeId);
  }
  loadNameField(state.name, state.edit.name);
  // Has to follow the loading of the edit copy, whose id decides which units are counted.
  gatherUnknownTypeUnits(state.edit.typeId);
  if (!keepFields) setPageFieldsErase(1, 0);
  resumeTextEntry(typing);
  if (!keepFields) setPageFieldsErase(1, state.subPage);
  findUnknownTypeNeighbours();
  drawUnknownTypeStatistics(state.edit.typeId, false);
}

void refreshUnknownTypesList() {
  ensureCurrentUnknownTypeInCountry();
  drawUnknownTypesList(-1);
}

// The order matters: the open text entry is finished first, then the name buffer goes into the
// edit copy, and only then does the copy overwrite the record. Without a current type nothing is
// done.
void commitUnknownTypeEdit() {
  UnknownTypesState& state = unknownTypesState();
  UnknownTypeRecord* type = recordAt(gameDatabase().unknownTypes, state.current);
  if (type == nullptr) return;
  commitTextEntry();
  storeNameField(state.name, state.edit.name);
  *type = state.edit;
}

// Compares group sums, not single values: changing 5 and 3 to 4 and 4 keeps the sum at 8 and is
// stored only by the next commit, which every command begins with.
void commitChangedUnknownTypeChances() {
  const UnknownTypesState& state = unknownTypesState();
  const UnknownTypeRecord* type = recordAt(gameDatabase().unknownTypes, state.current);
  if (type == nullptr || unknownChanceSums(*type) == unknownChanceSums(state.edit)) return;
  updateUnknownTypeChanceTotals();
  commitUnknownTypeEdit();
}

// Without a neighbour in the wanted direction it takes the one on the other side.
void stepUnknownType(bool forward) {
  const UnknownTypesState& state = unknownTypesState();
  if (state.current == -1) return;
  const ListedNeighbours around = state.neighbours;
  const int16_t wanted = forward ? around.next : around.previous;
  const int16_t otherwise = forward ? around.previous : around.next;
  selectUnknownType(wanted != -1 ? wanted : otherwise, false);
  refreshUnknownTypesList();
}

void insertUnknownType() {
  UnknownTypesState& state = unknownTypesState();
  if (state.country < 0) return;
  std::vector<UnknownTypeRecord>& types = gameDatabase().unknownTypes;
  UnknownTypeRecord made = newUnknownType();
  made.typeCountry = static_cast<uint8_t>(state.country);
  // With no current type the record goes to the end, so the list's size before the append is its
  // index: 12 records give index 12.
  const int16_t at =
      state.current == -1 ? static_cast<int16_t>(types.size()) : insertRecordAfterCurrent(types, state.current, made);
  if (state.current == -1) types.push_back(made);
  indexUnknownTypesByCountry();
  state.countryWithoutTypes = false;
  selectUnknownType(at, false);
  refreshUnknownTypesList();
}

void copyUnknownType() {
  UnknownTypesState& state = unknownTypesState();
  state.clipboard = state.edit;
  state.copied = true;
}

void pasteUnknownType() {
  UnknownTypesState& state = unknownTypesState();
  if (!state.copied || state.current == -1) return;
  ControlRecord* typing = pauseTextEntry();
  UnknownTypeRecord pasted = state.clipboard;
  // The id and name stay the target's own, so units carrying the id still refer to it. The other
  // values come from the clipboard, the country among them, which is why the index is rebuilt
  // below.
  pasted.typeId = state.edit.typeId;
  pasted.name = state.edit.name;
  state.edit = pasted;
  // The name buffer must hold the kept name before the commit, which copies the buffer back into
  // the record.
  loadNameField(state.name, state.edit.name);
  commitUnknownTypeEdit();
  indexUnknownTypesByCountry();
  refreshUnknownTypesList();
  selectUnknownType(state.current, false);
  resumeTextEntry(typing);
}

void deleteUnknownType() {
  UnknownTypesState& state = unknownTypesState();
  std::vector<UnknownTypeRecord>& types = gameDatabase().unknownTypes;
  if (recordAt(types, state.current) == nullptr) return;
  ControlRecord* typing = pauseTextEntry();
  const int16_t index = state.current;
  // The records behind move down by one, so the index is rebuilt and the next selection is worked
  // out from the reduced size.
  types.erase(types.begin() + index);
  indexUnknownTypesByCountry();
  selectUnknownType(recordToSelectAfterDelete(types.size(), index, isUnknownTypeOfCountry), false);
  refreshUnknownTypesList();
  resumeTextEntry(typing);
}

void updateUnknownTypeChanceTotals() {
  UnknownTypesState& state = unknownTypesState();
  const std::array<int, 8> sums = unknownChanceSums(state.edit);
  // The strength rows, group 0, get the long wording and the other six the short one.
  for (int group = 0; group < 7; ++group) {
    formatChanceRemainder(state.statusTexts[static_cast<size_t>(kUnknownTypesRowsText + group)],
                          kUnknownChanceStep * sums[static_cast<size_t>(group)], group == 0);
  }
  // Only the texts in view: a hidden sub-page's fields marked for drawing
  // would be drawn over the one shown.
  markStatusTextsDirty();
}

void gatherUnknownTypeUnits(uint32_t id) {
  UnknownTypesState& state = unknownTypesState();
  UnknownTypeStatistics& statistics = state.statistics;
  statistics = UnknownTypeStatistics{};
  // Starting at zero would keep each minimum at zero; from 100, a unit's lower value replaces it.
  // With no units the minimums stay at 100.
  statistics.minAttack.fill(100);
  statistics.minDefence.fill(100);
  state.grid = emptyUnknownTypesGrid();
  int gridCells = 0;
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    // Id 0 on a unit means it carries no type, so such units are passed over even when 0 is asked
    // for.
    if (unit.country != state.country || unit.unknownTypeId == 0 || unit.unknownTypeId != id) continue;
    if (unit.unitType != kUnitTypeCombat) {
      unit.reserved1[0] = 0;
      continue;
    }
    takeUnknownTypeUnit(state, unit, static_cast<int16_t>(index), gridCells);
  }
}

}  // namespace vostrel
