#include "game/panels/stack/hex_view_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "game/panels/stack/hex_view_close_up_grid.h"
#include "game/panels/stack/hex_view_label.h"
#include "game/panels/panel_refresh_state.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/geometry/hex_geometry.h"
#include "game/panels/panel_view_fixture.h"
#include "support/games/small_map_builder.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {
namespace {

// The close-up shows the hexes within two hexes of the centre, each where
// it lies on the map relative to the centre hex, which stands at (60, 64).
TEST(HexViewCloseUpGridTest, HoldsTheHexesWithinTwoAtTheirMapPlaces) {
  for (const auto& [column, row] : {std::pair<int16_t, int16_t>{10, 10}, {11, 10}, {7, 3}, {4, 20}}) {
    SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
    std::set<std::pair<int16_t, int16_t>> seen;
    for (const CloseUpHex& hex : hexViewCloseUpHexes(column, row)) {
      EXPECT_LE(hexDistance(column, row, hex.column, hex.row), 2);
      seen.insert({hex.column, hex.row});
      EXPECT_EQ(hex.x, hexPixelX(hex.column) - hexPixelX(column) + 60);
      EXPECT_EQ(hex.y, hexPixelY(hex.column, hex.row) - hexPixelY(column, row) + 64);
    }
    EXPECT_EQ(seen.size(), 19U);
  }
  // The left column starts at (0, 32), the centre column at (60, 0).
  const auto hexes = hexViewCloseUpHexes(10, 10);
  EXPECT_EQ(hexes.front().x, 0);
  EXPECT_EQ(hexes.front().y, 32);
  EXPECT_EQ(std::make_pair(hexes.front().column, hexes.front().row), std::make_pair(int16_t{8}, int16_t{9}));
  EXPECT_EQ(hexes[7].x, 60);
  EXPECT_EQ(hexes[7].y, 0);
  EXPECT_EQ(std::make_pair(hexes[7].column, hexes[7].row), std::make_pair(int16_t{10}, int16_t{8}));
}

// A small map with woods at (2, 1) and a town objective at (3, 2).
class HexViewLabelTest : public ::testing::Test {
protected:
  HexViewLabelTest() {
    initUiColours();
    test::SmallMapLayout layout;
    layout.terrainRows = {"........", "..2....."};
    test::buildSmallMap(layout);
    gameDatabase().terrainTypes[1].name = "Clear";
    gameDatabase().terrainTypes[2].name = "Woods";
    ObjectiveRecord town;
    town.column = 3;
    town.row = 2;
    town.name = "Verkhnaya Pokrovka";
    gameDatabase().objectives.push_back(town);
  }
  ~HexViewLabelTest() override { resetGameGlobals(); }
};

struct LabelCase {
  std::string name;
  int16_t column;
  int16_t row;
  std::string text;
  uint16_t shadow;
};

TEST_F(HexViewLabelTest, NamesTheObjectiveOrTheTerrain) {
  const uint16_t olive = packColour565(192, 192, 0);
  const uint16_t grey = packColour565(128, 128, 128);
  const std::vector<LabelCase> cases = {
      {"objective", 3, 2, "Verkhnaya Pokrovka", olive},
      {"terrain", 2, 1, "Woods", grey},
      {"clear", 0, 0, "Clear", grey},
      {"off the map", -1, 0, "", grey},
  };
  for (const LabelCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const HexViewLabel label = hexViewLabel(testCase.column, testCase.row);
    EXPECT_EQ(label.text, testCase.text);
    EXPECT_EQ(label.shadow, testCase.shadow);
  }
}

struct TableCase {
  std::string name;
  uint8_t crtNumber;
  std::string text;
};

// The table number is 1-based; 0 and a number past the tables read "no CRT".
TEST_F(HexViewLabelTest, NamesTheBattlesCombatTable) {
  CrtRecord first;
  first.name = "Open ground";
  CrtRecord second;
  second.name = "Fortified line";
  gameDatabase().crts = {first, second};
  const std::vector<TableCase> cases = {
      {"table 0", 0, "no CRT"},
      {"table 1", 1, "Open ground"},
      {"table 2", 2, "Fortified line"},
      {"past the tables", 3, "no CRT"},
  };
  for (const TableCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    BattleRecord battle;
    battle.crtNumber = testCase.crtNumber;
    EXPECT_EQ(combatTableLabel(battle), testCase.text);
  }
}

// Each draw runs as the refresh runs it: the lock is let go at the end.
class HexViewPanelTest : public test::PanelViewTest {
protected:
  void draw(int16_t force) {
    drawHexViewPanel(force);
    endPanelDrawing();
  }
  static void showHex(std::pair<int16_t, int16_t> hex, bool withUnit) {
    const int16_t unit = withUnit ? topUnit(*hexAt(gameDatabase().hexMap, hex.first, hex.second)) : int16_t{-1};
    const StackMoveRecord stack = stackAt(hex, {unit, -1, -1, -1});
    setPanelStackMove(&stack);
  }
};

// Without units and outside the main screen the panel's close-up area
// becomes the screen's background: the 98 x 97 corner at (7, 8) of the panel.
TEST_F(HexViewPanelTest, AStackWithoutUnitsClearsTheCloseUp) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  showHex({5, 5}, false);
  paintMarker(kScreenWorkPicture, 592, 626, 227, 142);
  draw(1);
  EXPECT_EQ(pixelAt(kScreenWorkPicture, 599, 634), key());
  EXPECT_EQ(pixelAt(kScreenWorkPicture, 599 + 97, 634 + 96), key());
  EXPECT_EQ(pixelAt(kScreenWorkPicture, 598, 634), marker());
  EXPECT_EQ(pixelAt(kScreenWorkPicture, 599, 633), marker());
  EXPECT_EQ(pixelAt(kScreenWorkPicture, 599 + 98, 634), marker());
  EXPECT_EQ(pixelAt(kScreenWorkPicture, 599, 634 + 97), marker());
}

// A cleared selection leaves no name under the emptied close-up: the label
// strip goes back to the screen's background with the close-up.
TEST_F(HexViewPanelTest, AClearedSelectionClearsTheLabel) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  const auto hex = occupiedHex();
  ASSERT_NE(hex.first, -1);
  showHex(hex, true);
  markHexViewLabel();
  draw(0);
  ASSERT_TRUE(hexViewLabelDrawn());
  showHex(hex, false);
  draw(1);
  for (int32_t y = 742; y < 742 + 22; ++y) {
    for (int32_t x = 600; x < 600 + 210; ++x) {
      const uint16_t pixel = pixelAt(kScreenWorkPicture, x, y);
      ASSERT_TRUE(pixel == key() || pixel == marker()) << "at " << x << "," << y;
    }
  }
  EXPECT_EQ(pixelAt(kScreenWorkPicture, 600, 746), key());
  EXPECT_EQ(pixelAt(kScreenWorkPicture, 600 + 209, 746 + 15), key());
}

// The hex last drawn is not drawn again unless forced; another hex is.
TEST_F(HexViewPanelTest, DrawsAHexOnceUnlessForced) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  const auto hex = occupiedHex();
  ASSERT_NE(hex.first, -1);
  struct DrawCase {
    std::string name;
    int16_t columnShift;
    int16_t force;
    bool drawn;
  };
  const std::vector<DrawCase> cases = {
      {"first draw", 0, 0, true},
      {"same hex", 0, 0, false},
      {"same hex forced", 0, 1, true},
      {"another hex", 1, 0, true},
  };
  for (const DrawCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    showHex({static_cast<int16_t>(hex.first + testCase.columnShift), hex.second}, testCase.columnShift == 0);
    paintMarker(kComposePicture, 0, 0, 300, 300);
    draw(testCase.force);
    EXPECT_EQ(closeUpDrawn(), testCase.drawn);
  }
}

// While a battle is being set up the panel shows the battle's hex, whatever
// the shown stack, with the name of its table; the same hex draws again.
TEST_F(HexViewPanelTest, ShowsTheBattleHexWithItsTable) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  const auto hex = occupiedHex();
  ASSERT_NE(hex.first, -1);
  showHex({5, 5}, false);
  battleState().battlePanelOpen = 1;
  battleState().currentBattle.targetCol = hex.first;
  battleState().currentBattle.targetRow = hex.second;
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    paintMarker(kComposePicture, 0, 0, 300, 300);
    draw(0);
    EXPECT_TRUE(closeUpDrawn());
  }
}

// A battle whose changed flag is set draws its face and writes its table's
// name; table 0 reads exactly as a table named "no CRT" does.
TEST_F(HexViewPanelTest, TableZeroReadsNoCrt) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  const auto hex = occupiedHex();
  ASSERT_NE(hex.first, -1);
  showHex(hex, true);
  battleState().battleChanged = 1;
  battleState().currentBattle.targetCol = hex.first;
  battleState().currentBattle.targetRow = hex.second;
  auto labelStrip = [this](uint8_t crtNumber) {
    battleState().currentBattle.crtNumber = crtNumber;
    paintMarker(kScreenWorkPicture, 592, 626, 227, 142);
    draw(0);
    std::vector<uint16_t> pixels;
    for (int32_t y = 626 + 112; y < 626 + 128; ++y) {
      for (int32_t x = 592 + 8; x < 592 + 218; ++x) pixels.push_back(pixelAt(kScreenWorkPicture, x, y));
    }
    return pixels;
  };
  CrtRecord named;
  named.name = "no CRT";
  CrtRecord other;
  other.name = "Mobile";
  gameDatabase().crts = {named, other};
  const std::vector<uint16_t> tableZero = labelStrip(0);
  EXPECT_EQ(tableZero, labelStrip(1));
  EXPECT_NE(tableZero, labelStrip(2));
  EXPECT_TRUE(std::find(tableZero.begin(), tableZero.end(), marker()) == tableZero.end())
      << "the battle face covers the whole panel";
}

// A table name wider than the label is cut to its 210 pixels in font 1.
TEST_F(HexViewPanelTest, CutsALongTableName) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  const std::string longName(80, 'W');
  CrtRecord table;
  table.name = longName;
  gameDatabase().crts = {table};
  BattleRecord battle;
  battle.crtNumber = 1;
  const std::string label = combatTableLabel(battle);
  int16_t width = 0;
  int16_t height = 0;
  ASSERT_TRUE(graphics().qvgsMeasureBitmapText(longName.c_str(), 1, &width, &height));
  ASSERT_GT(width, 210);
  ASSERT_TRUE(graphics().qvgsMeasureBitmapText(label.c_str(), 1, &width, &height));
  EXPECT_LE(width, 210);
  EXPECT_FALSE(label.empty());
  EXPECT_EQ(longName.rfind(label, 0), 0U);
}

}  // namespace
}  // namespace vostrel
