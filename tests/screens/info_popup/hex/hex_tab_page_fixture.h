#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/game_database.h"
#include "screens/info_popup/info_page.h"
#include "screens/info_popup/info_popup_state.h"
#include "support/small_map_builder.h"

namespace vostrel::test {

// A hex pop-up open at (2, 2) of a small map on game turn 3 of 20, the Axis
// to move; country 0 is "Nordmark" and nothing stands on the map.
class HexTabPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    SmallMapLayout layout;
    layout.columns = 6;
    layout.rows = 6;
    layout.playArea = {0, 6, 0, 6};
    buildSmallMap(layout);
    GameState& game = gameState();
    game.turn = 3;
    game.lastTurn = 20;
    game.sideToMove = kSideAxis;
    gameDatabase().sideRules.countryNames[0] = "Nordmark";
    resetInfoPopupState();
    InfoPopupState& popup = infoPopupState();
    popup.open = 1;
    popup.kind = kInfoPopupHex;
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

// A text of the page at its place, for EXPECT_TRUE.
inline ::testing::AssertionResult hexPageTextAt(const InfoPage& page, const std::string& text, int32_t x, int32_t y) {
  const InfoItem* item = findInfoText(page, text);
  if (item == nullptr) return ::testing::AssertionFailure() << "no text \"" << text << "\"";
  if (item->x != x || item->y != y)
    return ::testing::AssertionFailure() << "\"" << text << "\" at (" << item->x << ", " << item->y << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace vostrel::test
