#pragma once

#include <cstdint>

#include "data/records/forces/country_record.h"

namespace vostrel {

// Moving the country and side data page's copies between the page and the
// game data set, and the page's record commands.

// Loads record 0..9 (weather, Axis, Allied, countries 0..6) into the copies
// and the shown turn page's fields, keeping a running text entry on its
// field when the record kind stays.
void selectCountrySideRecord(int16_t record);
// Writes the copies and the shown turn page's fields back; nothing while
// no record is current.
void storeCountrySideRecord();
// Fills the per-turn fields from the game data set for turn page `turnPage`
// (-1 keeps the shown one).
void loadTurnPageColumns(int16_t turnPage);

// The tactical shifts made non-decreasing: each value becomes the smallest
// of itself and the values to its right.
void orderTacticalShifts(CountryRecord& country);

void findNeighbourRecords();
void showCountrySideSubPage();
void stepCountrySideRecord(bool previous);
void stepTurnPage(bool back);
void toggleCountryView(int16_t view);
// The edited per-turn field's value written into its row from its turn to
// the scenario's last; the supply row is left as it is.
void fillTurnRowToEnd();
// Trial: the weather drawn for every turn, what the page held kept for the
// reset; reset: what was kept put back.
void runWeatherTrial(bool reset, int16_t option);
void copyCountryRecord();
void pasteCountryRecord();

}  // namespace vostrel
