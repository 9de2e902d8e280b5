/*
 * Builds the page's control table once and keeps its per-turn fields bound to the turns on show.
 * The builders append buttons, then the weather, side and country fields, and bind each field to
 * the address of a byte or text in the page state, so editing changes the state's copies directly.
 * Rows of per-turn fields are also noted in a second list, by their position in the table. When
 * the shown turns change, bindCountrySideTurnColumns goes through that list and binds columns past
 * the turn tables to a spare byte. findCountryTurnCell uses the same list to turn a control back
 * into its row and column.
 */
#include "editor/scenario/country_data/country_side_fields.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "editor/scenario/country_data/country_side_lists.h"
#include "editor/scenario/country_data/country_side_state.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/fields/field_controls.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "ui/control_table/screen_buttons.h"

namespace vostrel {

namespace {

// Each group of fields carries one of these negative numbers as its id, while the buttons set up
// with an explicit id use positive ones. findCountryTurnCell relies on this to tell a country's
// turn fields from the weather and side rows.
constexpr int16_t kCountrySideWeatherPage = -99;
constexpr int16_t kCountrySideSidePage = -98;
constexpr int16_t kCountrySideTurnsPage = -97;
constexpr int16_t kCountrySideDataPage = -96;
constexpr int16_t kCountrySideAttackPage = -95;
constexpr int16_t kCountrySideEntrenchPage = -94;

// The start and pitch equal those of the turn numbers drawn above the fields. Column 2 stands at
// 98 + 2 * 73 = 244 in both places, so a change here has to be made in the header drawing too, or
// the numbers no longer stand over their fields.
constexpr int16_t kCountrySideColumnX = 98;
constexpr int16_t kCountrySideColumnPitch = 73;
constexpr int16_t kCountrySideTurnRowY = 170;
constexpr int16_t kCountrySideTurnRowPitch = 30;

struct CountrySideCell {
  int16_t x;
  int16_t y;
};
// The command grid's faces in the page's buttons picture, from 64 on.
constexpr std::array<CountrySideCell, kCommandGridButtons> kCountrySideGridCells = {{{620, 1},
                                                                                     {668, 1},
                                                                                     {716, 1},
                                                                                     {764, 1},
                                                                                     {812, 1},
                                                                                     {860, 1},
                                                                                     {908, 1},
                                                                                     {620, 185},
                                                                                     {668, 185},
                                                                                     {716, 185},
                                                                                     {764, 185},
                                                                                     {812, 185},
                                                                                     {860, 185},
                                                                                     {908, 185},
                                                                                     {529, 416}}};

// One per-turn field: where it stands in the table, what it shows.
struct CountrySideTurnField {
  // A position and not a pointer, because the table is a growing vector and may move its records
  // while it is being built.
  size_t index;
  int16_t row;
  int16_t column;
  // The field's own choices, kept here so they can be bound again after the column has stood past
  // the end of the turn tables.
  PopupMenuItem* items;
};

// Filled once and then changed only in place. Its records hold addresses inside the page state and
// the lists, so both must stay where they are; resetting the state has to assign to the same
// object and not replace it.
std::vector<ControlRecord> countrySideTable;
std::vector<CountrySideTurnField> countrySideTurnFields;
// What a column past the last turn binds: nothing the page stores.
uint8_t countrySidePastLastTurnByte = 0;

void addCountrySideControl(const ControlRecord& control) { countrySideTable.push_back(control); }

void addCountrySideCaption(int16_t page, int16_t x, int16_t y, const char* text) {
  addCountrySideControl(fieldCaption(page, x, y, text));
}

// The value and the list are taken by reference because their addresses go into the control. A
// local variable or a temporary copy passed here would leave the control pointing at dead storage.
void addCountrySideList(int16_t page, int16_t x, int16_t y, uint8_t& value, CountrySideList& items) {
  addCountrySideControl(listField(page, x, y, &value, items.data()));
}

void addCountrySideNumber(int16_t page, int16_t x, int16_t y, uint8_t& value, int16_t maximum) {
  addCountrySideControl(numberField(page, x, y, &value, maximum));
}

// The length given to the control is one less than the buffer, which leaves room for the closing
// zero: a buffer of 21 characters takes 20. An empty span must not be passed, as its size minus
// one would be no usable length.
void addCountrySideText(int16_t page, int16_t x, int16_t y, std::span<char> text) {
  addCountrySideControl(textField(page, x, y, text.data(), static_cast<int16_t>(text.size() - 1)));
}

// A captioned row of ten per-turn fields.
void addCountrySideTurnRow(int16_t page, int16_t row, int16_t y, const char* caption, CountrySideList& items) {
  addCountrySideCaption(page, 10, y, caption);
  CountrySidePageState& state = countrySidePageState();
  for (int16_t column = 0; column < kTurnPageColumns; ++column) {
    // The table's size before the push is the position the next control will get, so this note
    // must come directly before the field is added. Another control added in between would shift
    // the position, and the binding would then change the wrong control.
    countrySideTurnFields.push_back({countrySideTable.size(), row, column, items.data()});
    // The weather, side and country rows all bind to the same turnColumns store. Row 0 is "Air"
    // for the weather, "Dist." for a side and "Art Max" for a country, so the store can hold the
    // values of just one kind of record at a time and must be filled again when the kind changes.
    addCountrySideList(page, static_cast<int16_t>(kCountrySideColumnX + kCountrySideColumnPitch * column), y,
                       state.turnColumns[static_cast<size_t>(row)][static_cast<size_t>(column)], items);
  }
}

ControlRecord countrySideFaceButton(int16_t id, int16_t x, int16_t y, CountrySideCell cell) {
  return {.kind = kControlPictureButton,
          .id = id,
          .x = x,
          .y = y,
          .w = kCommandButtonWidth,
          .h = kCommandButtonHeight,
          .cellX = cell.x,
          .cellY = cell.y};
}

void addCountrySideButtons() {
  addCountrySideControl(titleBarButton(4, 981, 61));
  addCountrySideControl(titleBarButton(3, 1001, 1));
  // The map controls and title bar buttons are given by fixed ids and places; they bind no value
  // of the page.
  addCountrySideControl({.kind = kControlOverviewMap, .id = 210, .x = 860, .y = 66, .w = 159, .h = 106});
  addCountrySideControl({.kind = kControlMapView, .id = 212});
  addCountrySideControl(countrySideFaceButton(96, 2, kCommandGridRowY[0], {1, 416}));
  addCountrySideControl(countrySideFaceButton(97, 2, kCommandGridRowY[2], {145, 416}));
  addCountrySideControl(recordButton(37, 248, 68, 1));
  addCountrySideControl(recordButton(36, 378, 20, 1));
  addCountrySideControl(recordButton(39, 573, 164, 1));
  addCountrySideControl(recordButton(40, 638, 212, 1));
  // The id and place of each button come from the shared command grid, and only the face is chosen
  // here. The first id, 64, is also the one from which the caption drawing counts, so the two must
  // be changed together.
  for (int16_t index = 0; index < kCommandGridButtons; ++index) {
    const ControlRecord place = commandGridButton(64, index);
    addCountrySideControl(
        countrySideFaceButton(place.id, place.x, place.y, kCountrySideGridCells[static_cast<size_t>(index)]));
  }
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) addCountrySideControl(listSlotButton(slot));
}

void addCountrySideWeatherFields() {
  CountrySidePageState& state = countrySidePageState();
  // The fields bind to the page's copy of the weather record. What is typed does not reach the
  // database until the copy is written back.
  WeatherRecord& weather = state.weatherCopy;
  CountrySideLists& lists = countrySideLists();
  constexpr std::array<const char*, 4> kCountrySideConditionCaptions = {"Good Air Name", "Bad Air Name",
                                                                        "Good Ground Name", "Bad Ground Name"};
  constexpr std::array<const char*, 3> kCountrySideVictoryCaptions = {"Draw", "Marginal Victory", "Decisive Victory"};
  for (size_t row = 0; row < kCountrySideConditionCaptions.size(); ++row) {
    // Rows are 30 apart from y 10, so the fourth name stands at 10 + 3 * 30 = 100. The caption and
    // its field use the same y and stay level.
    const auto y = static_cast<int16_t>(10 + 30 * row);
    addCountrySideCaption(kCountrySideWeatherPage, 10, y, kCountrySideConditionCaptions[row]);
    addCountrySideText(kCountrySideWeatherPage, 220, y, state.weatherTexts[row]);
  }
  addCountrySideCaption(kCountrySideWeatherPage, 410, 10, "Enter victory numbers here");
  for (size_t row = 0; row < kCountrySideVictoryCaptions.size(); ++row) {
    const auto y = static_cast<int16_t>(40 + 30 * row);
    addCountrySideCaption(kCountrySideWeatherPage, 410, y, kCountrySideVictoryCaptions[row]);
    // One array of texts serves both groups: entries 0 to 3 are the condition names and entries 4
    // to 6 the victory numbers. "Draw" is therefore weatherTexts[4]. A further condition caption
    // would move the victory texts along by one, and the code that fills the array would have to
    // follow.
    addCountrySideText(kCountrySideWeatherPage, 580, y, state.weatherTexts[kCountrySideConditionCaptions.size() + row]);
  }
  addCountrySideCaption(kCountrySideWeatherPage, 10, 160, "Weather Conditions");
  // Air takes row 0 of the turn store and ground row 1, both with the same list of weather
  // choices. Whatever loads and stores the weather turns must keep this order.
  addCountrySideTurnRow(kCountrySideWeatherPage, 0, 190, "Air", lists.weather);
  addCountrySideTurnRow(kCountrySideWeatherPage, 1, 220, "Ground", lists.weather);
  addCountrySideCaption(kCountrySideWeatherPage, 10, 250, "Percentage Bad Air results in a storm  ....");
  // Percentages are limited to 100 by the field itself; the byte behind it could hold up to 255.
  addCountrySideNumber(kCountrySideWeatherPage, 520, 250, weather.badAirStormPercent, 100);
  addCountrySideCaption(kCountrySideWeatherPage, 10, 280, "Random Weather percentages AIR... Change if ....");
  addCountrySideCaption(kCountrySideWeatherPage, 10, 310, "Good Air");
  addCountrySideNumber(kCountrySideWeatherPage, 220, 310, weather.goodAirChance, 100);
  addCountrySideCaption(kCountrySideWeatherPage, 310, 310, "Bad  Air");
  addCountrySideNumber(kCountrySideWeatherPage, 520, 310, weather.badAirChance, 100);
  addCountrySideCaption(kCountrySideWeatherPage, 10, 340, "Random Weather percentages GROUND... Change if ....");
  // Ground weather has a chance for each pairing of good or bad ground with good or bad air, where
  // air weather above has just one for good and one for bad.
  addCountrySideCaption(kCountrySideWeatherPage, 10, 370, "Good Grd - Good Air");
  addCountrySideNumber(kCountrySideWeatherPage, 220, 370, weather.goodGroundGoodAirChance, 100);
  addCountrySideCaption(kCountrySideWeatherPage, 310, 370, "Good Grd - Bad  Air");
  addCountrySideNumber(kCountrySideWeatherPage, 520, 370, weather.goodGroundBadAirChance, 100);
  addCountrySideCaption(kCountrySideWeatherPage, 10, 400, "Bad  Grd - Good Air");
  addCountrySideNumber(kCountrySideWeatherPage, 220, 400, weather.badGroundGoodAirChance, 100);
  addCountrySideCaption(kCountrySideWeatherPage, 310, 400, "Bad  Grd - Bad  Air");
  addCountrySideNumber(kCountrySideWeatherPage, 520, 400, weather.badGroundBadAirChance, 100);
  addCountrySideCaption(kCountrySideWeatherPage, 10, 430, "Start Random Weather on Turn ...");
  addCountrySideNumber(kCountrySideWeatherPage, 520, 430, weather.randomWeatherStartTurn, 100);
  addCountrySideCaption(kCountrySideWeatherPage, 10, 490, "Bridge and Combat Penalties");
  addCountrySideCaption(kCountrySideWeatherPage, 10, 520, "Heavy Congestion");
  // The same penalty list also serves the mine penalty of a side and the detach penalty of a
  // country, so changing its entries changes the choices on all three pages.
  addCountrySideList(kCountrySideWeatherPage, 220, 520, weather.heavyCongestion, lists.opPenalty);
  addCountrySideCaption(kCountrySideWeatherPage, 410, 520, "Light Congestion");
  addCountrySideList(kCountrySideWeatherPage, 620, 520, weather.lightCongestion, lists.opPenalty);
  addCountrySideCaption(kCountrySideWeatherPage, 10, 550, "Heavy Residue");
  addCountrySideList(kCountrySideWeatherPage, 220, 550, weather.heavyResidue, lists.opPenalty);
  addCountrySideCaption(kCountrySideWeatherPage, 410, 550, "Light Residue");
  addCountrySideList(kCountrySideWeatherPage, 620, 550, weather.lightResidue, lists.opPenalty);
}

// The four hiding columns of one unit type: nationality and hiding in good
// air, then in bad air.
void addCountrySideHidingRow(int16_t y, const char* caption, size_t type) {
  SideRecord& side = countrySidePageState().sideCopy;
  CountrySideLists& lists = countrySideLists();
  addCountrySideCaption(kCountrySideSidePage, 10, y, caption);
  // The thresholds are indexed first by what is hidden and in which air, then by unit type. The
  // column order here has to match the headings "Nationality" and "Hidden" drawn above the rows,
  // since nothing else ties a field to its heading.
  addCountrySideList(kCountrySideSidePage, 125, y, side.hiddenThresholds[kPartlySeenInGoodAir][type],
                     lists.nationalityRange);
  addCountrySideList(kCountrySideSidePage, 291, y, side.hiddenThresholds[kHiddenInGoodAir][type], lists.hiddenRange);
  addCountrySideList(kCountrySideSidePage, 477, y, side.hiddenThresholds[kPartlySeenInBadAir][type],
                     lists.nationalityRange);
  addCountrySideList(kCountrySideSidePage, 643, y, side.hiddenThresholds[kHiddenInBadAir][type], lists.hiddenRange);
}

void addCountrySidePenaltyRow(int16_t y, const char* caption, std::array<uint8_t, 2>& penalty) {
  // Entry 0 stands below the heading "Standard" and entry 1 below "Reduced". Both are limited to
  // 15.
  addCountrySideCaption(kCountrySideSidePage, 500, y, caption);
  addCountrySideNumber(kCountrySideSidePage, 650, y, penalty[0], 15);
  addCountrySideNumber(kCountrySideSidePage, 710, y, penalty[1], 15);
}

void addCountrySideSideFields() {
  CountrySidePageState& state = countrySidePageState();
  SideRecord& side = state.sideCopy;
  CountrySideLists& lists = countrySideLists();
  addCountrySideCaption(kCountrySideSidePage, 10, 10, "Side Name");
  // The name buffer is shared with the two country pages that show a name, so it must be loaded
  // with the name of the record being edited before the fields are shown.
  addCountrySideText(kCountrySideSidePage, 220, 10, state.nameText);
  addCountrySideCaption(kCountrySideSidePage, 10, 70, "Points per Unit reinforcement");
  addCountrySideNumber(kCountrySideSidePage, 260, 70, side.pointsPerUnitReinforcement, 200);
  addCountrySideCaption(kCountrySideSidePage, 10, 100, "Points for All Units to enter");
  addCountrySideNumber(kCountrySideSidePage, 260, 100, side.pointsForAllUnits, 200);
  // Seen as an unsigned byte, a shift of -1 is 255, so the list's entries have to carry their
  // values in that form to match what is stored.
  addCountrySideCaption(kCountrySideSidePage, 430, 70, "Mine Combat");
  // The shift is kept as a signed byte; the list edits its bits as they stand.
  addCountrySideList(kCountrySideSidePage, 580, 70, reinterpret_cast<uint8_t&>(side.mineCombatShift), lists.mineCombat);
  addCountrySideCaption(kCountrySideSidePage, 430, 100, "Stack Limit");
  addCountrySideList(kCountrySideSidePage, 580, 100, side.stackLimit, lists.stackLimit);
  addCountrySideCaption(kCountrySideSidePage, 10, 160, "Activation Distance if Surprised");
  // A side has a single per-turn row, so it uses row 0 of the turn store and leaves the other rows
  // unused.
  addCountrySideTurnRow(kCountrySideSidePage, 0, 190, "Dist.", lists.activation);
  // The field is given the address of the status buffer, so the text has to be written into that
  // same buffer to appear here.
  addCountrySideControl(statusField(kCountrySideSidePage, 10, 250, state.sideStatusText.data()));
  addCountrySideCaption(kCountrySideSidePage, 10, 280, "Mine Penalty");
  addCountrySideList(kCountrySideSidePage, 220, 280, side.minePenalty, lists.opPenalty);
  addCountrySideCaption(kCountrySideSidePage, 10, 340, "Mine Time");
  addCountrySideList(kCountrySideSidePage, 220, 340, side.mineDuration, lists.mineTime);
  addCountrySideCaption(kCountrySideSidePage, 10, 370, "Detach Time");
  addCountrySideList(kCountrySideSidePage, 220, 370, side.detachDuration, lists.detachTime);
  addCountrySideCaption(kCountrySideSidePage, 500, 250, "Interdiction");
  addCountrySideCaption(kCountrySideSidePage, 626, 250, "Standard");
  addCountrySideCaption(kCountrySideSidePage, 710, 250, "Reduced");
  addCountrySidePenaltyRow(280, "Good Air Penalty", side.goodAirPenalty);
  addCountrySidePenaltyRow(310, "Bad Air Penalty", side.badAirPenalty);
  addCountrySidePenaltyRow(340, "Ground Penalty", side.groundPenalty);
  addCountrySideCaption(kCountrySideSidePage, 10, 430, "Hidden Ranges");
  addCountrySideCaption(kCountrySideSidePage, 161, 430, "Nationality (Good Air) Hidden");
  addCountrySideCaption(kCountrySideSidePage, 513, 430, "Nationality (Bad  Air) Hidden");
  // The last argument is the type's place in the threshold arrays, not a row number. Only places
  // 5, 3 and 2 have fields; thresholds of other types stay in the copy as they were loaded.
  addCountrySideHidingRow(460, "Combat", 5);
  addCountrySideHidingRow(490, "Artillery", 3);
  addCountrySideHidingRow(520, "Support", 2);
}

void addCountrySideTurnFields() {
  CountrySidePageState& state = countrySidePageState();
  CountryRecord& country = state.countryCopy;
  CountrySideLists& lists = countrySideLists();
  addCountrySideCaption(kCountrySideTurnsPage, 10, 10, "Country Name");
  addCountrySideText(kCountrySideTurnsPage, 160, 10, state.nameText);
  addCountrySideCaption(kCountrySideTurnsPage, 430, 10, "Major Country");
  addCountrySideList(kCountrySideTurnsPage, 580, 10, country.majorCountry, lists.majorCountry);
  addCountrySideCaption(kCountrySideTurnsPage, 10, 40, "Side");
  addCountrySideList(kCountrySideTurnsPage, 160, 40, country.side, lists.side);
  addCountrySideCaption(kCountrySideTurnsPage, 10, 70, "Tactical Shifts");
  // One list for each tactical shift, 96 apart: the second stands at 256 and the third, if there
  // is one, at 352.
  for (size_t shift = 0; shift < country.tacticalShifts.size(); ++shift) {
    addCountrySideList(kCountrySideTurnsPage, static_cast<int16_t>(160 + 96 * shift), 70, country.tacticalShifts[shift],
                       lists.tacticalShift);
  }
  // The place in this array is the row number in the turn store: "Supply" is row 3. Reordering the
  // entries would put captions and choices over the values of other rows, so the order must agree
  // with the code that loads and stores a country's turns. Several rows share one list, such as
  // the two replacement rows.
  const std::array<std::pair<const char*, CountrySideList*>, kCountryTurnRows> rows = {
      {{"Art Max", &lists.artilleryMax},
       {"Inf'try", &lists.replacements},
       {"Mech", &lists.replacements},
       {"Supply", &lists.supply},
       {"Air Int.", &lists.assetCount},
       {"Ground", &lists.assetCount},
       {"Minefields", &lists.assetCount},
       {"Specials", &lists.specials},
       {"Air Stk 1", &lists.assetCount},
       {"Air Stk 2", &lists.assetCount},
       {"Trucks", &lists.transport},
       {"Trains", &lists.transport},
       {"Ships", &lists.transport}}};
  // Row 3 stands at 170 + 3 * 30 = 260. The row number is also recorded with each field, and
  // findCountryTurnCell later gives it back.
  for (int16_t row = 0; row < kCountryTurnRows; ++row) {
    const auto& [caption, items] = rows[static_cast<size_t>(row)];
    addCountrySideTurnRow(kCountrySideTurnsPage, row,
                          static_cast<int16_t>(kCountrySideTurnRowY + kCountrySideTurnRowPitch * row), caption, *items);
  }
}

void addCountrySideCaptionedNumber(int16_t x, int16_t y, const char* caption, int16_t fieldX, uint8_t& value,
                                   int16_t maximum) {
  // The page is fixed to the country data page because the captioned numbers are used there alone;
  // the list form below takes the page as an argument since the attack and entrenchment pages use
  // it too.
  addCountrySideCaption(kCountrySideDataPage, x, y, caption);
  addCountrySideNumber(kCountrySideDataPage, fieldX, y, value, maximum);
}

void addCountrySideCaptionedList(int16_t page, int16_t x, int16_t y, const char* caption, int16_t fieldX,
                                 uint8_t& value, CountrySideList& items) {
  addCountrySideCaption(page, x, y, caption);
  addCountrySideList(page, fieldX, y, value, items);
}

void addCountrySideDataFields() {
  // This page, the turns page and the two that follow all bind to the same country copy, so an
  // edit made in one view is still there when another is opened.
  CountrySidePageState& state = countrySidePageState();
  CountryRecord& country = state.countryCopy;
  CountrySideLists& lists = countrySideLists();
  constexpr int16_t page = kCountrySideDataPage;
  addCountrySideCaption(page, 10, 10, "Country Name");
  addCountrySideText(page, 160, 10, state.nameText);
  addCountrySideCaptionedNumber(10, 40, "Movement Road", 160, country.moveRoad, 200);
  addCountrySideCaptionedNumber(240, 40, "Rail", 300, country.moveRail, 200);
  // Both surrender chances use one list, so they offer the same choices and differ only in the
  // byte they set.
  addCountrySideCaptionedList(page, 10, 70, "Surrender Chance", 260, country.surrenderChance, lists.surrender);
  addCountrySideCaptionedList(page, 10, 100, "Surrender Isolated", 260, country.surrenderIsolatedChance,
                              lists.surrender);
  addCountrySideControl(statusField(page, 400, 70, state.countryStatusText.data()));
  addCountrySideCaptionedList(page, 400, 100, "Detach Penalty", 560, country.detachPenalty, lists.opPenalty);
  addCountrySideCaptionedNumber(10, 160, "Turns of Fixed Interdiction", 260, country.fixedInterdictionTurns, 200);
  addCountrySideCaption(page, 10, 190, "---   Alert Reinforcement Rules   ---");
  addCountrySideCaptionedNumber(10, 220, "Points per Inf replacement", 260, country.pointsPerInfReplacement, 200);
  addCountrySideCaptionedNumber(10, 250, "Points per Arm replacement", 260, country.pointsPerArmReplacement, 200);
  // The limits differ by field: this turn number stops at 60, the placement distances below at 30
  // and the replacement points above at 200.
  addCountrySideCaptionedNumber(10, 280, "Turn Reserves Activate", 260, country.reservesActivateTurn, 60);
  addCountrySideCaption(page, 10, 310, "---   SP/Mine Placement Rules   ---");
  addCountrySideCaptionedNumber(10, 340, "SP Placement Distance", 260, country.strongPointDistance, 30);
  addCountrySideCaptionedNumber(10, 370, "Mine Placement Distance", 260, country.minefieldDistance, 30);
  addCountrySideCaption(page, 10, 430, "Special Replacements");
  addCountrySideCaptionedNumber(10, 460, "SR (Inf) Rate", 260, country.srInfRate, 20);
  addCountrySideCaptionedNumber(10, 490, "SR (Mech) Rate", 260, country.srMechRate, 20);
  addCountrySideCaption(page, 450, 190, "---   Interdiction Rules (Air) ---");
  // Air and partisan interdiction share the list of chances, each with a byte for good and one for
  // bad weather. The air rules also have two radii, the partisans a single one.
  addCountrySideCaptionedList(page, 450, 220, "Good", 560, country.airInterdictChanceGood, lists.interdiction);
  addCountrySideCaptionedList(page, 450, 250, "Bad", 560, country.airInterdictChanceBad, lists.interdiction);
  addCountrySideCaptionedNumber(450, 280, "Within Unit Distance", 716, country.airInterdictDistance, 90);
  addCountrySideCaption(page, 450, 310, "Radius");
  addCountrySideCaptionedNumber(530, 310, "Good", 593, country.airInterdictRadiusGood, 20);
  addCountrySideCaptionedNumber(664, 310, "Bad", 716, country.airInterdictRadiusBad, 20);
  addCountrySideCaption(page, 450, 340, "---   Interdiction Rules (Partisans) ---");
  addCountrySideCaptionedList(page, 450, 370, "Good", 560, country.partisanChanceGood, lists.interdiction);
  addCountrySideCaptionedList(page, 450, 400, "Bad", 560, country.partisanChanceBad, lists.interdiction);
  addCountrySideCaptionedNumber(450, 430, "Within Unit Distance", 716, country.partisanDistance, 90);
  addCountrySideCaptionedNumber(450, 460, "Radius", 716, country.partisanRadius, 20);
  addCountrySideCaption(page, 450, 490, "---   AA and Partisan Rules   ---");
  addCountrySideCaptionedList(page, 450, 520, "AA Radius", 560, country.aaRadius, lists.radius);
  addCountrySideCaptionedList(page, 450, 550, "AP Radius", 560, country.apRadius, lists.radius);
}

// The fields of one air strike, bytes 0..8 of its block, in column x.
struct CountrySideStrikeBytes {
  // The members follow the order of the stored block, not that of the screen: the bad weather
  // rating comes seventh here but is shown directly below the good one. All are plain byte
  // pointers filled by position, so the compiler does not notice two that are swapped.
  uint8_t* active;
  uint8_t* ratingGood;
  uint8_t* doubleDie;
  uint8_t* spread;
  uint8_t* radiusEffect;
  uint8_t* safeZone;
  uint8_t* ratingBad;
  uint8_t* scatter;
  uint8_t* range;
};

void addCountrySideStrikeColumn(int16_t x, const CountrySideStrikeBytes& strike, std::span<char> name) {
  CountrySideLists& lists = countrySideLists();
  constexpr int16_t page = kCountrySideAttackPage;
  // The ten fields run from y 270 to 540 in steps of 30 and have to keep the order of the captions
  // that addCountrySideAttackFields writes at the left, because the two are matched by height
  // alone.
  addCountrySideText(page, x, 270, name);
  addCountrySideList(page, x, 300, *strike.active, lists.active);
  addCountrySideList(page, x, 330, *strike.ratingGood, lists.strikeRating);
  addCountrySideList(page, x, 360, *strike.ratingBad, lists.strikeRating);
  addCountrySideList(page, x, 390, *strike.doubleDie, lists.strikeDice);
  addCountrySideList(page, x, 420, *strike.spread, lists.strikeSpread);
  addCountrySideList(page, x, 450, *strike.scatter, lists.scatter);
  addCountrySideList(page, x, 480, *strike.radiusEffect, lists.radiusEffect);
  addCountrySideList(page, x, 510, *strike.safeZone, lists.safeZone);
  addCountrySideNumber(page, x, 540, *strike.range, 90);
}

void addCountrySideAttackFields() {
  CountrySidePageState& state = countrySidePageState();
  CountryRecord& country = state.countryCopy;
  CountrySideLists& lists = countrySideLists();
  constexpr int16_t page = kCountrySideAttackPage;
  addCountrySideCaption(page, 10, 10, "Attack Name");
  addCountrySideText(page, 240, 10, state.attackNameText);
  addCountrySideCaptionedList(page, 10, 40, "Special Attack", 240, country.specialAttackActive, lists.active);
  addCountrySideCaptionedList(page, 10, 70, "Attacker Effect", 240, country.specialAttackerEffect,
                              lists.attackerEffect);
  addCountrySideCaptionedList(page, 10, 100, "Defender Effect", 240, country.specialDefenderEffect,
                              lists.defenderEffect);
  addCountrySideCaptionedList(page, 10, 130, "Shift Effect", 240, country.specialShiftEffect, lists.shiftEffect);
  addCountrySideCaptionedList(page, 10, 160, "Retreat Effect", 240, country.specialRetreatEffect, lists.retreatEffect);
  addCountrySideCaptionedList(page, 10, 190, "Overrun Effect", 240, country.specialOverrunEffect, lists.overrunEffect);
  // The headings stand 96 to the right of their columns, which start at 240 and 540.
  addCountrySideCaption(page, 336, 240, "Strike 1");
  addCountrySideCaption(page, 636, 240, "Strike 2");
  constexpr std::array<const char*, 10> kCountrySideStrikeCaptions = {
      "Strike Name",       "Air Strike Active", "Rating Good Weather", "Rating Bad Weather", "Air Strike Effectiveness",
      "Air Strike Radius", "Scatter Chance",    "Radius Effect",       "Air Safe Zone",      "Air Strike Range"};
  for (size_t row = 0; row < kCountrySideStrikeCaptions.size(); ++row) {
    // Caption 9, "Air Strike Range", lands at 270 + 9 * 30 = 540, level with the last field of
    // both strike columns.
    addCountrySideCaption(page, 10, static_cast<int16_t>(270 + 30 * row), kCountrySideStrikeCaptions[row]);
  }
  // The bytes are listed in the order of CountrySideStrikeBytes. The radius goes to `spread`, the
  // fourth member, and the bad weather rating comes after the safe zone.
  addCountrySideStrikeColumn(240,
                             {&country.airStrike1Active, &country.airStrike1RatingGood, &country.airStrike1DoubleDie,
                              &country.airStrike1Radius, &country.airStrike1RadiusEffect, &country.airStrike1SafeZone,
                              &country.airStrike1RatingBad, &country.airStrike1ScatterChance, &country.airStrike1Range},
                             state.strikeOneNameText);
  addCountrySideStrikeColumn(540,
                             {&country.airStrike2Active, &country.airStrike2RatingGood, &country.airStrike2DoubleDie,
                              &country.airStrike2Radius, &country.airStrike2RadiusEffect, &country.airStrike2SafeZone,
                              &country.airStrike2RatingBad, &country.airStrike2ScatterChance, &country.airStrike2Range},
                             state.strikeTwoNameText);
}

// The five rules of entrenched units, or of units in hedgehog, from row y on.
struct CountrySideDugInBytes {
  // Filled by position like the strike bytes, so both callers must keep this order: shift,
  // strength, hidden, indirect fire, retreat.
  uint8_t* combatShift;
  uint8_t* strengthBonus;
  uint8_t* hiddenBonus;
  uint8_t* indirectFire;
  uint8_t* retreatBonus;
};

// Takes five rows of 30, so a block starting at y ends at y + 120. The entrenchment rules fill 70
// to 190 and the hedgehog rules 340 to 460, which leaves 490 free for the field below them. A
// sixth rule would run into that field.
void addCountrySideDugInRules(int16_t y, const CountrySideDugInBytes& rules) {
  CountrySideLists& lists = countrySideLists();
  constexpr int16_t page = kCountrySideEntrenchPage;
  addCountrySideCaptionedList(page, 10, y, "Combat Shifts", 260, *rules.combatShift, lists.combatShift);
  addCountrySideCaptionedList(page, 10, static_cast<int16_t>(y + 30), "Strength Bonus", 260, *rules.strengthBonus,
                              lists.strengthBonus);
  addCountrySideCaptionedList(page, 10, static_cast<int16_t>(y + 60), "Hidden Bonus", 260, *rules.hiddenBonus,
                              lists.hiddenBonus);
  addCountrySideCaptionedList(page, 10, static_cast<int16_t>(y + 90), "Indirect Fire Bonus", 260, *rules.indirectFire,
                              lists.indirectFire);
  addCountrySideCaptionedList(page, 10, static_cast<int16_t>(y + 120), "Retreat Bonus", 260, *rules.retreatBonus,
                              lists.retreatBonus);
}

void addCountrySideEntrenchFields() {
  CountryRecord& country = countrySidePageState().countryCopy;
  CountrySideLists& lists = countrySideLists();
  constexpr int16_t page = kCountrySideEntrenchPage;
  addCountrySideCaption(page, 530, 10, "---   Attrition Rules   ---");
  // The places in qualityChance go from the weakest quality to the best: 0 substandard, 1 normal,
  // 2 elite.
  addCountrySideCaptionedList(page, 530, 70, "Sub Standard", 660, country.qualityChance[0], lists.attrition);
  addCountrySideCaptionedList(page, 530, 100, "Normal", 660, country.qualityChance[1], lists.attrition);
  addCountrySideCaptionedList(page, 530, 130, "Elite", 660, country.qualityChance[2], lists.attrition);
  addCountrySideCaption(page, 10, 10, "---   Entrenchment Rules   ---");
  addCountrySideDugInRules(70, {&country.dugInCombatShift, &country.dugInStrengthBonus, &country.dugInHiddenBonus,
                                &country.dugInIndirectFireBonus, &country.dugInRetreatBonus});
  addCountrySideCaption(page, 10, 280, "---   Hedgehog Rules   ---");
  addCountrySideDugInRules(340, {&country.fortCombatShift, &country.fortStrengthBonus, &country.fortHiddenBonus,
                                 &country.fortIndirectFireBonus, &country.fortRetreatBonus});
  // A country has one such bonus and not one for each kind of position, so it stands outside the
  // shared block of rules.
  addCountrySideCaptionedList(page, 10, 490, "OP Penalty Bonus", 260, country.opPenaltyBonus, lists.opPenaltyBonus);
}

void buildCountrySideControls() {
  addCountrySideButtons();
  addCountrySideWeatherFields();
  addCountrySideSideFields();
  addCountrySideTurnFields();
  addCountrySideDataFields();
  addCountrySideAttackFields();
  addCountrySideEntrenchFields();
  // Callers receive a bare pointer without a count, so a default control closes the table. It has
  // to stay last: fields added after it would lie behind the end mark.
  addCountrySideControl({});
}

}  // namespace

// The first call builds the table and later calls return the same one, so the pointer stays valid
// and edits made to the controls in place are kept. The empty check also prevents a second build,
// which would append each control again.
ControlRecord* countrySideControls() {
  if (countrySideTable.empty()) buildCountrySideControls();
  return countrySideTable.data();
}

void bindCountrySideTurnColumns() {
  // Called for its effect alone: it makes sure the table and the list of turn fields exist before
  // they are walked.
  countrySideControls();
  CountrySidePageState& state = countrySidePageState();
  CountrySideList& pastLastTurn = countrySideLists().pastLastTurn;
  const int firstTurn = countrySideFirstShownTurn();
  for (const CountrySideTurnField& field : countrySideTurnFields) {
    ControlRecord& control = countrySideTable[field.index];
    // The test is against the size of the turn tables, not the length of the scenario. If the
    // first shown turn is two short of kTurnTableEntries, columns 0 and 1 keep their fields and
    // those from 2 on are cut off. Turns after the scenario's end but inside the tables stay
    // editable, though the header shows "-" above them.
    if (firstTurn + field.column >= kTurnTableEntries) {
      // All columns past the end share this byte, and it is set back to 0 so that a choice made on
      // an earlier turn page does not show again.
      countrySidePastLastTurnByte = 0;
      control.value = &countrySidePastLastTurnByte;
      control.items = pastLastTurn.data();
    } else {
      // Both the value and the list are set again, because the column may have been bound to the
      // spare byte on the turn page shown before.
      control.value = &state.turnColumns[static_cast<size_t>(field.row)][static_cast<size_t>(field.column)];
      control.items = field.items;
    }
  }
}

bool findCountryTurnCell(const ControlRecord* control, int16_t& row, int16_t& column) {
  // Weather and side rows are in the same list of turn fields, so the id is what keeps them out.
  // On a false return row and column are left untouched.
  if (control == nullptr || control->id != kCountrySideTurnsPage) return false;
  for (const CountrySideTurnField& field : countrySideTurnFields) {
    // The match is by address, so the caller must pass a control from this table itself; a copy
    // with the same contents is not found.
    if (&countrySideTable[field.index] != control) continue;
    row = field.row;
    column = field.column;
    return true;
  }
  return false;
}

}  // namespace vostrel
