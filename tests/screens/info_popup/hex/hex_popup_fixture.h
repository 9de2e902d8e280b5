#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/game_database.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "screens/info_popup/info_page.h"
#include "screens/info_popup/info_popup_state.h"
#include "screens/info_popup/info_popup_fixture.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test::hex_popup {

// A hex pop-up just opened on (2, 2) of a 6 x 6 small map held by the Axis,
// on game turn 3 with the Axis to move and its country 0 current; nothing
// stands on the map.
class HexPopupTest : public ::testing::Test {
protected:
  void SetUp() override {
    openInfoPopupOnSmallMap(kInfoPopupHex);
    InfoPopupState& popup = infoPopupState();
    popup.anchorColumn = 2;
    popup.anchorRow = 2;
    popup.currentTab = kFirstBottomTab;
    popup.pageTab = -1;
  }
  void TearDown() override {
    resetInfoPopupState();
    resetGameGlobals();
  }

  static InfoPopupState& popup() { return infoPopupState(); }
  static HexCell& anchorHex() { return *hexAt(gameDatabase().hexMap, 2, 2); }

  // A supplied unit of `side` put into the stack of (column, row); its index.
  static int16_t addUnit(uint8_t side, int column = 2, int row = 2) {
    UnitRecord unit;
    unit.side = side;
    unit.country = side == kSideAxis ? 0 : 2;
    unit.unitType = kUnitTypeCombat;
    unit.column = static_cast<uint8_t>(column);
    unit.row = static_cast<uint8_t>(row);
    unit.onMap = 1;
    unit.suppliedThisTurn = 1;
    std::vector<UnitRecord>& units = gameDatabase().units;
    units.push_back(unit);
    const auto index = static_cast<int16_t>(units.size() - 1);
    addUnitToHexStack(*hexAt(gameDatabase().hexMap, column, row), index);
    return index;
  }
  static UnitRecord& unit(int16_t index) { return gameDatabase().units[static_cast<size_t>(index)]; }
};

// A text of the page at its place and in its colour, for EXPECT_TRUE.
inline ::testing::AssertionResult textAt(const InfoPage& page, const std::string& text, int32_t x, int32_t y,
                                         InfoRgb colour = kInfoTextColour) {
  return infoTextAt(page, text, x, y, colour);
}

// Whether the page draws the cell (cellX, cellY) of `picture` at (x, y).
inline bool hasCellAt(const InfoPage& page, int32_t picture, int32_t cellX, int32_t cellY, int32_t x, int32_t y) {
  for (const InfoItem* item : infoItemsOfKind(page, InfoItemKind::cell)) {
    if (item->a == picture && item->b == cellX && item->c == cellY && item->x == x && item->y == y) return true;
  }
  return false;
}

}  // namespace vostrel::test::hex_popup
