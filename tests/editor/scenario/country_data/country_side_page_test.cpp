/*
 * Drives the country and side data page through its commands and compares its working copies with
 * the game database. The page lists the weather, the two sides and the countries as numbered
 * records; selecting one loads it into a copy, and the next command stores that copy before it
 * acts. Per-turn values are shown ten turns at a time, so a test reaches a turn by paging and then
 * looks the field up by its place on the screen. Helpers find other fields by the address they
 * edit. Page state, scenario and database are shared globals, so turn count and records are set
 * before the page opens.
 */
#include "editor/scenario/country_data/country_side_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/scenario/country_data/country_side_drawing.h"
#include "editor/scenario/country_data/country_side_records.h"
#include "editor/scenario/country_data/country_side_state.h"
#include "editor/editor_page_fixture.h"
#include "gfx/text/drawn_text_watch.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test {
namespace {

// The button of a list row is this number plus the row. The ten records fit on one list page, so a
// record's index is also its row, which selectRecord relies on.
constexpr int16_t kCountryTestFirstListButton = 79;
constexpr int16_t kCountryTestCountryDataButton = 64;
constexpr int16_t kCountryTestSpecialAttackButton = 65;
constexpr int16_t kCountryTestFillRowButton = 67;
constexpr int16_t kCountryTestWeatherTrialButton = 68;
constexpr int16_t kCountryTestWeatherResetButton = 69;
constexpr int16_t kCountryTestNextTurnsButton = 73;

class CountrySidePageTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetCountrySidePageState();
    // Paging, filling a row and the weather trial depend on the turn count. A test that needs
    // another length sets it before it opens the page.
    activeScenario().turnCount = 30;
  }
  void TearDown() override {
    EditorPageTest::TearDown();
    resetCountrySidePageState();
  }

  // The page is drawn here as well, so a text recorder installed before this call sees the texts
  // of the open page.
  static void openPage() {
    openCountrySideDataPage(kCountrySideDataScreen);
    ASSERT_NE(findScreenControl(64), nullptr) << "the page did not open";
    drawCountrySideDataPage();
  }
  // Closes the screen without resetting the page state, so the reopened page shows what was
  // remembered.
  static void reopenPage() {
    closeScreen();
    openPage();
  }

  static CountrySidePageState& state() { return countrySidePageState(); }
  static int16_t press(int16_t id) { return handleCountrySideDataCommand(id, 0); }
  static void selectRecord(int16_t record) { press(static_cast<int16_t>(kCountryTestFirstListButton + record)); }
  static CountryRecord& country(size_t index) { return gameDatabase().countries[index]; }

  // Identifies a control by the storage it edits, either its value byte or its caption text, so
  // tests need not know its position. Null means no control edits that address, which one test
  // expects as the right answer.
  static ControlRecord* fieldBoundTo(const void* value) {
    for (ControlRecord* control = screenState().table; control->kind != kControlTableEnd; ++control) {
      if (control->value == value || control->caption == value) return control;
    }
    return nullptr;
  }
  // The per-turn field of the row and column on the country's per-turn view
  // (rows from y 170) or the weather's (from y 190).
  static ControlRecord& turnField(size_t row, size_t column, int16_t page = -97) {
    // Columns are 73 pixels apart and rows 30. On page -97, column 7 of row 3 is at x 98 + 511 =
    // 609 and y 170 + 90 = 260.
    const auto x = static_cast<int16_t>(98 + 73 * column);
    const auto y = static_cast<int16_t>((page == -97 ? 170 : 190) + 30 * row);
    for (ControlRecord* control = screenState().table; control->kind != kControlTableEnd; ++control) {
      if (control->id == page && control->kind == kControlPopupList && control->x == x && control->y == y) {
        return *control;
      }
    }
    // A reference has to be returned even when nothing matched, so the failure is recorded and the
    // first control of the table stands in for the field.
    ADD_FAILURE() << "no field of row " << row << " column " << column;
    return *screenState().table;
  }
  // The text a list field shows for its byte.
  static std::string shownText(const ControlRecord& field) {
    // Looks up the byte among the field's list items. A byte without an item text gives an empty
    // string, so a comparison fails instead of reading a null pointer.
    const char* text = getPopupItemText(field.items, *field.value);
    return text != nullptr ? text : "";
  }
  // Sends the keys one at a time through the text entry, so the field's own limits apply as they
  // do for a player. The commit changes the page's copy; a command is still needed to store it in
  // the database.
  static void typeInto(ControlRecord& field, const std::string& keys) {
    beginTextEntry(field);
    for (const char key : keys) handleTextEntryKey(key);
    commitTextEntry();
  }
  static std::vector<int16_t> listIds(const ControlRecord& field) {
    std::vector<int16_t> ids;
    for (const PopupMenuItem* item = field.items; item->type != kPopupListEnd; ++item) ids.push_back(item->id);
    return ids;
  }
};

// The first opening shows the weather record, so its controls (-99) are visible and those of a
// country (-97) are hidden. Stepping back is off at the first record, and pasting is off until
// something has been copied.
TEST_F(CountrySidePageTest, OpensOnTheWeatherRecordAndReopensWhereItWasLeft) {
  openPage();
  EXPECT_EQ(state().currentRecord, kWeatherRecordIndex);
  EXPECT_EQ(state().recordKind, kWeatherRecordKind);
  EXPECT_EQ(state().turnPage, 0);
  EXPECT_EQ(queryCountrySideDataControlState(-99), 0);
  EXPECT_EQ(queryCountrySideDataControlState(-97), 2);
  EXPECT_EQ(queryCountrySideDataControlState(37), 1);
  EXPECT_EQ(queryCountrySideDataControlState(36), 0);
  EXPECT_EQ(queryCountrySideDataControlState(40), 1);
  EXPECT_EQ(queryCountrySideDataControlState(kCountryTestCountryDataButton), 1);

  // Record 9 is the last of the ten: stepping on is off there, and the command changes nothing
  // even if it is sent.
  selectRecord(9);
  EXPECT_EQ(queryCountrySideDataControlState(36), 1);
  press(36);
  EXPECT_EQ(state().currentRecord, 9);
  press(37);
  EXPECT_EQ(state().currentRecord, 8);
  // Record, turn page and view are each moved off their starting value before the page is
  // reopened, so a remembered value can't be mistaken for a default.
  selectRecord(5);
  press(kCountryTestNextTurnsButton);
  press(kCountryTestSpecialAttackButton);
  reopenPage();
  EXPECT_EQ(state().currentRecord, 5);
  EXPECT_EQ(state().turnPage, 1);
  EXPECT_EQ(state().countryView, 2);
  EXPECT_EQ(queryCountrySideDataControlState(-95), 0);
  EXPECT_EQ(queryCountrySideDataControlState(-97), 2);

  // The view stays from country to country and comes back after the weather.
  selectRecord(6);
  EXPECT_EQ(state().countryView, 2);
  selectRecord(0);
  EXPECT_EQ(state().countryView, 0);
  selectRecord(7);
  EXPECT_EQ(state().countryView, 2);
  EXPECT_EQ(queryCountrySideDataControlState(kCountryTestSpecialAttackButton), 0);
  EXPECT_EQ(queryCountrySideDataControlState(72), 1);
  EXPECT_EQ(queryCountrySideDataControlState(74), 1);
}

// The single pending value is moved into the last column of the turn table and then cleared. The
// pages show this for the first 30 turns, and the loop at the end checks the entries beyond them.
TEST_F(CountrySidePageTest, PendingArtilleryIsSpreadOverEveryTurnAtOpening) {
  country(1).artilleryMaxPending = 3;
  openPage();
  EXPECT_EQ(country(1).artilleryMaxPending, 0);
  selectRecord(kFirstCountryRecordIndex + 1);
  for (int page = 0; page < 3; ++page) {
    for (size_t column = 0; column < kTurnPageColumns; ++column) {
      EXPECT_EQ(shownText(turnField(0, column)), " (3)") << "page " << page << " column " << column;
    }
    press(kCountryTestNextTurnsButton);
  }
  for (const auto& entry : country(1).turnTable) EXPECT_EQ(entry[kTurnTableColumns - 1], 3);
}

TEST_F(CountrySidePageTest, TacticalShiftsAreStoredInNonDecreasingOrder) {
  openPage();
  selectRecord(kFirstCountryRecordIndex);
  // Each shift is lowered to the smallest value at or after its place. From the end: 11 stays, 12
  // becomes 11, 6 stays, then 8, 7 and 10 become 6, and 5 stays. The page's copy is corrected too,
  // so the fields show what was stored.
  state().countryCopy.tacticalShifts = {5, 10, 7, 8, 6, 12, 11};
  press(kCountryTestCountryDataButton);
  const std::array<uint8_t, kTacticalShiftCount> expected = {5, 6, 6, 6, 6, 11, 11};
  EXPECT_EQ(country(0).tacticalShifts, expected);
  EXPECT_EQ(state().countryCopy.tacticalShifts, expected);
}

TEST_F(CountrySidePageTest, FillRowToEndWritesUpToTheScenariosLastTurn) {
  struct Case {
    uint8_t turns;
    size_t row;
    int lastWritten;
  };
  // Two pages on, column 7 is turn 27. With 30 turns the fill covers 27 to 30. With 80 turns it
  // stops at 79, the table's last entry. In the supply row, -1 means that the fill writes nothing,
  // although its button is on.
  for (const Case& test : {Case{30, 1, 30}, Case{79, 1, 79}, Case{80, 10, 79}, Case{30, 3, -1}}) {
    resetCountrySidePageState();
    // The cases share one country, so its table is cleared to keep values filled in by an earlier
    // case out of the next check.
    country(2).turnTable = {};
    activeScenario().turnCount = test.turns;
    openPage();
    selectRecord(kFirstCountryRecordIndex + 2);
    press(kCountryTestNextTurnsButton);
    press(kCountryTestNextTurnsButton);
    ControlRecord& field = turnField(test.row, 7);
    // The fill takes its row, starting turn and value from the field being edited, so the entry
    // has to be open before the button is pressed.
    beginTextEntry(field);
    *field.value = 4;
    EXPECT_EQ(queryCountrySideDataControlState(kCountryTestFillRowButton), 0);
    press(kCountryTestFillRowButton);
    const size_t entry = test.row == 1   ? kTurnEntryInfantryPoints
                         : test.row == 3 ? kTurnEntrySupplyLevel
                                         : kTurnEntryTrucks;
    for (int turn = 0; turn < kTurnTableEntries; ++turn) {
      const bool written = turn >= 27 && turn <= test.lastWritten;
      // The edited field itself is stored as any edit is.
      const uint8_t wanted = written || turn == 27 ? 4 : 0;
      EXPECT_EQ(country(2).turnTable[static_cast<size_t>(turn)][entry], wanted)
          << int{test.turns} << " turns, row " << test.row << ", turn " << turn;
    }
    // Ends the entry while the control it belongs to is still on the open screen.
    endTextEntry();
    closeScreen();
  }
}

// The button is off both when nothing is being edited and when the field being edited is not a
// per-turn one, such as the name. The command is sent in spite of that, to show that it checks for
// itself.
TEST_F(CountrySidePageTest, FillRowToEndIsOffWithoutAPerTurnEntry) {
  openPage();
  selectRecord(kFirstCountryRecordIndex);
  EXPECT_EQ(queryCountrySideDataControlState(kCountryTestFillRowButton), 1);
  beginTextEntry(*fieldBoundTo(state().nameText.data()));
  EXPECT_EQ(queryCountrySideDataControlState(kCountryTestFillRowButton), 1);
  const CountryRecord before = country(0);
  press(kCountryTestFillRowButton);
  EXPECT_EQ(country(0), before);
}

TEST_F(CountrySidePageTest, PasteCopiesTheWholeCountryAndKeepsItsNames) {
  // The names are kept in the side rules by country index, outside the country record. That is why
  // replacing the whole record leaves them as they were.
  SideRulesBlock& rules = gameDatabase().sideRules;
  rules.countryNames[5] = "Fifth";
  rules.countryTexts2[5] = "Fifth Attack";
  rules.countryTexts3[5] = "Fifth Strike";
  rules.countryTexts4[5] = "Fifth Bomb";
  for (size_t turn = 0; turn < kTurnTableEntries; ++turn)
    country(2).turnTable[turn].fill(static_cast<uint8_t>(turn % 5));
  country(2).moveRoad = 17;
  country(2).side = 2;
  openPage();
  selectRecord(kFirstCountryRecordIndex + 2);
  press(39);
  EXPECT_EQ(queryCountrySideDataControlState(40), 0);
  selectRecord(kFirstCountryRecordIndex + 5);
  // Pasting on a later turn page shows that the whole turn table is copied, not just the turns on
  // display. The page must also reload its copy, or the next command would store the old country
  // over the pasted one.
  for (int page = 0; page < 3; ++page) press(kCountryTestNextTurnsButton);
  ASSERT_EQ(state().turnPage, 3);
  press(40);
  EXPECT_EQ(country(5), country(2));
  EXPECT_EQ(rules.countryNames[5], "Fifth");
  EXPECT_EQ(rules.countryTexts2[5], "Fifth Attack");
  EXPECT_EQ(rules.countryTexts3[5], "Fifth Strike");
  EXPECT_EQ(rules.countryTexts4[5], "Fifth Bomb");
  // The next command stores the reloaded copy, which changes nothing more.
  press(kCountryTestCountryDataButton);
  EXPECT_EQ(country(5), country(2));
}

TEST_F(CountrySidePageTest, WeatherResetRestoresWhatTheTrialFound) {
  // Entries that vary from turn to turn, with the chances at 100, make sure that the trial changes
  // something; otherwise a reset that did nothing would pass.
  WeatherRecord& weather = gameDatabase().sideRules.weather;
  for (size_t turn = 0; turn < kTurnTableEntries; ++turn) {
    weather.turnWeather[turn] = {static_cast<uint8_t>(turn % 3), 0, static_cast<uint8_t>(turn % 2), 0};
  }
  weather.goodAirChance = 100;
  weather.badAirChance = 100;
  weather.goodGroundGoodAirChance = 100;
  weather.badAirStormPercent = 100;
  openPage();
  // An edit on the shown page just before the trial.
  *turnField(0, 4, -99).value = 2;
  *turnField(1, 5, -99).value = 1;
  // The expected table includes the two edits just made on the page. The trial must store the page
  // before it keeps the table for the reset, or the reset would lose them.
  auto expected = weather.turnWeather;
  expected[4][kTurnWeatherAir] = 2;
  expected[5][kTurnWeatherGround] = 1;
  press(kCountryTestWeatherTrialButton);
  EXPECT_NE(weather.turnWeather, expected);
  EXPECT_EQ(queryCountrySideDataControlState(kCountryTestWeatherTrialButton), 1);
  EXPECT_EQ(queryCountrySideDataControlState(kCountryTestWeatherResetButton), 0);
  // The reset restores the database and the page's copy together. A copy left with the trial's
  // weather would be stored again by the next command.
  press(kCountryTestWeatherResetButton);
  EXPECT_EQ(weather.turnWeather, expected);
  EXPECT_EQ(state().weatherCopy.turnWeather, expected);
  EXPECT_EQ(queryCountrySideDataControlState(kCountryTestWeatherResetButton), 1);
}

TEST_F(CountrySidePageTest, TheTrialRollsStormsUpToTheScenariosLastTurn) {
  // Turn 30 is the last of the scenario, so entries 1 to 30 get a storm at 100 percent and 31 to
  // 79 keep their 0. The check starts at turn 1 and says nothing about turn 0.
  WeatherRecord& weather = gameDatabase().sideRules.weather;
  for (auto& entry : weather.turnWeather) entry = {2, 2, 0, 0};
  weather.badAirStormPercent = 100;
  openPage();
  press(kCountryTestWeatherTrialButton);
  for (int turn = 1; turn < kTurnTableEntries; ++turn) {
    EXPECT_EQ(weather.turnWeather[static_cast<size_t>(turn)][kTurnWeatherValue], turn <= 30 ? 1 : 0) << turn;
  }
}

// A digit that would carry the number past the maximum is dropped, and the digits before it stay.
// Typing 250 gives 2, then 25, and the last 0 is refused; 100 is accepted whole. With a maximum of
// 90, typing 120 leaves 12.
TEST_F(CountrySidePageTest, TypedNumbersNeverPassTheirFieldsMaximum) {
  openPage();
  typeInto(*fieldBoundTo(&state().weatherCopy.goodAirChance), "250");
  press(kCountryTestCountryDataButton);
  EXPECT_EQ(gameDatabase().sideRules.weather.goodAirChance, 25);
  typeInto(*fieldBoundTo(&state().weatherCopy.goodAirChance), "100");
  press(kCountryTestCountryDataButton);
  EXPECT_EQ(gameDatabase().sideRules.weather.goodAirChance, 100);

  selectRecord(kFirstCountryRecordIndex);
  press(kCountryTestSpecialAttackButton);
  typeInto(*fieldBoundTo(&state().countryCopy.airStrike2Range), "120");
  press(39);
  EXPECT_EQ(country(0).airStrike2Range, 12);
  EXPECT_EQ(fieldBoundTo(&state().countryCopy.airStrike2Range)->maximum, 90);
}

TEST_F(CountrySidePageTest, HidingListsOfferTheirRangesAndKeepAStoredValueOutsideThem) {
  // The value 1 is missing from the list this field offers. It must survive opening, and also the
  // store that happens when another record is selected, instead of being changed to a listed
  // value.
  gameDatabase().sideRules.axisRules.hiddenThresholds[kPartlySeenInGoodAir][5] = 1;
  openPage();
  selectRecord(kAxisRecordIndex);
  const ControlRecord& nationality = *fieldBoundTo(&state().sideCopy.hiddenThresholds[kPartlySeenInGoodAir][5]);
  const ControlRecord& hidden = *fieldBoundTo(&state().sideCopy.hiddenThresholds[kHiddenInGoodAir][5]);
  EXPECT_EQ(listIds(nationality), (std::vector<int16_t>{0, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(listIds(hidden), (std::vector<int16_t>{0, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(*nationality.value, 1);
  press(kAlliedRecordIndex + kCountryTestFirstListButton);
  EXPECT_EQ(gameDatabase().sideRules.axisRules.hiddenThresholds[kPartlySeenInGoodAir][5], 1);
}

// Turns 0 to 79 fill pages 0 to 7. Page 8 would begin at turn 80, for which the tables have no
// entry, so its columns have no fields bound to them.
TEST_F(CountrySidePageTest, EightyTurnsReachPageEightWhoseColumnsEditNothing) {
  activeScenario().turnCount = 80;
  SideRulesBlock before = gameDatabase().sideRules;
  openPage();
  for (int page = 0; page < 8; ++page) {
    EXPECT_EQ(queryCountrySideDataControlState(kCountryTestNextTurnsButton), 0);
    press(kCountryTestNextTurnsButton);
  }
  EXPECT_EQ(state().turnPage, 8);
  EXPECT_EQ(queryCountrySideDataControlState(kCountryTestNextTurnsButton), 1);
  for (size_t column = 0; column < kTurnPageColumns; ++column) {
    EXPECT_EQ(fieldBoundTo(&state().turnColumns[0][column]), nullptr);
  }
  // Puts values straight into the page's columns, which no field can do here. Storing must skip
  // them, since writing them would go past the end of the turn table.
  state().turnColumns[0].fill(2);
  state().turnColumns[1].fill(2);
  press(kAxisRecordIndex + kCountryTestFirstListButton);
  EXPECT_EQ(gameDatabase().sideRules, before);
  const CountryRecord countryBefore = country(0);
  selectRecord(kFirstCountryRecordIndex);
  for (size_t column = 0; column < kTurnPageColumns; ++column) EXPECT_EQ(shownText(turnField(12, column)), "-");
  press(kCountryTestCountryDataButton);
  EXPECT_EQ(country(0), countryBefore);
}

TEST_F(CountrySidePageTest, TheListShowsTenRecordsInTheirSidesColours) {
  SideRulesBlock& rules = gameDatabase().sideRules;
  rules.axisName = "North";
  rules.countryNames[0] = "Nordmark";
  // Three kinds of side value: 1 for the Axis, 0 for a country not in use, and 5, which is no
  // known side and gets the grey row.
  country(0).side = 1;
  country(1).side = 0;
  country(2).side = 5;
  openPage();
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) {
    EXPECT_EQ(state().listRecords[static_cast<size_t>(slot)], slot < 10 ? slot : -1);
    // A row's button is off for the record already selected and for rows without a record, so
    // pressing it can't reload the current record or select -1.
    const int16_t wanted = slot == 0 || slot >= 10 ? 1 : 0;  // the current record's row and the empty rows
    EXPECT_EQ(queryCountrySideDataControlState(static_cast<int16_t>(kCountryTestFirstListButton + slot)), wanted)
        << slot;
  }
  EXPECT_EQ(queryCountrySideDataControlState(76), 1);
  EXPECT_EQ(queryCountrySideDataControlState(78), 1);

  EXPECT_EQ(countrySideListRow(kWeatherRecordIndex, false).text, "Weather Data");
  const CountrySideListRow axis = countrySideListRow(kAxisRecordIndex, false);
  EXPECT_EQ(axis.text, "AXIS [North]");
  EXPECT_EQ(axis.colour, (CountrySideRgb{76, 176, 184}));
  EXPECT_EQ(countrySideListRow(kAxisRecordIndex, true).colour, (CountrySideRgb{0, 255, 255}));
  EXPECT_EQ(countrySideListRow(kFirstCountryRecordIndex, false).text, "Nordmark Data");
  EXPECT_EQ(countrySideListRow(kFirstCountryRecordIndex + 1, false).text, "Not Used");
  EXPECT_EQ(countrySideListRow(kFirstCountryRecordIndex + 2, true).colour, (CountrySideRgb{128, 128, 128}));

  // The status text names the opposing side: Allies for the Axis record, and Unknown for a country
  // whose side is 0.
  selectRecord(kFirstCountryRecordIndex + 1);
  press(kCountryTestCountryDataButton);
  EXPECT_STREQ(state().countryStatusText.data(), "Penalties Caused To Unknown");
  selectRecord(kAxisRecordIndex);
  EXPECT_STREQ(state().sideStatusText.data(), "Penalties Caused To Allies");
}

// The texts drawn while it is installed.
class DrawnTextRecorder : public DrawnTextWatch {
public:
  // There is one watch for the whole program, and the destructor clears it instead of restoring an
  // earlier one, so recorders must not be nested.
  DrawnTextRecorder() { installDrawnTextWatch(this); }
  ~DrawnTextRecorder() override { installDrawnTextWatch(nullptr); }
  // The installed watch is the address of this object. A copy would not be installed itself, yet
  // its destructor would end the recording of the original.
  DrawnTextRecorder(const DrawnTextRecorder&) = delete;
  DrawnTextRecorder& operator=(const DrawnTextRecorder&) = delete;
  void textDrawn(const DrawnText& text) override { texts.push_back(text); }
  std::vector<DrawnText> texts;
};

// The sides' rows name them whole, however long the name: a row too narrow
// for it on one line gives it two, both within the row and right of its
// number, in one font.
TEST_F(CountrySidePageTest, TheSidesRowsShowTheirNamesWholeWithinTheirRows) {
  SideRulesBlock& rules = gameDatabase().sideRules;
  rules.axisName = "Varnian Pact";
  rules.alliedName = "Western Coalition";
  // Must be created before the page opens, because texts drawn earlier are not recorded.
  const DrawnTextRecorder drawn;
  openPage();
  const struct {
    int16_t record;
    const char* whole;
  } cases[] = {{1, "AXIS [Varnian Pact]"}, {2, "ALLIED [Western Coalition]"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.whole);
    // Rows are 35 pixels apart and 34 high, so record 1 covers y 243 to 276.
    const int32_t rowTop = 208 + 35 * test.record;
    std::vector<DrawnText> lines;
    for (const DrawnText& text : drawn.texts) {
      // Accepts a text that merely overlaps the row in height. One that sticks out is then caught
      // by the limits below instead of being left out unnoticed.
      const bool inRow = text.x >= 820 && text.y + text.height > rowTop && text.y < rowTop + 34;
      if (inRow && text.x > 830) lines.push_back(text);  // not the row's number at 830
    }
    // Orders the lines from top to bottom, so the joined name does not depend on the order in
    // which they were drawn. Joining with a space means that a name has to be split at a space.
    std::sort(lines.begin(), lines.end(), [](const DrawnText& a, const DrawnText& b) { return a.y < b.y; });
    std::string shown;
    for (const DrawnText& line : lines) {
      shown += (shown.empty() ? "" : " ") + line.text;
      EXPECT_GE(line.x, 846) << line.text << " runs over the number or its shadow";
      EXPECT_LE(line.x + line.width, 979) << line.text;
      EXPECT_GE(line.y, rowTop) << line.text;
      EXPECT_LE(line.y + line.height + 2, rowTop + 34) << line.text << " with its shadow";
      EXPECT_EQ(line.font, lines.front().font);
    }
    EXPECT_EQ(shown, test.whole);
  }
}

// Both texts are longer than the 20 characters their fields hold. Commands store the fields even
// without an edit, so the shortened text must not replace the full name. Once something is typed,
// it replaces the name as a whole.
TEST_F(CountrySidePageTest, ANameTextLongerThanItsFieldIsKeptUntilEdited) {
  SideRulesBlock& rules = gameDatabase().sideRules;
  rules.alliedName = "A side name of more than twenty characters";
  rules.goodAirName = "Sunshine and clear skies";
  openPage();
  press(kCountryTestCountryDataButton);
  EXPECT_EQ(rules.goodAirName, "Sunshine and clear skies");
  selectRecord(kAlliedRecordIndex);
  press(kCountryTestCountryDataButton);
  EXPECT_EQ(rules.alliedName, "A side name of more than twenty characters");
  typeInto(*fieldBoundTo(state().nameText.data()), "Reds");
  press(kCountryTestCountryDataButton);
  EXPECT_EQ(rules.alliedName, "Reds");
}

// One button leads to the map and back. On the map the fields and the stepping, copying and paging
// buttons are hidden, not merely off; the second press makes the fields visible again.
TEST_F(CountrySidePageTest, EditorSwitchesBetweenTheFieldsAndTheMap) {
  openPage();
  EXPECT_EQ(press(77), 2);
  EXPECT_EQ(state().editPanel, 0);
  EXPECT_EQ(isModalMode(), 0);
  for (const int16_t id : {-99, 36, 37, 39, 40, 70, 73}) EXPECT_EQ(queryCountrySideDataControlState(id), 2) << id;
  press(77);
  EXPECT_EQ(state().editPanel, 1);
  EXPECT_EQ(queryCountrySideDataControlState(-99), 0);
  EXPECT_EQ(queryCountrySideDataControlState(36), 0);
}

TEST_F(CountrySidePageTest, GoBackReturnsToTheHub) {
  openPage();
  EXPECT_EQ(press(75), 9);
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{6}));
}

}  // namespace
}  // namespace vostrel::test

namespace vostrel::test {
namespace {

// Repeats the state reset because it derives from a different base, the one in which the page's
// pictures are missing.
class CountrySidePageWithoutPicturesTest : public EditorPageWithoutPicturesTest {
protected:
  void SetUp() override {
    EditorPageWithoutPicturesTest::SetUp();
    resetCountrySidePageState();
  }
  void TearDown() override {
    resetCountrySidePageState();
    EditorPageWithoutPicturesTest::TearDown();
  }
};

// Spreading the pending artillery and choosing the first record come before the step that needs
// the pictures. Turn 79, the last entry, has its value although no control was created.
TEST_F(CountrySidePageWithoutPicturesTest, WithoutItsButtonsThePageStaysClosedAfterItsFirstSteps) {
  gameDatabase().countries[4].artilleryMaxPending = 2;
  openCountrySideDataPage(kCountrySideDataScreen);
  EXPECT_EQ(findScreenControl(64), nullptr);
  EXPECT_EQ(gameDatabase().countries[4].artilleryMaxPending, 0);
  EXPECT_EQ(gameDatabase().countries[4].turnTable[79][kTurnTableColumns - 1], 2);
  EXPECT_EQ(countrySidePageState().currentRecord, kWeatherRecordIndex);
  EXPECT_EQ(countrySidePageState().editPanel, 1);
}

}  // namespace
}  // namespace vostrel::test
