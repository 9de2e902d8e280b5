/*
 * Drives the area painter page through its command handler and through pointer hexes, then checks
 * the painted list, the armed tool and the list handed back to the caller. The fixture's openPage
 * hands over a hex list with a callback that records results in stored_, opens the page and draws
 * it. Painter state, tool choice and map are global, so SetUp and TearDown both reset or restore
 * them.
 */
#include "editor/plans/area_painter/area_painter_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "editor/plans/area_painter/area_hex_tools.h"
#include "editor/plans/area_painter/area_painter_state.h"
#include "editor/editor_page_fixture.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

constexpr int16_t kPainterPaintButton = 64;
constexpr int16_t kPainterFillButton = 65;
constexpr int16_t kPainterRemoveButton = 66;
constexpr int16_t kPainterClearButton = 73;
constexpr int16_t kPainterGoBackButton = 75;
constexpr int16_t kPainterCopyButton = 76;
constexpr int16_t kPainterPasteButton = 78;

class AreaPainterPageTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetAreaPainterState();
    mapToolChoice() = MapToolChoice{};
    // The map is copied whole because setHex changes its cells in place; TearDown puts the copy
    // back.
    savedMap_ = gameDatabase().hexMap;
    const ScenarioRect rect = playRect(activeScenario());
    column_ = static_cast<int16_t>(rect.firstColumn + 2);
    row_ = static_cast<int16_t>(rect.firstRow + 2);
    // Terrain 1 with a side makes the hex paintable; a test below shows that either one missing
    // blocks it.
    setHex(column_, row_, 1, kControlSide1);
  }
  void TearDown() override {
    gameDatabase().hexMap = savedMap_;
    resetAreaPainterState();
    mapToolChoice() = MapToolChoice{};
    EditorPageTest::TearDown();
  }

  // A fatal assertion leaves only this helper, so a failed lookup doesn't stop the calling test.
  static void setHex(int16_t column, int16_t row, uint16_t terrain, uint16_t side) {
    HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
    ASSERT_NE(cell, nullptr);
    setHexField(*cell, kTerrain, terrain);
    setHexField(*cell, kControl, side);
  }

  // The callback holds a pointer to the fixture, so it may run only while the test lives. The area
  // must be handed over before the page opens.
  void openPage(const std::vector<AreaHex>& hexes) {
    handAreaToPainter(hexes, [this](const std::vector<AreaHex>& painted) { stored_.push_back(painted); });
    openAreaPainterPage(kAreaPainterScreen);
    ASSERT_NE(findScreenControl(kPainterPasteButton), nullptr) << "the page did not open";
    drawAreaPainterPage();
  }

  // Setting the pointer hex is the whole press: the tests read the painted list straight after it,
  // with no draw or command between.
  void pressHex(int16_t column, int16_t row) { setPointerHex(column, row); }

  HexMap savedMap_;
  int16_t column_ = 0;
  int16_t row_ = 0;
  // One entry for each call of the callback, so the size also counts the calls.
  std::vector<std::vector<AreaHex>> stored_;
};

TEST_F(AreaPainterPageTest, AHexPaintedTwiceIsAddedOnceAndRemovedInRemoveMode) {
  openPage({});
  pressHex(column_, row_);
  EXPECT_TRUE(areaPainterState().hexes.empty()) << "no tool is armed";
  handleAreaPainterCommand(kPainterPaintButton, 0);
  EXPECT_EQ(mapToolChoice().armedTool, kAreaPaintTool);
  pressHex(column_, row_);
  pressHex(column_, row_);
  const AreaHex hex{static_cast<uint8_t>(column_), static_cast<uint8_t>(row_)};
  EXPECT_EQ(areaPainterState().hexes, std::vector<AreaHex>{hex});
  handleAreaPainterCommand(kPainterRemoveButton, 0);
  pressHex(column_, row_);
  EXPECT_TRUE(areaPainterState().hexes.empty());
  // Paint is a toggle: pressed again it puts the tool down, even with Remove chosen in between.
  handleAreaPainterCommand(kPainterPaintButton, 0);
  EXPECT_EQ(mapToolChoice().armedTool, kNoMapTool);
}

TEST_F(AreaPainterPageTest, HexesWithoutTerrainOrSideOrOutsideTheAreaAreNotPainted) {
  openPage({});
  handleAreaPainterCommand(kPainterPaintButton, 0);
  // First terrain is missing while the side is valid, then the reverse, so each condition is tried
  // alone.
  setHex(column_, row_, 0, kControlSide1);
  pressHex(column_, row_);
  setHex(column_, row_, 1, kControlNone);
  pressHex(column_, row_);
  const ScenarioRect rect = playRect(activeScenario());
  // endColumn is the first column past the play area, so this press lies just outside it.
  pressHex(rect.endColumn, row_);
  pressHex(250, 250);
  EXPECT_TRUE(areaPainterState().hexes.empty());
}

TEST_F(AreaPainterPageTest, AFillWithNoAllowanceTakesTheStartHex) {
  openPage({});
  // The start hex is taken even when nothing can be spent on spreading. The check looks for that
  // hex alone and accepts others beside it.
  areaPainterState().fillAllowance = 0;
  handleAreaPainterCommand(kPainterFillButton, 0);
  EXPECT_EQ(mapToolChoice().armedTool, kAreaFillTool);
  pressHex(column_, row_);
  const std::vector<AreaHex>& hexes = areaPainterState().hexes;
  EXPECT_NE(std::find(hexes.begin(), hexes.end(), AreaHex{static_cast<uint8_t>(column_), static_cast<uint8_t>(row_)}),
            hexes.end());
}

TEST_F(AreaPainterPageTest, CopiedHexesArePastedIntoTheNextArea) {
  openPage({{5, 6}, {7, 8}});
  EXPECT_EQ(queryAreaPainterControlState(kPainterPasteButton), kControlStateDisabled);
  handleAreaPainterCommand(kPainterCopyButton, 0);
  // Clearing empties the painted list but not the copy, which the second page pastes.
  handleAreaPainterCommand(kPainterClearButton, 0);
  EXPECT_EQ(queryAreaPainterControlState(kPainterClearButton), kControlStateDisabled);
  EXPECT_EQ(handleAreaPainterCommand(kPainterGoBackButton, 0), kAnswerScreenClosed);
  ASSERT_EQ(stored_.size(), 1u);
  EXPECT_TRUE(stored_[0].empty());
  // With an area handed over, Go back asks for screen 36; with none, as in the next test, for
  // screen 6.
  EXPECT_EQ(screen_.requestedScreens.back(), 36);
  openPage({{1, 1}});
  EXPECT_EQ(queryAreaPainterControlState(kPainterPasteButton), kControlStateNormal);
  // Pasting replaces the list instead of adding to it: {1, 1} is gone from the stored result.
  handleAreaPainterCommand(kPainterPasteButton, 0);
  handleAreaPainterCommand(kPainterGoBackButton, 0);
  ASSERT_EQ(stored_.size(), 2u);
  EXPECT_EQ(stored_[1], (std::vector<AreaHex>{{5, 6}, {7, 8}}));
}

TEST_F(AreaPainterPageTest, WithoutAnAreaGoingBackReturnsToTheHub) {
  openAreaPainterPage(kAreaPainterScreen);
  ASSERT_NE(findScreenControl(kPainterPasteButton), nullptr);
  handleAreaPainterCommand(kPainterGoBackButton, 0);
  EXPECT_EQ(screen_.requestedScreens.back(), 6);
}

TEST_F(AreaPainterPageTest, PaintingStopsWhereAnAreaCanHoldNoMoreHexes) {
  std::vector<AreaHex> full;
  // 32767 is the largest int16_t value. The index is split into distinct byte pairs: the last one,
  // 32766, gives column 100 + 127 = 227 and row 254.
  for (int index = 0; index < 32767; ++index) {
    full.push_back({static_cast<uint8_t>(100 + index / 256), static_cast<uint8_t>(index % 256)});
  }
  openPage(full);
  handleAreaPainterCommand(kPainterPaintButton, 0);
  pressHex(column_, row_);
  EXPECT_EQ(areaPainterState().hexes.size(), 32767u);
}

}  // namespace
}  // namespace vostrel::test
