#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel::test {
namespace info_popup_tabs_test {
namespace {

class InfoPopupTabsTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    state_.currentTab = 5;
  }
  void TearDown() override { resetGameGlobals(); }

  // The eight turn tabs of a turn pop-up, as its pages add them.
  void addTurnTabs() {
    state_.kind = 3;
    for (int tab = 5; tab <= 12; ++tab) addInfoPopupTab(state_, page_, tab, 8, static_cast<int16_t>(tab - 4));
  }

  // The frame drawn at the tab's place: the icon sheet's row, -1 for none.
  int32_t frameRowAt(int32_t x, int32_t y) const {
    for (const InfoItem* cell : infoItemsOfKind(page_, InfoItemKind::cell)) {
      if (cell->x == x && cell->y == y && cell->a == 17 && cell->b == 490 && cell->width == 44 && cell->height == 38) {
        return cell->c;
      }
    }
    return -1;
  }

  InfoPopupState state_;
  InfoPage page_;
};

TEST_F(InfoPopupTabsTest, TurnTabsNameTheirTurnInTheCurrentTabsColourOrGrey) {
  gameState().turn = 4;
  gameState().lastTurn = 20;
  addTurnTabs();
  EXPECT_EQ(frameRowAt(9, 250), 0);
  EXPECT_EQ(frameRowAt(55, 250), 39);
  EXPECT_EQ(frameRowAt(331, 250), 39);
  const InfoItem* word = findInfoText(page_, "Turn");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->x, 31);
  EXPECT_EQ(word->y, 257);
  EXPECT_EQ(word->align, InfoAlign::centre);
  EXPECT_EQ(word->colour, (InfoRgb{192, 192, 0}));
  const InfoItem* current = findInfoText(page_, "4");
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->x, 31);
  EXPECT_EQ(current->y, 273);
  EXPECT_EQ(current->colour, (InfoRgb{192, 192, 0}));
  EXPECT_TRUE(current->shadow);
  const InfoItem* last = findInfoText(page_, "11");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->x, 353);
  EXPECT_EQ(last->colour, (InfoRgb{128, 128, 128}));
  EXPECT_EQ(state_.tabs[12].kind, 8);
  EXPECT_EQ(state_.tabs[12].value, 8);
}

TEST_F(InfoPopupTabsTest, TurnTabsPastTheLastTurnAreMissingAndInactive) {
  gameState().turn = 9;
  gameState().lastTurn = 10;
  state_.tabs[8] = {8, 4};  // left from an earlier page
  addTurnTabs();
  EXPECT_EQ(frameRowAt(9, 250), 0);
  EXPECT_EQ(frameRowAt(55, 250), 39);
  for (int tab = 7; tab <= 12; ++tab) {
    EXPECT_EQ(frameRowAt(infoTabX(tab), 250), -1) << tab;
    EXPECT_EQ(state_.tabs[static_cast<size_t>(tab)].kind, 0) << tab;
  }
  EXPECT_NE(findInfoText(page_, "10"), nullptr);
  EXPECT_EQ(findInfoText(page_, "11"), nullptr);
  // The left column's tabs belong to the shown turn, whichever it is.
  gameState().turn = 10;
  addInfoPopupTab(state_, page_, 0, 9, 2);
  EXPECT_EQ(frameRowAt(9, 46), 39);
  EXPECT_EQ(state_.tabs[0].kind, 9);
}

// Random weather keeps the turns after the next from the player: their tabs
// are greyed, and still turn to their page.
TEST_F(InfoPopupTabsTest, WithRandomWeatherTheTurnsAfterTheNextAreGreyedButActive) {
  gameState().turn = 3;
  gameState().lastTurn = 20;
  gameState().sideOptions[kGameWideOptions][kOptionRandomWeather] = 1;
  state_.currentTab = 9;
  addTurnTabs();
  EXPECT_EQ(frameRowAt(9, 250), 39);
  EXPECT_EQ(frameRowAt(55, 250), 39);
  for (int tab = 7; tab <= 12; ++tab) {
    EXPECT_EQ(frameRowAt(infoTabX(tab), 250), 78) << tab;
    EXPECT_EQ(state_.tabs[static_cast<size_t>(tab)].kind, 8) << tab;
  }
}

// A hex's tabs are no turns: neither the last turn nor random weather
// touches them.
TEST_F(InfoPopupTabsTest, AHexPopupsTabsHaveNoTurn) {
  gameState().turn = 10;
  gameState().lastTurn = 10;
  gameState().sideOptions[kGameWideOptions][kOptionRandomWeather] = 1;
  state_.kind = 1;
  addInfoPopupTab(state_, page_, 5, 1, 0);
  addInfoPopupTab(state_, page_, 12, 6, 3);
  addInfoPopupTab(state_, page_, 0, 6, 4);
  EXPECT_EQ(frameRowAt(9, 250), 0);
  EXPECT_EQ(frameRowAt(331, 250), 39);
  EXPECT_EQ(frameRowAt(9, 46), 39);
  EXPECT_EQ(state_.tabs[12].kind, 6);
  EXPECT_EQ(state_.tabs[12].value, 3);
  EXPECT_EQ(state_.tabs[0].value, 4);
  EXPECT_EQ(findInfoText(page_, "Turn"), nullptr);
}

}  // namespace
}  // namespace info_popup_tabs_test
}  // namespace vostrel::test
