/*
 * Checks which symbols the picker's grid offers for a unit's country, how a press is turned into a
 * code and stored in the unit, and which buttons work. setSymbolPickerUnit comes first, since it
 * names the unit that picking reads and changes.
 */
#include "editor/forces/unit_symbols/unit_symbol_picker.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/forces/units/units_page_fixture.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "ui/screen/screen_pages.h"

namespace vostrel::test {
namespace {

using UnitSymbolPickerTest = UnitsPageTest;

TEST_F(UnitSymbolPickerTest, ASheetOfTwentyPicturesOffersTwoBlocksAndTheGapsPickNothing) {
  UnitRecord& unit = units()[0];
  ASSERT_LT(unit.country, kCountryCount);
  gameDatabase().countries[unit.country].counterCellCount = 20;
  unit.counterSymbol = 0;
  setSymbolPickerUnit(0);

  std::vector<int16_t> offered;
  for (int block = 0; block < 3; ++block) {
    for (int cell = 0; cell < 8; ++cell) {
      // Blocks stand 132 pixels apart from x 20 and cells 33 apart from y 36. The code is (block +
      // 1) * 10 + cell + 1, so block 1, cell 2 gives 23; 0 means nothing is offered there.
      const int16_t code = unitSymbolAt(20 + 132 * block + 5, 36 + 33 * cell + 10);
      if (code != 0) offered.push_back(code);
    }
  }
  EXPECT_EQ(offered, (std::vector<int16_t>{11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28}));

  InputEvent press;
  press.x = 20 + 132 + 115;
  // The press at (267, 131) lies 29 pixels down cell 2 and still hits it; 30 to 32 fall in the gap
  // before the next cell.
  press.y = 36 + 33 * 2 + 29;
  EXPECT_TRUE(pickUnitSymbol(press));
  EXPECT_EQ(unit.counterSymbol, 23);
  for (const int gap : {30, 31, 32}) {
    press.y = 36 + 33 * 2 + gap;
    EXPECT_FALSE(pickUnitSymbol(press));
  }
  press.x = 20 + 116;  // between two blocks
  press.y = 40;
  EXPECT_FALSE(pickUnitSymbol(press));
  EXPECT_EQ(unit.counterSymbol, 23);
}

TEST_F(UnitSymbolPickerTest, OpensOverTheMapWithItsTitle) {
  setSymbolPickerUnit(0);
  openUnitSymbolPickerPage(kUnitSymbolPickerScreen);
  EXPECT_NE(screenState().table, nullptr);
  EXPECT_EQ(isModalMode(), 1);
  EXPECT_EQ(topBarTitle(), "Formation Data");
}

TEST_F(UnitSymbolPickerTest, OnlyGoBackIsOffered) {
  for (int16_t id = 64; id <= 78; ++id) {
    EXPECT_EQ(queryUnitSymbolPickerControlState(id), id == 75 ? kControlStateNormal : kControlStateDisabled) << id;
  }
  EXPECT_EQ(handleUnitSymbolPickerCommand(96, 0), 0);
  EXPECT_EQ(handleUnitSymbolPickerCommand(75, 0), 9);
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{12}));
}

}  // namespace
}  // namespace vostrel::test
