#pragma once

#include <array>
#include <cstdint>

#include "data/records/forces/country_record.h"
#include "data/records/side_rules.h"
#include "editor/page_grid/record_list/record_list_column.h"

namespace vostrel {

// The country and side data page (screen 20): the weather record, the two
// side records and the seven country records, one at a time, each edited
// through a copy; the per-turn values ten turns at a time.

inline constexpr int16_t kCountrySideDataScreen = 20;
inline constexpr int16_t kCountrySideRecordCount = 10;
inline constexpr int16_t kWeatherRecordIndex = 0;
inline constexpr int16_t kAxisRecordIndex = 1;
inline constexpr int16_t kAlliedRecordIndex = 2;
inline constexpr int16_t kFirstCountryRecordIndex = 3;

inline constexpr int16_t kWeatherRecordKind = 1;
inline constexpr int16_t kSideRecordKind = 2;
inline constexpr int16_t kCountryRecordKind = 3;

inline constexpr int16_t kTurnPageColumns = 10;
inline constexpr int16_t kLastTurnPage = 9;
inline constexpr int16_t kCountryTurnRows = 13;
inline constexpr int16_t kCountryViews = 4;

inline constexpr int16_t kCountrySideNameLength = 20;
inline constexpr int16_t kStrikeNameLength = 19;
// Two characters more than the conditions' names were once given, so that a
// name such as "Clear Skies" shows whole.
inline constexpr int16_t kWeatherTextLength = 12;
// Good air, bad air, good ground, bad ground, then the draw, marginal and
// decisive victory figures.
inline constexpr int16_t kWeatherTexts = 7;
inline constexpr size_t kStatusTextSize = 40;

// The weather bytes a trial redraws and its reset puts back: air, ground, storm.
inline constexpr int kTrialBytesPerTurn = 3;

struct CountrySidePageState {
  // The copies the fields edit.
  WeatherRecord weatherCopy;
  SideRecord sideCopy;
  CountryRecord countryCopy;
  std::array<char, kCountrySideNameLength + 1> nameText{};
  std::array<char, kCountrySideNameLength + 1> attackNameText{};
  std::array<char, kStrikeNameLength + 1> strikeOneNameText{};
  std::array<char, kStrikeNameLength + 1> strikeTwoNameText{};
  std::array<std::array<char, kWeatherTextLength + 1>, kWeatherTexts> weatherTexts{};
  // The shown turn page's per-turn fields, [row][column].
  std::array<std::array<uint8_t, kTurnPageColumns>, kCountryTurnRows> turnColumns{};
  std::array<char, kStatusTextSize> sideStatusText{};
  std::array<char, kStatusTextSize> countryStatusText{};

  CountryRecord countryClipboard;
  std::array<std::array<uint8_t, kTrialBytesPerTurn>, kTurnTableEntries> weatherTrialBackup{};

  int16_t editPanel = 0;
  int16_t clipboardFull = 0;
  int16_t turnPage = 0;
  int16_t listFirst = 0;
  int16_t drawnOnce = 0;
  uint8_t trialActive = 0;
  int16_t listCount = 0;
  int16_t savedCountryView = 0;
  int16_t countryView = 0;
  int16_t recordKind = kWeatherRecordKind;
  int16_t currentRecord = -1;
  int16_t nextRecord = -1;
  int16_t previousRecord = -1;
  std::array<int16_t, kListColumnSlots> listRecords{};
};

CountrySidePageState& countrySidePageState();
void resetCountrySidePageState();

// The first turn of the shown turn page.
int countrySideFirstShownTurn();
// The scenario's number of turns.
int countrySideScenarioTurns();
// The control page (1 to 6) of the shown record kind and country view.
int16_t countrySideShownPage();

}  // namespace vostrel
