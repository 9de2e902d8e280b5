/*
 * Checks where the reinforcements screen shows an OMA's entries: the lane tint on the overlay, the
 * patch of close-up hexes and the point where an entry line ends on the reduced map. The drawing
 * tests change the shared fixture game and select an OMA in the global screen state before they
 * draw, since both decide what is drawn. Results are read back from picture pixels, from a
 * recording map view or from the returned positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gfx/system/ready_graphics.h"
#include "rules/map/geometry/hex_geometry.h"
#include "screens/reinforcements/reinforcement_close_ups.h"
#include "screens/reinforcements/reinforcement_fixture.h"
#include "screens/reinforcements/reinforcement_map.h"
#include "screens/screen_drawing_fixture.h"
#include "support/stand_ins/recording_map_view.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::test {
namespace reinforcement_map_test {

constexpr int kSeaOma = 3;

class ReinforcementMapTest : public ScreenDrawingTest {
protected:
  void SetUp() override {
    ScreenDrawingTest::SetUp();
    makeReinforcementGame();
  }
  // Undoes SetUp() in reverse order and leaves a fresh game behind, because the records are global
  // and outlive the test.
  void TearDown() override {
    makeReinforcementGame();
    ScreenDrawingTest::TearDown();
  }

  // True where the picture still holds the colour key, that is where no tint was laid.
  bool isKey(int32_t picture, int32_t x, int32_t y) const {
    return pixelAt(picture, x, y) == uiColours().colourKey.packed;
  }
};

TEST_F(ReinforcementMapTest, AnEntryOnTwoSeaLanesTintsBothLanes) {
  ASSERT_TRUE(startDrawing());
  // The entry lies at sea at (1, 5) on lanes 1 and 2; lane 1 runs east
  // along row 5, lane 2 along row 6, lane 3 (not the entry's) along row 8.
  HexMap& map = gameDatabase().hexMap;
  // The fixture gave this hex terrain 1 and Axis control, so both fields have to change to make it
  // open sea.
  setHexField(map[1][5], kTerrain, 0);
  setHexField(map[1][5], kControl, kControlNone);
  setHexField(map[1][5], laneFlagField(1), 1);
  setHexField(map[1][5], laneFlagField(2), 1);
  for (int column = 2; column <= 4; ++column) {
    setHexField(map[static_cast<size_t>(column)][5], laneFlagField(1), 1);
    setHexField(map[static_cast<size_t>(column)][6], laneFlagField(2), 1);
    setHexField(map[static_cast<size_t>(column)][8], laneFlagField(3), 1);
  }
  OmaRecord& oma = useOma(kSideAxis, kSeaOma, "See");
  oma.positionColumn = {1, 0, 0};
  oma.positionRow = {5, 0, 0};
  reinforcementScreenState().selectedOma = kSeaOma;

  // Held to the end of the test, so that the painting and the pixel checks below run under the
  // same lock.
  const DisplayLock lock(&graphics_);
  ASSERT_TRUE(paintReinforcementOverlay(reinforcementScreenState()));
  const auto centreX = [](int column) { return hexPixelX(column) + 19; };
  const auto centreY = [](int column, int row) { return hexPixelY(column, row) + 16; };
  for (int column = 2; column <= 4; ++column) {
    SCOPED_TRACE(column);
    EXPECT_FALSE(isKey(kReinforcementOverlayPicture, centreX(column), centreY(column, 5)));
    EXPECT_FALSE(isKey(kReinforcementOverlayPicture, centreX(column), centreY(column, 6)));
    // Lane 3's hexes carry their flag just as the others do; they stay untinted because the
    // entry's own hex lacks that flag.
    EXPECT_TRUE(isKey(kReinforcementOverlayPicture, centreX(column), centreY(column, 8)));
  }
  EXPECT_EQ(reinforcementCloseUpPlace(kSideAxis, kSeaOma, 0), "In sealane");
}

TEST_F(ReinforcementMapTest, CloseUpHexesStandRoundTheEntry) {
  // The 19 hexes run column by column from top to bottom, with 3, 4, 5, 4 and 3 in a column, so
  // the columns begin at indexes 0, 3, 7, 12 and 16. The next column is 30 pixels on and the next
  // row 32: index 2 lies two rows below index 0, at 34 + 64 = 98.
  const auto hexes = reinforcementCloseUpHexes(5, 5);
  struct Expected {
    size_t index;
    CloseUpHex hex;
  };
  // The columns' tops: two hexes north-west, one north-west and one north,
  // two north, one north-east and one north, two north-east.
  const Expected expected[] = {
      {0, {3, 4, 10, 34}},  {2, {3, 6, 10, 98}},   {3, {4, 3, 40, 18}}, {7, {5, 3, 70, 2}},
      {9, {5, 5, 70, 66}},  {11, {5, 7, 70, 130}}, {12, {6, 3, 100, 18}}, {16, {7, 4, 130, 34}},
      {18, {7, 6, 130, 98}},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.index);
    EXPECT_EQ(hexes[e.index].column, e.hex.column);
    EXPECT_EQ(hexes[e.index].row, e.hex.row);
    EXPECT_EQ(hexes[e.index].x, e.hex.x);
    EXPECT_EQ(hexes[e.index].y, e.hex.y);
  }
}

TEST_F(ReinforcementMapTest, ACloseUpAtTheMapEdgeDrawsItsBorderHexesToo) {
  ASSERT_TRUE(startDrawing());
  RecordingMapView view;
  OmaRecord& oma = useOma(kSideAxis, kSeaOma, "Rand");
  oma.positionColumn = {1, 0, 0};
  oma.positionRow = {1, 0, 0};
  reinforcementScreenState().selectedOma = kSeaOma;
  drawReinforcementCloseUps(reinforcementScreenState());
  std::vector<RecordingMapView::LayerDrawing> ground;
  for (const auto& drawing : view.drawings) {
    if (drawing.layer == RecordingMapView::Layer::Ground) ground.push_back(drawing);
  }
  ASSERT_EQ(ground.size(), 19u);
  // Every hex of the patch is drawn, those beyond the map's edge as well:
  // the ground drawing shows them as border cells.
  const auto offMap = std::count_if(ground.begin(), ground.end(), [](const auto& drawing) {
    return drawing.column < 0 || drawing.row < 0;
  });
  // Round (1, 1) the patch covers columns -1 to 3. All 3 hexes of column -1 lie outside, and row
  // -1 adds one each in columns 0, 1 and 2: 3 + 3 = 6.
  EXPECT_EQ(offMap, 6);
  EXPECT_TRUE(std::all_of(ground.begin(), ground.end(), [](const auto& drawing) { return drawing.picture == 46; }));
}

// "Bridgehead" is cut from a larger map: the entry line must end on the
// entry's own hex within the window the reduced map shows.
TEST_F(ReinforcementMapTest, EntryLinesEndOnTheirHexInAScenarioWindow) {
  ASSERT_TRUE(startDrawing());
  RecordingMapView view;
  ScenarioInfo& scenario = activeScenario();
  // With the fixture's value of 1 the reduced map would show the whole map and leave the play area
  // below out of account.
  scenario.ownPictures = 0;
  scenario.playFirstColumn = 4;
  scenario.playEndColumn = 8;
  scenario.playFirstRow = 3;
  scenario.playEndRow = 7;
  OmaRecord& oma = useOma(kSideAxis, kSeaOma, "Brücke");
  oma.positionColumn = {6, 0, 0};
  oma.positionRow = {5, 0, 0};
  ReinforcementScreenState& state = reinforcementScreenState();
  state.selectedOma = kSeaOma;
  drawReinforcementBackground(state);
  const ReducedMapPlacement& placement = reinforcementMapPlacement();
  ASSERT_GT(placement.width, 0);
  // The window runs from column 3 and row 2.
  EXPECT_EQ(placement.source.firstColumn, 3);
  EXPECT_EQ(placement.source.firstRow, 2);
  const ReducedMapPoint point = reinforcementEntryPoint(state, 0);
  const double scaleX = static_cast<double>(placement.width) / placement.source.width;
  // Measured over full rows: the window has rows 2 to 8, 7 x 32 = 224 pixels, and row 5 begins
  // (160 - 64) / 224 of the way down. The source's height is 16 pixels less than that and would
  // give another scale.
  const double scaleY = static_cast<double>(placement.height) / (placement.source.rows * 32);
  EXPECT_NEAR(point.x, placement.left + (hexPixelX(6) - placement.source.x) * scaleX, 1.0);
  EXPECT_NEAR(point.y, placement.top + (5 * 32 - placement.source.y) * scaleY, 1.0);
}

}  // namespace reinforcement_map_test
}  // namespace vostrel::test
