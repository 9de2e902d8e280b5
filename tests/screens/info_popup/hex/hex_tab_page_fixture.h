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

// A hex pop-up open at (2, 2) of a small map on game turn 3 of 20, the Axis
// to move; country 0 is "Nordmark" and nothing stands on the map.
class HexTabPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    openInfoPopupOnSmallMap(kInfoPopupHex);
    gameDatabase().sideRules.countryNames[0] = "Nordmark";
    InfoPopupState& popup = infoPopupState();
    popup.anchorColumn = 2;
    popup.anchorRow = 2;
  }
  void TearDown() override {
    resetInfoPopupState();
    resetGameGlobals();
  }

  // A unit of `side` standing at (2, 2).
  static UnitRecord& addUnitAtAnchor(uint8_t side = kSideAxis) {
    UnitRecord unit;
    unit.side = side;
    unit.country = side == kSideAxis ? 0 : 1;
    unit.unitType = kUnitTypeCombat;
    unit.column = 2;
    unit.row = 2;
    unit.onMap = 1;
    gameDatabase().units.push_back(unit);
    return gameDatabase().units.back();
  }
};

}  // namespace vostrel::test
