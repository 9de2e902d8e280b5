/*
 * Exercises the strong points page: stepping through countries and their points, editing, copying,
 * deleting, picking hexes and drawing the list. The page has one current country and one current
 * strong point, whose values sit in an edit copy. Commands such as 39 write that copy to the
 * record and keep the map's strong point indexes in step, while a press on the map drops it. Tests
 * store their records first and open the page afterwards, because opening chooses the current
 * point and loads the copy.
 */
#include "editor/places/strong_points/strong_points_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/editor_page_fixture.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/places/strong_points/strong_points_drawing.h"
#include "editor/places/strong_points/strong_points_state.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "rules/map/geometry/object_indexes.h"
#include "support/graphics/picture_pixels.h"
#include "ui/popup_menu/popup_menu.h"

namespace vostrel::test {
namespace {

StrongPointRecord strongPoint(uint8_t country, uint8_t column, uint8_t row) {
  StrongPointRecord record;
  record.country = country;
  record.column = column;
  record.row = row;
  return record;
}

// Countries 0 (Axis) and 2 (Allied) and 5 (Axis) are in use.
class StrongPointsPageTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetStrongPointsState();
    GameDatabase& database = gameDatabase();
    // All sides are cleared first so that exactly three countries are in use, whatever the loaded
    // battle holds. The tests rely on this cycle of 0, 2, 5.
    for (CountryRecord& country : database.countries) country.side = 0;
    database.countries[0].side = 1;
    database.countries[2].side = 2;
    database.countries[5].side = 1;
    database.sideRules.countryNames[0] = "Reich";
    database.sideRules.countryNames[2] = "Soviet";
    database.sideRules.countryNames[5] = "Romania";
  }
  void TearDown() override {
    EditorPageTest::TearDown();
    resetStrongPointsState();
  }

  void openPage() {
    openStrongPointsPage(kStrongPointsScreen);
    ASSERT_NE(findScreenControl(64), nullptr) << "the page did not open";
  }

  static std::vector<StrongPointRecord>& strongPoints() { return gameDatabase().strongPoints; }
  static StrongPointsState& state() { return strongPointsState(); }

  static const ControlRecord* fieldBoundTo(const void* value) {
    // Walks the control table up to its end marker, so a page must be open. Addresses are
    // compared, which finds the field that edits this very value; null means there is none.
    for (const ControlRecord* control = screenState().table; control->kind != kControlTableEnd; ++control) {
      if (control->value == value) return control;
    }
    return nullptr;
  }
};

// Current, next and previous are positions in the whole database list, not within the country.
// Country 0 owns records 1 and 2, so it starts at 1, and previous is -1 because record 0 belongs
// to country 2.
TEST_F(StrongPointsPageTest, OpensOnTheFirstCountryInUseAndItsFirstStrongPoint) {
  strongPoints() = {strongPoint(2, 4, 4), strongPoint(0, 5, 5), strongPoint(0, 6, 6)};
  openPage();
  EXPECT_EQ(state().country, 0);
  EXPECT_EQ(state().current, 1);
  EXPECT_EQ(state().next, 2);
  EXPECT_EQ(state().previous, -1);
  EXPECT_EQ(state().countriesInUse, 3);
  EXPECT_EQ(state().listPage.listedCount, 2);
}

// A strong point that arrives on a later turn has no location yet. Setting turn 5 changes only the
// edit copy; command 39 then zeroes the stored hex, fills in the side from the country and takes
// the point off the map, where 0xFFFF marks a hex without one.
TEST_F(StrongPointsPageTest, PlaceOnTurnClearsTheLocationAtTheNextCommit) {
  strongPoints() = {strongPoint(0, 5, 5)};
  openPage();
  state().editCopy.placeOnTurn = 5;
  EXPECT_EQ(handleStrongPointsCommand(39, 0), 2);
  EXPECT_EQ(strongPoints()[0].column, 0);
  EXPECT_EQ(strongPoints()[0].row, 0);
  EXPECT_EQ(strongPoints()[0].side, 1);
  EXPECT_EQ(strongPointListText(strongPoints()[0]), "Reich Turn 5");
  EXPECT_EQ(gameDatabase().hexMap[5][5].words[kStrongPointWord], 0xFFFF);
}

TEST_F(StrongPointsPageTest, ListTextsTellWhereAStrongPointStands) {
  struct Case {
    uint8_t column;
    uint8_t row;
    uint8_t placeOnTurn;
    int16_t ownPictures;
    std::string text;
  };
  // A turn wins over the location, so (7, 8) with turn 12 shows the turn. Next, a zero column
  // means not placed. The map window counts only when ownPictures is 0: column 30 lies beyond the
  // right edge at 20 and reads Off Map, while (200, 200) with ownPictures 1 is printed as it is.
  const std::vector<Case> cases{{7, 8, 0, 1, "SP at (7, 8)"},         {0, 8, 0, 1, "SP not placed"},
                                {200, 200, 0, 1, "SP at (200, 200)"}, {30, 8, 0, 0, "Off Map"},
                                {7, 8, 0, 0, "SP at (7, 8)"},         {7, 8, 12, 0, "Reich Turn 12"}};
  ScenarioInfo& scenario = activeScenario();
  scenario.areaLeft = 2;
  scenario.areaTop = 2;
  scenario.areaRight = 20;
  scenario.areaBottom = 20;
  for (const Case& test : cases) {
    scenario.ownPictures = test.ownPictures;
    StrongPointRecord record = strongPoint(0, test.column, test.row);
    record.placeOnTurn = test.placeOnTurn;
    EXPECT_EQ(strongPointListText(record), test.text);
  }
}

TEST_F(StrongPointsPageTest, ANewStrongPointTakesTheCountryAndGoesAfterTheCurrentOne) {
  strongPoints() = {strongPoint(2, 4, 4), strongPoint(2, 6, 6)};
  openPage();
  // The page opens on country 0, which has no strong point here, so one step is needed to reach
  // country 2 and its first record.
  handleStrongPointsCommand(64, 0);
  ASSERT_EQ(state().country, 2);
  ASSERT_EQ(state().current, 0);
  handleStrongPointsCommand(38, 0);
  ASSERT_EQ(strongPoints().size(), 3U);
  EXPECT_EQ(state().current, 1);
  EXPECT_EQ(strongPoints()[1].country, 2);
  EXPECT_EQ(strongPoints()[1].side, 2);
  EXPECT_EQ(strongPoints()[1].reserved5, 0);
  // The new record goes in at position 1 and pushes the point at (6, 6) from 1 to 2. The index
  // stored in that hex has to follow, or the map would lead to the wrong record.
  EXPECT_EQ(gameDatabase().hexMap[6][6].words[kStrongPointWord], 2);
}

TEST_F(StrongPointsPageTest, NextCountryCyclesTheCountriesInUse) {
  strongPoints() = {strongPoint(5, 4, 4)};
  openPage();
  std::vector<int16_t> countries;
  for (int press = 0; press < 4; ++press) {
    handleStrongPointsCommand(64, 0);
    countries.push_back(state().country);
  }
  // The cycle wraps around, skips countries without a side, and still stops at 0 and 2, which own
  // no strong point. The fifth press comes to country 5, whose only point is record 0.
  EXPECT_EQ(countries, (std::vector<int16_t>{2, 5, 0, 2}));
  EXPECT_EQ(topBarTitle(), "Edit Soviet");
  handleStrongPointsCommand(64, 0);
  EXPECT_EQ(state().current, 0);
}

TEST_F(StrongPointsPageTest, TheCombatTableListsOfferTheSidesTablesByNumber) {
  std::vector<CrtRecord>& tables = gameDatabase().crts;
  tables.assign(4, CrtRecord{});
  // The number beside each name is the side that may use the table, with 0 for both. A popup value
  // is the table's index plus 1, and 0 stands for no table. For the Allies, value 2 is left out
  // but the later values do not close up: Allied stays 3 and Town 4, so stored numbers keep their
  // meaning.
  const std::vector<std::pair<const char*, uint8_t>> named{{"Open", 0}, {"Axis Only", 1}, {"Allied", 2}, {"Town", 0}};
  for (size_t table = 0; table < tables.size(); ++table) {
    tables[table].name = named[table].first;
    tables[table].reserved1 = named[table].second;
  }
  strongPoints() = {strongPoint(2, 4, 4)};
  openPage();
  handleStrongPointsCommand(64, 0);
  ASSERT_EQ(state().country, 2);
  const ControlRecord* good = fieldBoundTo(&state().editCopy.combatCrt);
  ASSERT_NE(good, nullptr);
  EXPECT_STREQ(getPopupItemText(good->items, 0), "No CRT defined");
  EXPECT_STREQ(getPopupItemText(good->items, 1), "Open");
  EXPECT_STREQ(getPopupItemText(good->items, 3), "Allied");
  EXPECT_STREQ(getPopupItemText(good->items, 4), "Town");
  EXPECT_STRNE(getPopupItemText(good->items, 2), "Axis Only");
  // Both combat table fields point to the same item list, so a change to that list shows in both.
  EXPECT_EQ(good->items, fieldBoundTo(&state().editCopy.combatCrt2)->items);
}

TEST_F(StrongPointsPageTest, AMapPressOnAnotherCountrysStrongPointSwitchesToItDroppingEdits) {
  strongPoints() = {strongPoint(0, 5, 5), strongPoint(2, 7, 7)};
  // The records were stored directly, so the hexes must be told which strong point stands on them
  // before a press can find one.
  recomputeHexStrongPointIndex(false);
  openPage();
  ASSERT_EQ(state().current, 0);
  state().editCopy.victoryPoints = 50;
  setPointerHex(7, 7);
  EXPECT_EQ(state().country, 2);
  EXPECT_EQ(state().current, 1);
  // The 50 typed for the first point is lost on the switch: a map press does not commit, unlike
  // the commands. The later press on the empty hex (9, 9) changes nothing.
  EXPECT_EQ(strongPoints()[0].victoryPoints, 0);
  setPointerHex(9, 9);
  EXPECT_EQ(state().current, 1);
}

// The paste button answers 1 until something has been copied and 0 from then on. Pasting takes
// over values such as the 12 victory points, but country and side stay those of the country being
// edited; otherwise the point would drop out of the list on show.
TEST_F(StrongPointsPageTest, PasteGivesTheCurrentCountryAndIsOfferedOnlyAfterACopy) {
  StrongPointRecord copied = strongPoint(0, 5, 5);
  copied.victoryPoints = 12;
  strongPoints() = {copied, strongPoint(2, 7, 7)};
  openPage();
  handleStrongPointsCommand(77, 0);
  EXPECT_EQ(queryStrongPointsControlState(40), 1);
  handleStrongPointsCommand(39, 0);
  EXPECT_EQ(queryStrongPointsControlState(40), 0);
  handleStrongPointsCommand(64, 0);
  ASSERT_EQ(state().current, 1);
  handleStrongPointsCommand(40, 0);
  EXPECT_EQ(strongPoints()[1].victoryPoints, 12);
  EXPECT_EQ(strongPoints()[1].country, 2);
  EXPECT_EQ(strongPoints()[1].side, 2);
}

// Each country remembers its last current point, as the return to record 2 after a full round of
// three steps shows. Removing a record shifts the positions behind it, so remembered ones can no
// longer be relied on. After record 3 is deleted, country 0 is back at its first point, 0, and
// country 2 starts at 1 instead of 2.
TEST_F(StrongPointsPageTest, DeleteResetsEveryCountrysRememberedStrongPoint) {
  strongPoints() = {strongPoint(0, 4, 4), strongPoint(2, 5, 5), strongPoint(2, 6, 6), strongPoint(0, 7, 7)};
  openPage();
  handleStrongPointsCommand(64, 0);
  handleStrongPointsCommand(36, 0);
  ASSERT_EQ(state().current, 2);
  handleStrongPointsCommand(64, 0);
  handleStrongPointsCommand(64, 0);
  handleStrongPointsCommand(64, 0);
  ASSERT_EQ(state().current, 2);
  handleStrongPointsCommand(36, 0);
  EXPECT_EQ(state().current, 2);  // no further Allied strong point
  handleStrongPointsCommand(64, 0);
  handleStrongPointsCommand(64, 0);
  handleStrongPointsCommand(36, 0);
  ASSERT_EQ(state().current, 3);
  handleStrongPointsCommand(41, 0);
  ASSERT_EQ(strongPoints().size(), 3U);
  EXPECT_EQ(state().current, 0);
  handleStrongPointsCommand(64, 0);
  EXPECT_EQ(state().country, 2);
  EXPECT_EQ(state().current, 1);
}

TEST_F(StrongPointsPageTest, PagingAnswersZeroAtTheListsEnds) {
  // Three points fit on one page of the list, so there is nothing to scroll to in either
  // direction; both commands answer 0.
  strongPoints().assign(3, strongPoint(0, 0, 0));
  openPage();
  EXPECT_EQ(handleStrongPointsCommand(76, 0), 0);
  EXPECT_EQ(handleStrongPointsCommand(78, 0), 0);
  EXPECT_EQ(queryStrongPointsControlState(78), 1);
  EXPECT_EQ(queryStrongPointsControlState(70), 1);
}

TEST_F(StrongPointsPageTest, ThePickersReturnTheHexIntoTheEditedStrongPoint) {
  strongPoints() = {strongPoint(0, 5, 5)};
  openPage();
  handleStrongPointsCommand(77, 0);
  EXPECT_EQ(handleStrongPointsCommand(66, 0), 9);
  EXPECT_EQ(screen_.requestedScreens.back(), 10);
  MapLocationRequest& request = mapLocationRequest();
  // The request points into the edit copy, so the two writes below act as the picker's answer.
  // This check has to come before them. The copy must also outlive the closed screen, because the
  // pick is stored when the page opens again.
  ASSERT_EQ(request.xByte, &state().editCopy.releaseColumn);
  EXPECT_EQ(request.returnScreen, kStrongPointsScreen);
  *request.xByte = 9;
  *request.yByte = 11;
  closeScreen();
  openPage();
  EXPECT_EQ(strongPoints()[0].releaseColumn, 9);
  EXPECT_EQ(strongPoints()[0].releaseRow, 11);
  // No unit was placed on the picked hex by this test, and -1 records that none was found there.
  // The field mode chosen by command 77 survives the trip to the picker.
  EXPECT_EQ(strongPoints()[0].garrisonUnit, -1);
  EXPECT_EQ(state().fieldMode, 1);
}

TEST_F(StrongPointsPageTest, TheReleaseUnitIsTheUnitHeldOnTheReleaseHex) {
  std::vector<UnitRecord>& units = gameDatabase().units;
  ASSERT_GE(units.size(), 2U);
  units[1].column = 9;
  units[1].row = 11;
  units[1].arrivalStatus = 1;
  units[1].unitType = kUnitTypeCombat;
  units[1].name = "Pionier Btl";
  strongPoints() = {strongPoint(0, 5, 5)};
  openPage();
  handleStrongPointsCommand(77, 0);
  handleStrongPointsCommand(66, 0);
  // Asking for the picker already highlights the hex of a unit that can be chosen, before any pick
  // is made.
  EXPECT_EQ(hexField(gameDatabase().hexMap[9][11], kSelectedHighlight), 1);
  *mapLocationRequest().xByte = 9;
  *mapLocationRequest().yByte = 11;
  closeScreen();
  openPage();
  EXPECT_STREQ(state().releaseUnitText.data(), "Pionier Btl");
  // On return the unit is looked up by the picked hex and kept as its index in the unit list, here
  // 1. The next commit carries it into the record.
  EXPECT_EQ(state().editCopy.garrisonUnit, 1);
  handleStrongPointsCommand(39, 0);
  EXPECT_EQ(strongPoints()[0].garrisonUnit, 1);
}

TEST_F(StrongPointsPageTest, StrongPointsOffTheMapOrItsWindowListWithTheBlankLook) {
  ScenarioInfo& scenario = activeScenario();
  scenario.ownPictures = 0;
  scenario.areaLeft = 2;
  scenario.areaTop = 2;
  scenario.areaRight = 20;
  scenario.areaBottom = 20;
  // The first two points lie outside the window of 2 to 20, and the third is not placed at all.
  // The third cell serves as the pattern the other two must match.
  strongPoints() = {strongPoint(0, 200, 200), strongPoint(0, 30, 8), strongPoint(0, 0, 0)};
  openPage();
  GraphicsSystem& graphics = view_.graphics();
  const ListSlotCell blank = listSlotCell(2);
  for (int16_t slot = 0; slot < 2; ++slot) {
    const ListSlotCell cell = listSlotCell(slot);
    for (int32_t y = 0; y < 32; ++y) {
      for (int32_t x = 0; x < 38; ++x) {
        // Compares 38 by 32 pixels, beginning one pixel inside each cell's corner. The assertion
        // ends the test at the first difference, which avoids a message for each of the 1216
        // pixels.
        ASSERT_EQ(surfacePixel(graphics, 13, cell.x + 1 + x, cell.y + 1 + y),
                  surfacePixel(graphics, 13, blank.x + 1 + x, blank.y + 1 + y))
            << slot;
      }
    }
  }
}

// Opening the page and committing without an edit must not shorten the name or limit the numbers
// to what the fields accept, so a scenario with unusual values is not altered just by being looked
// at.
TEST_F(StrongPointsPageTest, StoredValuesBeyondTheirFieldsAreKeptUntilEdited) {
  StrongPointRecord record = strongPoint(0, 5, 5);
  record.name = std::string(60, 'n');
  record.combatCrt = 90;
  record.victoryPoints = 250;
  strongPoints() = {record};
  openPage();
  handleStrongPointsCommand(39, 0);
  EXPECT_EQ(strongPoints()[0].name, std::string(60, 'n'));
  EXPECT_EQ(strongPoints()[0].combatCrt, 90);
  EXPECT_EQ(strongPoints()[0].victoryPoints, 250);
}

}  // namespace
}  // namespace vostrel::test
