/*
 * Runs the units page through its entry points: opening it, pressing its buttons, leaving for the
 * pickers and coming back. openUnitsPage comes first, handleUnitsCommand then acts on a button,
 * and control queries or pollControlStates let the page catch up before the results are read. The
 * page works on an edit copy of the current unit beside the record in the database, and the picker
 * test is about keeping the two in step. The last test repeats a grid press in the larger layout,
 * where the grid is shifted.
 */
#include "editor/forces/units/units_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/location_picker/map_location_picker.h"
#include "editor/forces/units/units_page_fixture.h"
#include "editor/forces/units/grid/units_grid.h"
#include "editor/forces/units/units_selection.h"
#include "editor/forces/unit_symbols/unit_symbol_picker.h"
#include "game/panels/redraw_requests.h"
#include "gfx/system/display_layout.h"
#include "support/files/temp_folder.h"
#include "support/graphics/recorded_texts.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "ui/control_table/control_record.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"

namespace vostrel::test {
namespace {

using UnitsPageOpeningTest = UnitsPageTest;

TEST_F(UnitsPageOpeningTest, AFreshOpeningShowsTheFirstCountryInUseOnTheMap) {
  openUnitsPage(kUnitsScreen);
  ASSERT_EQ(screenState().table, unitsPageControls());
  const int16_t country = countryInUse();
  EXPECT_EQ(state().country, country);
  EXPECT_EQ(topBarTitle(), "Edit " + battleInfo().countryNames[static_cast<size_t>(country)]);
  ASSERT_GE(state().currentUnit, 0);
  EXPECT_EQ(units()[static_cast<size_t>(state().currentUnit)].country, country);
  EXPECT_EQ(queryUnitsControlState(kEveryPageId), kControlStateHidden);
  EXPECT_EQ(queryUnitsControlState(kUnitsNewButton), kControlStateHidden);

  // The editing controls stay hidden until this button is pressed. The editor starts in the
  // general view, where -94 is shown; -99 belongs to the combat view, and the two swap when the
  // view changes.
  EXPECT_EQ(handleUnitsCommand(kUnitsEditorButton, 0), 2);
  EXPECT_EQ(queryUnitsControlState(kEveryPageId), kControlStateNormal);
  EXPECT_EQ(queryUnitsControlState(-94), kControlStateNormal);
  EXPECT_EQ(queryUnitsControlState(-99), kControlStateHidden);
  EXPECT_EQ(queryUnitsControlState(kUnitsEditAllButton), kControlStateDisabled);
  EXPECT_EQ(handleUnitsCommand(kUnitsEditCombatButton, 0), 2);
  EXPECT_EQ(queryUnitsControlState(-99), kControlStateNormal);
  EXPECT_EQ(queryUnitsControlState(-94), kControlStateHidden);
}

// The fields of the view in the editor show the unit stepped to, not the
// one before.
TEST_F(UnitsPageOpeningTest, SteppingToTheNextUnitRedrawsTheFieldsInView) {
  openUnitsPage(kUnitsScreen);
  ASSERT_EQ(handleUnitsCommand(kUnitsEditorButton, 0), 2);
  ASSERT_EQ(state().view, kUnitsViewGeneral);
  pollControlStates();
  // Taken as a copy, because the buffer behind nameField is refilled when the page steps to the
  // next unit.
  const std::string before = state().nameField.data();

  // Recording starts after the first poll, so what the opening drew cannot satisfy the check
  // below.
  const RecordedTexts drawn;
  ASSERT_EQ(handleUnitsCommand(kUnitsNextUnitButton, 0), 2);
  pollControlStates();

  const std::string name = state().nameField.data();
  ASSERT_NE(name, before) << "the demo battle's first two units of a country have other names";
  const ControlRecord* field = nullptr;
  forEachControl(unitsPageControls(), [&](const ControlRecord& control) {
    // Compares addresses, not letters: the field wanted is the one whose caption points at the
    // name buffer.
    if (control.caption == state().nameField.data()) field = &control;
  });
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(drawn.drewWithin(name, field->x, field->y, field->w, field->h))
      << ::testing::PrintToString(drawn.names());
}

TEST_F(UnitsPageOpeningTest, ThePickersLeaveWhatTheyPickedInTheUnit) {
  openUnitsPage(kUnitsScreen);
  const int16_t unit = state().currentUnit;
  ASSERT_GE(unit, 0);

  const std::string title = topBarTitle();
  EXPECT_EQ(handleUnitsCommand(kUnitsCountersButton, 0), 9);
  openUnitSymbolPickerPage(kUnitSymbolPickerScreen);
  units()[static_cast<size_t>(unit)].counterSymbol = 23;  // what the symbol picker stores
  requestPanelRedraw(6, 0);
  // The symbol was stored in the unit itself, so reopening has to refresh the edit copy from it;
  // an old copy written back would undo the choice. The redraw requested above must still be
  // pending too.
  openUnitsPage(kUnitsScreen);
  EXPECT_EQ(units()[static_cast<size_t>(unit)].counterSymbol, 23);
  EXPECT_EQ(state().editCopy.counterSymbol, 23);
  EXPECT_EQ(topBarTitle(), title) << "the picker's title goes with it";
  EXPECT_NE(pendingRedrawRequest(6), 0);

  EXPECT_EQ(handleUnitsCommand(kUnitsMapLocationButton, 0), 9);
  // Here the direction is reversed: the picker writes through these pointers into the edit copy,
  // and reopening the page carries 3 and 4 over to the unit.
  ASSERT_EQ(mapLocationRequest().xByte, &state().editCopy.column);
  EXPECT_EQ(mapLocationRequest().returnScreen, kUnitsScreen);
  *mapLocationRequest().xByte = 3;
  *mapLocationRequest().yByte = 4;
  openUnitsPage(kUnitsScreen);
  EXPECT_EQ(units()[static_cast<size_t>(unit)].column, 3);
  EXPECT_EQ(units()[static_cast<size_t>(unit)].row, 4);
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{34, kMapLocationPickerScreen}));
}

TEST_F(UnitsPageOpeningTest, AUnitPressedOnTheMapBecomesCurrentWithItsCountry) {
  openUnitsPage(kUnitsScreen);
  const std::string title = topBarTitle();
  int16_t picked = -1;
  for (size_t index = 0; index < units().size() && picked == -1; ++index) {
    const UnitRecord& unit = units()[index];
    const HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row);
    // The map gives the unit on top of a hex, so one lying lower in the stack could not be the
    // expected result.
    if (unit.country != state().country && cell != nullptr && topUnit(*cell) == static_cast<int16_t>(index)) {
      picked = static_cast<int16_t>(index);
    }
  }
  ASSERT_NE(picked, -1) << "the demo battle has a unit of another country on top of its hex";
  const UnitRecord& unit = units()[static_cast<size_t>(picked)];
  setPointerHex(unit.column, unit.row);
  // The page learns of the new pointer hex through this query, which has no state to report for a
  // control.
  EXPECT_EQ(queryUnitsControlState(kPointerHexChangedId), kNoStateWish);
  EXPECT_EQ(state().currentUnit, picked);
  EXPECT_EQ(state().country, unit.country);
  EXPECT_EQ(topBarTitle(), title);
}

TEST_F(UnitsPageOpeningTest, MakeTextFileWritesTheUnitsReport) {
  TempFolder folder;
  folders().scenarioFolder = folder.path().string();
  openUnitsPage(kUnitsScreen);
  EXPECT_EQ(queryUnitsControlState(kUnitsTextFileButton), kControlStateNormal);
  EXPECT_EQ(handleUnitsCommand(kUnitsTextFileButton, 0), 2);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "newunits.txt"));
}

// Opens the page, shows every unit of every view in turn and leaves.
void visitEveryUnit() {
  openUnitsPage(kUnitsScreen);
  handleUnitsCommand(kUnitsEditorButton, 0);
  for (const int16_t button : {68, 69, 71, 72, 67}) {
    handleUnitsCommand(button, 0);
    for (size_t index = 0; index < gameDatabase().units.size(); ++index) {
      selectUnitsPageUnit(static_cast<int16_t>(index), false);
      queryUnitsControlState(kUnitsNewButton);
      handleUnitsCommand(96, 0);
    }
  }
  handleUnitsCommand(kUnitsGoBackButton, 0);
}

TEST_F(UnitsPageOpeningTest, ASecondVisitWithoutEditsChangesNoUnit) {
  visitEveryUnit();
  // The snapshot follows the first visit, so whatever that visit changes is accepted; only the
  // second one has to leave units and formations equal.
  const std::vector<UnitRecord> first = units();
  const std::vector<FormationRecord> formations = gameDatabase().formations;
  visitEveryUnit();
  EXPECT_EQ(units(), first);
  EXPECT_EQ(gameDatabase().formations, formations);
}

// In the 1280 x 1024 layout the grid stands 250 pixels further right.
class UnitsPageLargeLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs without a
    // view.
    ASSERT_TRUE(view_.ready()) << view_.failure();
    resetEditorPages();
    resetUnitsPages();
  }
  void TearDown() override {
    resetUnitsPages();
    resetEditorPages();
  }

  DemoView view_{kDisplayLayout1280x1024};
  RecordingScreen screen_;
};

TEST_F(UnitsPageLargeLayoutTest, APressOnTheMovedGridPicksItsUnit) {
  openUnitsPage(kUnitsScreen);
  ASSERT_EQ(screenState().table, unitsPageControls());
  EXPECT_EQ(unitsGridShift(), 250);
  // The expected unit is read from the filled grid; the two checks below make sure the cell is
  // neither empty nor blanked for another class.
  const int16_t unit = unitsPageState().grid[1][0];
  ASSERT_GE(unit, 0);
  ASSERT_NE(unit, kUnitsGridOtherClass);
  InputEvent press;
  // Taking off the shift of 250 leaves 861, which is 39 pixels into the grid and so in column 1; 5
  // pixels down is row 0.
  press.x = 250 + 822 + 34 + 5;
  press.y = 214 + 5;
  EXPECT_EQ(pressUnitsGrid(press), unit);
}

}  // namespace
}  // namespace vostrel::test
