/*
 * Moves one record at a time between the game data set and the page's copies, and carries out the
 * commands that act on it. Selecting sets currentRecord, fills the copies, sets recordKind and
 * then loads the turn columns, in that order, because each step relies on the one before. Storing
 * writes the record copy first and the turn columns over it. Commands that change the data set
 * directly then select the current record again, which brings the result onto the page.
 */
#include "editor/scenario/country_data/country_side_records.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "data/game_database.h"
#include "editor/scenario/country_data/country_side_drawing.h"
#include "editor/scenario/country_data/country_side_fields.h"
#include "editor/scenario/country_data/country_side_state.h"
#include "editor/page_grid/fields/name_field.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "rules/turns/weather_table.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

// The turn-table entry byte each per-turn row of a country shows; the
// artillery maximum is the entry's last byte.
constexpr std::array<size_t, kCountryTurnRows> kCountrySideRowEntries = {
    kTurnTableColumns - 1, kTurnEntryInfantryPoints,  kTurnEntryMechanizedPoints,
    kTurnEntrySupplyLevel, kTurnEntryAirInterdiction, kTurnEntryGroundInterdiction,
    kTurnEntryMinefields,  kTurnEntrySpecialAttacks,  kTurnEntryAirStrike1,
    kTurnEntryAirStrike2,  kTurnEntryTrucks,          kTurnEntryTrains,
    kTurnEntryShips};
// The index of kTurnEntrySupplyLevel in kCountrySideRowEntries; the two have to change together,
// or fillTurnRowToEnd would spare another row.
constexpr int16_t kCountrySideSupplyRow = 3;
constexpr const char* kCountrySidePenaltiesCausedTo = "Penalties Caused To ";

// Record 3 is country 0 and record 9 is country 6. A country record has to be current: for records
// 0 to 2 the difference is negative and the cast makes it a huge index.
size_t countrySideShownCountry() {
  return static_cast<size_t>(countrySidePageState().currentRecord - kFirstCountryRecordIndex);
}

SideRecord& countrySideShownSide() {
  SideRulesBlock& rules = gameDatabase().sideRules;
  return countrySidePageState().currentRecord == kAxisRecordIndex ? rules.axisRules : rules.alliedRules;
}

std::string& countrySideShownSideName() {
  SideRulesBlock& rules = gameDatabase().sideRules;
  return countrySidePageState().currentRecord == kAxisRecordIndex ? rules.axisName : rules.alliedName;
}

// Points into the data set in the order of state.weatherTexts; load and store pair the two by
// index, so reordering one alone would swap texts.
std::array<std::string*, kWeatherTexts> countrySideWeatherTexts() {
  SideRulesBlock& rules = gameDatabase().sideRules;
  return {&rules.goodAirName, &rules.badAirName,          &rules.goodGroundName,     &rules.badGroundName,
          &rules.drawText,    &rules.marginalVictoryText, &rules.decisiveVictoryText};
}

int16_t countrySideTurnRows(int16_t kind) {
  if (kind == kWeatherRecordKind) return 2;
  if (kind == kSideRecordKind) return 1;
  return kCountryTurnRows;
}

// The stored byte a per-turn field stands for; null past the tables.
uint8_t* countrySideTurnByte(int16_t row, int turn) {
  // Only the turn is range-checked; the row has to stay below countrySideTurnRows for the current
  // kind.
  if (turn < 0 || turn >= kTurnTableEntries) return nullptr;
  const auto entry = static_cast<size_t>(turn);
  switch (countrySidePageState().recordKind) {
    case kWeatherRecordKind: return &gameDatabase().sideRules.weather.turnWeather[entry][static_cast<size_t>(row)];
    case kSideRecordKind: return &countrySideShownSide().turnDistances[entry][0];
    default:
      return &gameDatabase()
                  .countries[countrySideShownCountry()]
                  .turnTable[entry][kCountrySideRowEntries[static_cast<size_t>(row)]];
  }
}

void storeCountrySideTurnColumns() {
  const CountrySidePageState& state = countrySidePageState();
  const int firstTurn = countrySideFirstShownTurn();
  for (int16_t row = 0; row < countrySideTurnRows(state.recordKind); ++row) {
    for (int16_t column = 0; column < kTurnPageColumns; ++column) {
      uint8_t* stored = countrySideTurnByte(row, firstTurn + column);
      if (stored != nullptr) *stored = state.turnColumns[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }
  }
}

void setCountrySideStatusTexts(const char* sideEnd, const char* countryEnd) {
  CountrySidePageState& state = countrySidePageState();
  std::snprintf(state.sideStatusText.data(), state.sideStatusText.size(), "%s%s", kCountrySidePenaltiesCausedTo,
                sideEnd);
  std::snprintf(state.countryStatusText.data(), state.countryStatusText.size(), "%s%s", kCountrySidePenaltiesCausedTo,
                countryEnd);
}

const char* countrySideCausedTo(uint8_t side) {
  if (side == 1) return "Allies";
  if (side == 2) return "Axis";
  return "Unknown";
}

// Loads record `record` into the copies; answers its kind.
int16_t loadCountrySideCopies(int16_t record) {
  // The shown-side and shown-country helpers read currentRecord, so the caller sets it to `record`
  // first; otherwise the copies would come from the record shown before.
  CountrySidePageState& state = countrySidePageState();
  SideRulesBlock& rules = gameDatabase().sideRules;
  setCountrySideStatusTexts("", "");
  if (record == kWeatherRecordIndex) {
    state.countryView = 0;
    state.weatherCopy = rules.weather;
    const auto texts = countrySideWeatherTexts();
    for (size_t text = 0; text < texts.size(); ++text) loadNameField(state.weatherTexts[text], *texts[text]);
    return kWeatherRecordKind;
  }
  if (record == kAxisRecordIndex || record == kAlliedRecordIndex) {
    state.countryView = 0;
    state.sideCopy = countrySideShownSide();
    loadNameField(state.nameText, countrySideShownSideName());
    setCountrySideStatusTexts(record == kAxisRecordIndex ? "Allies" : "Axis", "");
    return kSideRecordKind;
  }
  const size_t country = countrySideShownCountry();
  state.countryCopy = gameDatabase().countries[country];
  setCountrySideStatusTexts("", countrySideCausedTo(state.countryCopy.side));
  // Weather and sides force countryView to 0 but leave savedCountryView alone, so coming back to a
  // country reopens the view last chosen.
  state.countryView = state.savedCountryView;
  loadNameField(state.nameText, rules.countryNames[country]);
  loadNameField(state.attackNameText, rules.countryTexts2[country]);
  loadNameField(state.strikeOneNameText, rules.countryTexts3[country]);
  loadNameField(state.strikeTwoNameText, rules.countryTexts4[country]);
  return kCountryRecordKind;
}

}  // namespace

// Values are lowered, not swapped. A pass carries a low value just one place to the left, hence
// size - 1 passes: 4, 3, 1 becomes 3, 1, 1 after the first and 1, 1, 1 after the second.
void orderTacticalShifts(CountryRecord& country) {
  auto& shifts = country.tacticalShifts;
  for (size_t pass = 0; pass + 1 < shifts.size(); ++pass) {
    for (size_t index = 0; index + 1 < shifts.size(); ++index) {
      if (shifts[index] > shifts[index + 1]) shifts[index] = shifts[index + 1];
    }
  }
}

// Relies on recordKind being set already, as it decides the rows and where their bytes lie. Turn
// page 2 shows turns 20 to 29; a turn past the table reads as 0, and storing skips it.
void loadTurnPageColumns(int16_t turnPage) {
  CountrySidePageState& state = countrySidePageState();
  if (turnPage != -1) state.turnPage = turnPage;
  const int firstTurn = countrySideFirstShownTurn();
  const int16_t rows = state.currentRecord != -1 ? countrySideTurnRows(state.recordKind) : int16_t{0};
  for (int16_t row = 0; row < rows; ++row) {
    for (int16_t column = kTurnPageColumns - 1; column >= 0; --column) {
      const uint8_t* stored = countrySideTurnByte(row, firstTurn + column);
      state.turnColumns[static_cast<size_t>(row)][static_cast<size_t>(column)] = stored != nullptr ? *stored : 0;
    }
  }
  bindCountrySideTurnColumns();
  drawCountrySideLabels(true);
}

// Loads over the copies without storing them, so edits to be kept need storeCountrySideRecord
// first. A record out of range changes nothing.
void selectCountrySideRecord(int16_t record) {
  CountrySidePageState& state = countrySidePageState();
  if (record < 0 || record >= kCountrySideRecordCount) return;
  ControlRecord* entry = pauseTextEntry();
  state.currentRecord = record;
  const int16_t kind = loadCountrySideCopies(record);
  // The turn rows follow the new record's kind.
  const int16_t previousKind = state.recordKind;
  state.recordKind = kind;
  loadTurnPageColumns(-1);
  if (kind != previousKind) {
    showCountrySideSubPage();
    // A new kind brings up another control page, so the field of the paused entry is dropped
    // instead of being resumed there.
    entry = nullptr;
  }
  setPageFieldsErase(1, countrySideShownPage());
  resumeTextEntry(entry);
  drawCountrySideLabels(true);
  findNeighbourRecords();
}

void storeCountrySideRecord() {
  CountrySidePageState& state = countrySidePageState();
  if (state.currentRecord == -1) return;
  // Committed before anything is copied, so that a value still being typed is part of what gets
  // stored.
  commitTextEntry();
  SideRulesBlock& rules = gameDatabase().sideRules;
  switch (state.recordKind) {
    case kWeatherRecordKind: {
      rules.weather = state.weatherCopy;
      const auto texts = countrySideWeatherTexts();
      for (size_t text = 0; text < texts.size(); ++text) storeNameField(state.weatherTexts[text], *texts[text]);
      break;
    }
    case kSideRecordKind:
      countrySideShownSide() = state.sideCopy;
      storeNameField(state.nameText, countrySideShownSideName());
      break;
    default: {
      const size_t country = countrySideShownCountry();
      orderTacticalShifts(state.countryCopy);
      gameDatabase().countries[country] = state.countryCopy;
      storeNameField(state.nameText, rules.countryNames[country]);
      storeNameField(state.attackNameText, rules.countryTexts2[country]);
      storeNameField(state.strikeOneNameText, rules.countryTexts3[country]);
      storeNameField(state.strikeTwoNameText, rules.countryTexts4[country]);
      break;
    }
  }
  // Comes last because the record just written carries the turn bytes as they were loaded; the
  // columns hold the edited ones and have to win.
  storeCountrySideTurnColumns();
}

// -1 marks an end of the list: record 0 has no previous one, record 9 no next. With no current
// record the next becomes 0, which is why stepCountrySideRecord checks currentRecord as well.
void findNeighbourRecords() {
  CountrySidePageState& state = countrySidePageState();
  const int16_t current = state.currentRecord;
  state.nextRecord = current + 1 < kCountrySideRecordCount ? static_cast<int16_t>(current + 1) : int16_t{-1};
  state.previousRecord = current - 1 >= 0 ? static_cast<int16_t>(current - 1) : int16_t{-1};
}

void showCountrySideSubPage() { showControlPage(countrySideShownPage()); }

void stepCountrySideRecord(bool previous) {
  const CountrySidePageState& state = countrySidePageState();
  const int16_t neighbour = previous ? state.previousRecord : state.nextRecord;
  if (state.currentRecord == -1 || neighbour == -1) return;
  selectCountrySideRecord(neighbour);
  drawCountrySideRecordList(-1);
}

void stepTurnPage(bool back) {
  CountrySidePageState& state = countrySidePageState();
  state.turnPage = back ? std::max(state.turnPage - 1, 0) : std::min(state.turnPage + 1, int{kLastTurnPage});
  selectCountrySideRecord(state.currentRecord);
}

// Choosing the open view again goes back to view 0: with view 2 saved, asking for 2 gives 0, while
// asking for 1 gives 1.
void toggleCountryView(int16_t view) {
  CountrySidePageState& state = countrySidePageState();
  if (state.recordKind != kCountryRecordKind) return;
  endTextEntry();
  state.savedCountryView = state.savedCountryView == view ? int16_t{0} : view;
  state.countryView = state.savedCountryView;
  showCountrySideSubPage();
  drawCountrySideLabels(true);
}

// Needs an active entry in a per-turn cell of view 0. From turn page 2, column 3, in a 30-turn
// scenario it writes entries 23 to 30, the last included, if the table reaches that far.
void fillTurnRowToEnd() {
  CountrySidePageState& state = countrySidePageState();
  if (state.recordKind != kCountryRecordKind || state.countryView != 0 || !isTextEntryActive()) return;
  const ControlRecord* field = getTextEntryControl();
  int16_t row = 0;
  int16_t column = 0;
  if (!findCountryTurnCell(field, row, column) || field->value == nullptr) return;
  commitTextEntry();
  // Read after the commit, so it is the typed value, and copied out before the reload at the end
  // replaces the columns.
  const uint8_t value = *field->value;
  storeCountrySideRecord();
  if (row != kCountrySideSupplyRow) {
    // The run is written after the store, which would otherwise put the old columns back over it.
    // Capping at the table's last entry keeps countrySideTurnByte from returning null, which the
    // loop does not test.
    const int lastTurn = std::min(countrySideScenarioTurns(), kTurnTableEntries - 1);
    for (int turn = countrySideFirstShownTurn() + column; turn <= lastTurn; ++turn)
      *countrySideTurnByte(row, turn) = value;
  }
  selectCountrySideRecord(state.currentRecord);
}

// Both directions change turnWeather in the data set and then select the record again, so that
// weatherCopy and the turn columns follow. A call that does not fit trialActive, such as a reset
// with no trial running, does nothing.
void runWeatherTrial(bool reset, int16_t /*option*/) {
  CountrySidePageState& state = countrySidePageState();
  // Each runs once between the other: a second trial would lose what the first kept.
  if (state.recordKind != kWeatherRecordKind || (state.trialActive != 0) != reset) return;
  auto& turns = gameDatabase().sideRules.weather.turnWeather;
  if (reset) {
    for (size_t turn = 0; turn < turns.size(); ++turn) {
      std::copy_n(state.weatherTrialBackup[turn].begin(), kTrialBytesPerTurn, turns[turn].begin());
    }
    selectCountrySideRecord(state.currentRecord);
    state.trialActive = 0;
    return;
  }
  // What the page holds, its latest edits included, is what the reset restores.
  storeCountrySideRecord();
  for (size_t turn = 0; turn < turns.size(); ++turn) {
    std::copy_n(turns[turn].begin(), kTrialBytesPerTurn, state.weatherTrialBackup[turn].begin());
  }
  state.trialActive = 1;
  generateWeatherTable(static_cast<int16_t>(countrySideScenarioTurns()));
  selectCountrySideRecord(state.currentRecord);
}

// Takes the CountryRecord alone: the country's name and its three other texts live in
// SideRulesBlock, so a paste leaves those of the target as they are.
void copyCountryRecord() {
  CountrySidePageState& state = countrySidePageState();
  state.countryClipboard = state.countryCopy;
  state.clipboardFull = 1;
}

// The data set has to receive the record before the select below, which loads countryCopy from
// there again and would otherwise undo the paste.
void pasteCountryRecord() {
  CountrySidePageState& state = countrySidePageState();
  if (state.clipboardFull == 0) return;
  ControlRecord* entry = pauseTextEntry();
  state.countryCopy = state.countryClipboard;
  // On the weather or a side record the pasted copy waits for no one: the
  // next country selection loads over it.
  if (state.recordKind == kCountryRecordKind) gameDatabase().countries[countrySideShownCountry()] = state.countryCopy;
  drawCountrySideRecordList(-1);
  selectCountrySideRecord(state.currentRecord);
  resumeTextEntry(entry);
}

}  // namespace vostrel
