/*
 * Checks the grid that lists a country's units on the units page: how it is filled and paged, what
 * a press picks, and how units are inserted, deleted and pasted. Each test first rebuilds the unit
 * list through keepUnitsOfOneCountry, which also sets the general view, so another view has to be
 * chosen after it. The tests then call the grid and list functions directly, without opening the
 * page, and read the results from the shared page state.
 */
#include <gtest/gtest.h>

#include "editor/scenario_variants.h"
#include "editor/forces/units/grid/unit_list_operations.h"
#include "editor/forces/units/grid/units_grid.h"
#include "editor/forces/units/units_page.h"
#include "editor/forces/units/units_page_fixture.h"
#include "editor/forces/units/units_selection.h"
#include "ui/screen/screen_pages.h"

namespace vostrel::test {
namespace {

using UnitsGridTest = UnitsPageTest;

int gridUnits() {
  int count = 0;
  for (const auto& column : unitsPageState().grid) {
    for (const int16_t cell : column) count += cell != -1 ? 1 : 0;
  }
  return count;
}

TEST_F(UnitsGridTest, SeventyThreeUnitsFillAPageOf72AndOneOfOne) {
  keepUnitsOfOneCountry(73);
  state().gridPage = 0;
  fillUnitsGrid();
  EXPECT_EQ(gridUnits(), 72);
  EXPECT_EQ(queryUnitsControlState(78), kControlStateNormal);
  EXPECT_EQ(queryUnitsControlState(76), kControlStateDisabled);
  // The grid is indexed column first, so column 0 of row 11 holds 11 * 6 + 0 = 66; twelve such
  // rows make the 72 of a full page.
  EXPECT_EQ(state().grid[0][11], 66);  // row by row, 6 to a row

  pageUnitsGrid(78);
  EXPECT_EQ(state().gridPage, 1);
  EXPECT_EQ(gridUnits(), 1);
  EXPECT_EQ(state().grid[0][0], 72);
  EXPECT_EQ(queryUnitsControlState(78), kControlStateDisabled);
  EXPECT_EQ(queryUnitsControlState(76), kControlStateNormal);
}

TEST_F(UnitsGridTest, AViewShowsTheOtherClassesAsBlankCellsThatPickNothing) {
  keepUnitsOfOneCountry(4);
  units()[1].unitType = kUnitTypeSupport;
  for (const size_t index : {0u, 2u, 3u}) units()[index].unitType = kUnitTypeCombat;
  state().view = kUnitsViewCombat;
  selectUnitsPageUnit(0, false);
  fillUnitsGrid();
  // Unit 1 keeps its place as a marked cell instead of closing the gap, so unit 2 still stands in
  // the third column.
  EXPECT_EQ(state().grid[1][0], kUnitsGridOtherClass);
  EXPECT_EQ(state().grid[2][0], 2);

  InputEvent press;
  // Cells are 34 wide from 822 on, so 39 pixels in is column 1, the blank cell; the answer stays
  // 0, the unit selected before.
  press.x = 822 + 34 + 5;
  press.y = 214 + 5;
  EXPECT_EQ(pressUnitsGrid(press), 0);
  press.x = 822 + 2 * 34 + 32;  // the gap right of the third cell belongs to it
  EXPECT_EQ(pressUnitsGrid(press), 2);
}

TEST_F(UnitsGridTest, ANewUnitLandsAfterTheCurrentOneAndBecomesCurrent) {
  keepUnitsOfOneCountry(10);
  selectUnitsPageUnit(5, false);
  insertNewUnit();
  ASSERT_EQ(units().size(), 11u);
  EXPECT_EQ(state().currentUnit, 6);
  EXPECT_EQ(units()[6].name, "New Unit");
  EXPECT_EQ(units()[6].country, state().country);
  EXPECT_TRUE(
      std::all_of(units().begin(), units().end(), [](const UnitRecord& unit) { return unit.newUnitMark == 0; }));

  // With no current unit the new one goes to the end: eleven units are there already, so it gets
  // index 11.
  selectUnitsPageUnit(-1, false);
  insertNewUnit();
  EXPECT_EQ(state().currentUnit, 11);
}

TEST_F(UnitsGridTest, DeletingTheLastUnitSelectsThePreviousInView) {
  keepUnitsOfOneCountry(3);
  selectUnitsPageUnit(2, false);
  deleteUnitsPageUnit();
  EXPECT_EQ(units().size(), 2u);
  EXPECT_EQ(state().currentUnit, 1);
}

TEST_F(UnitsGridTest, ATemplateStoredInOneViewIsPastedThereOnlyAndNeverUnderAVariant) {
  keepUnitsOfOneCountry(3);
  setModalMode(1);
  state().view = kUnitsViewCombat;
  selectUnitsPageUnit(0, false);
  EXPECT_EQ(queryUnitsControlState(40), kControlStateDisabled);
  storeUnitsTemplate();
  EXPECT_EQ(queryUnitsControlState(40), kControlStateNormal);
  EXPECT_EQ(queryUnitsControlState(42), kControlStateNormal);
  state().view = kUnitsViewArtillery;
  EXPECT_EQ(queryUnitsControlState(40), kControlStateDisabled);
  EXPECT_EQ(queryUnitsControlState(42), kControlStateDisabled);

  // Back in the view the template was stored in, the variant is the one thing left that can
  // disable the controls.
  state().view = kUnitsViewCombat;
  switchVariant(1);
  EXPECT_EQ(queryUnitsControlState(39), kControlStateDisabled);
  EXPECT_EQ(queryUnitsControlState(40), kControlStateDisabled);
  EXPECT_EQ(queryUnitsControlState(42), kControlStateDisabled);
}

TEST_F(UnitsGridTest, TheGeneralFieldsPasteKeepsTheUnitsIdAndClass) {
  keepUnitsOfOneCountry(2);
  units()[0].name = "Template";
  units()[0].column = 5;
  units()[0].formationKey = 0;
  state().view = kUnitsViewGeneral;
  selectUnitsPageUnit(0, false);
  storeUnitsTemplate();
  // Changed after the template was stored, so a paste that copied the id would show up as unit 0's
  // id, 1.
  units()[1].uniqueId = 77;
  selectUnitsPageUnit(1, false);
  const uint8_t type = units()[1].unitType;
  pasteViewTemplate();
  EXPECT_EQ(units()[1].name, "Template");
  EXPECT_EQ(units()[1].column, 5);
  EXPECT_EQ(units()[1].uniqueId, 77);
  EXPECT_EQ(units()[1].unitType, type);
}

TEST_F(UnitsGridTest, AFullListOrNoCountryDisablesNew) {
  // 32767 is the largest int16_t, the type of the page's unit indices.
  keepUnitsOfOneCountry(32767);
  setModalMode(1);
  EXPECT_EQ(queryUnitsControlState(38), kControlStateDisabled);
  units().pop_back();
  EXPECT_EQ(queryUnitsControlState(38), kControlStateNormal);
  state().country = -1;
  EXPECT_EQ(queryUnitsControlState(38), kControlStateDisabled);
}

}  // namespace
}  // namespace vostrel::test
