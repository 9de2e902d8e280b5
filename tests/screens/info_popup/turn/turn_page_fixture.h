#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/game_database.h"
#include "screens/info_popup/info_page.h"
#include "screens/info_popup/info_popup_state.h"
#include "screens/info_popup/info_popup_fixture.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {

// A turn pop-up over the small map on game turn 3 of 20, the Axis country 0
// ("Nordmark") current, no unit placed and no turn named.
class TurnPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    openInfoPopupOnSmallMap(kInfoPopupTurn);
    gameDatabase().gameStrings.turnTexts = {};
    InfoPopupState& popup = infoPopupState();
    popup.currentTab = kFirstBottomTab;
    popup.shownTurn = 3;
  }
  void TearDown() override {
    resetInfoPopupState();
    resetGameGlobals();
  }

  static CountryRecord& nordmark() { return gameDatabase().countries[0]; }
  static void useRandomWeather() { gameState().sideOptions[kGameWideOptions][kOptionRandomWeather] = 1; }
  // A unit of country 0 standing at (2, 2), or nowhere when `placed` is off.
  static UnitRecord& addUnit(bool placed = true) {
    UnitRecord unit;
    unit.side = kSideAxis;
    unit.country = 0;
    unit.unitType = kUnitTypeCombat;
    if (placed) {
      unit.column = 2;
      unit.row = 2;
      unit.onMap = 1;
    }
    gameDatabase().units.push_back(unit);
    return gameDatabase().units.back();
  }
};

// A text of the page at its place, aligned there as asked.
inline ::testing::AssertionResult turnPageTextAt(const InfoPage& page, const std::string& text, int32_t x, int32_t y,
                                                 InfoAlign align = InfoAlign::left) {
  return infoTextAt(page, text, x, y, std::nullopt, align);
}

}  // namespace vostrel::test
