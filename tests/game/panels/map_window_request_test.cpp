#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"
#include "game/view/map_viewport.h"
#include "game/view/map_window_redraw.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel {
namespace {

using test::RecordingMapView;

// The demo battle on the view, its window drawn once, with a recorder in
// place of the map view's hex drawing: a test sees which hexes the refresh
// has drawn.
class MapWindowRequestTest : public ::testing::Test {
protected:
  MapWindowRequestTest() {
    panelRefreshState() = {};
    if (!view_.ready()) return;
    recorder_.emplace();
    redrawMapWindow(-19, 0);
    allHexes_ = groundDrawings();
    recorder_->drawings.clear();
  }
  ~MapWindowRequestTest() override { panelRefreshState() = {}; }

  size_t groundDrawings() const {
    size_t count = 0;
    for (const RecordingMapView::LayerDrawing& drawing : recorder_->drawings) {
      count += drawing.layer == RecordingMapView::Layer::Ground ? 1 : 0;
    }
    return count;
  }

  // Serves the requests as the tick does and tells how many hexes were drawn.
  size_t hexesDrawnByRefresh() {
    recorder_->drawings.clear();
    view_.tick();
    return groundDrawings();
  }

  test::DemoView view_;
  std::optional<RecordingMapView> recorder_;
  size_t allHexes_ = 0;
};

struct MapRequestCase {
  std::string name;
  int16_t mode;
  std::vector<int16_t> values;  // request 13, in this order
  bool drawsEveryHex;
};

// A request for the whole window wins over one for its dirty hexes in either
// order, in every mode that serves the map.
TEST_F(MapWindowRequestTest, TheWholeWindowWinsOverDirtyHexes) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  ASSERT_GT(allHexes_, 0U);
  const std::vector<MapRequestCase> cases = {
      {"play, 2 then 1", 2, {2, 1}, true},
      {"play, 1 then 2", 2, {1, 2}, true},
      {"play, 1 only", 2, {1}, false},
      {"drop-zone panel, 2 then 1", 3, {2, 1}, true},
      {"replay, 1 then 2", 5, {1, 2}, true},
      {"computer turn, 2 then 1", 6, {2, 1}, true},
      {"editor hub, 1 then 2", 7, {1, 2}, true},
      {"unknown mode plays, 2 then 1", 12, {2, 1}, true},
  };
  for (const MapRequestCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    setGameScreenMode(testCase.mode);
    for (const int16_t value : testCase.values) requestPanelRedraw(13, value);
    const size_t drawn = hexesDrawnByRefresh();
    if (testCase.drawsEveryHex) {
      EXPECT_EQ(drawn, allHexes_);
    } else {
      EXPECT_LT(drawn, allHexes_);
    }
    EXPECT_EQ(pendingRedrawRequest(13), 0);
  }
}

// Modes 1 and 4 draw nothing and keep the request; the map's requests also
// wait while the map is not shown. Both are served once the play mode runs
// with the map on the screen.
TEST_F(MapWindowRequestTest, TheMapWaitsForAModeThatServesItAndForTheMap) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  struct WaitCase {
    std::string name;
    int16_t mode;
    int16_t mapShown;
  };
  const std::vector<WaitCase> cases = {
      {"capture panel", 4, 1},
      {"idle", 1, 1},
      {"play without the map", 2, 0},
      {"editor hub without the map", 7, 0},
  };
  for (const WaitCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    setMapShown(testCase.mapShown);
    setGameScreenMode(testCase.mode);
    requestPanelRedraw(13, 2);
    requestPanelRedraw(7, 1);
    EXPECT_EQ(hexesDrawnByRefresh(), 0U);
    EXPECT_EQ(pendingRedrawRequest(13), 2);
    EXPECT_EQ(pendingRedrawRequest(7), 1);

    setMapShown(1);
    setGameScreenMode(2);
    EXPECT_EQ(hexesDrawnByRefresh(), allHexes_);
    EXPECT_EQ(pendingRedrawRequest(13), 0);
    EXPECT_EQ(pendingRedrawRequest(7), 0);
  }
}

// The bridge actions marked around the shown stack are cleared, and their
// hexes drawn again, when the panels show another hex or the hex view
// panel is asked for; otherwise the marks stay.
TEST_F(MapWindowRequestTest, ClearsTheBridgeMarksWhenTheShownHexChanges) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  const ScenarioRect area = playRect(activeScenario());
  const int column = (area.firstColumn + area.endColumn) / 2;
  const int row = (area.firstRow + area.endRow) / 2;
  HexCell* marked = hexAt(gameDatabase().hexMap, column, row);
  ASSERT_NE(marked, nullptr);

  struct MarkCase {
    std::string name;
    bool hexViewRequested;
    bool stackMoved;
    bool cleared;
  };
  const std::vector<MarkCase> cases = {
      {"same hex", false, false, false},
      {"another hex", false, true, true},
      {"hex view panel asked for", true, false, true},
  };
  // The map is hidden so that the raised map request stays to be seen.
  setMapShown(0);
  setGameScreenMode(2);
  for (const MarkCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    StackMoveRecord stack;
    stack.startCol = static_cast<int16_t>(column);
    stack.startRow = static_cast<int16_t>(row + 1);
    setPanelStackMove(&stack);
    view_.tick();
    panelRefreshState().requests = {};

    setHexField(*marked, kBridgeActionMark, 2);
    setHexField(*marked, kRedraw, 0);
    if (testCase.stackMoved) ++stack.startCol;
    setPanelStackMove(&stack);
    if (testCase.hexViewRequested) requestPanelRedraw(5, 1);
    view_.tick();
    EXPECT_EQ(hexField(*marked, kBridgeActionMark), testCase.cleared ? 0 : 2);
    EXPECT_EQ(hexField(*marked, kRedraw), testCase.cleared ? 1 : 0);
    EXPECT_EQ(pendingRedrawRequest(13), testCase.cleared ? 1 : 0);
  }
}

}  // namespace
}  // namespace vostrel
