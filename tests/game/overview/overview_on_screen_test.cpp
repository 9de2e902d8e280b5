#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/overview/overview_map.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"
#include "game/screen/main_screen_state.h"
#include "game/view/map_viewport.h"
#include "gfx/colour_packing.h"
#include "support/games/demo_view_fixture.h"

namespace vostrel {
namespace {

// The demo battle's 40 x 30 map on the main screen's overview, in layout 0.
class OverviewOnScreenTest : public ::testing::Test {
protected:
  OverviewOnScreenTest() {
    panelRefreshState() = {};
    resetOverviewMapState();
    resetMainScreenState();
  }
  ~OverviewOnScreenTest() override {
    panelRefreshState() = {};
    resetOverviewMapState();
    resetMainScreenState();
  }

  static void expectOrigin(int16_t column, int16_t row) {
    int16_t originColumn = -1;
    int16_t originRow = -1;
    getViewOrigin(originColumn, originRow);
    EXPECT_EQ(originColumn, column);
    EXPECT_EQ(originRow, row);
  }

  static InputEvent pressAt(int32_t x, int32_t y) {
    InputEvent event;
    event.type = kEventPress;
    event.x = x;
    event.y = y;
    return event;
  }

  test::DemoView view_;
};

// The target is the clicked hex less half the window's hexes, kept in the
// map; the same target again is no jump, wherever the view went meanwhile.
TEST_F(OverviewOnScreenTest, AClickAtTheTopLeftCornerJumpsOnceToTheMapsCorner) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  drawOverviewMap(0, 1);
  setViewOrigin(10, 5);
  InputEvent corner = pressAt(860, 66);
  overviewMapClick(corner);
  expectOrigin(0, 0);
  setViewOrigin(10, 5);
  overviewMapClick(corner);
  expectOrigin(10, 5);
  // The far corner: as far as edge scrolling goes, 40 - 27 and 30 - 19 + 1.
  InputEvent farCorner = pressAt(860 + 158, 66 + 105);
  overviewMapClick(farCorner);
  expectOrigin(13, 12);
}

TEST_F(OverviewOnScreenTest, AClickDoesNothingWhileTheMapIsNotShown) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  drawOverviewMap(0, 1);
  setMapShown(0);
  setViewOrigin(10, 5);
  InputEvent corner = pressAt(860, 66);
  overviewMapClick(corner);
  expectOrigin(10, 5);
  EXPECT_EQ(overviewMapState().lastClickColumn, -1);
}

struct RequestCase {
  std::string name;
  int16_t mode;
  int16_t request;
  bool overviewRedrawn;
  bool boxDrawn;
  int16_t pendingAfter;  // the request's word after the tick
};

// Each mode serves the overview's requests it shows; the others wait.
TEST_F(OverviewOnScreenTest, TheRefreshServesTheOverviewRequestsOfItsMode) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  const std::vector<RequestCase> cases{
      {"play: the view box", 2, 9, false, true, 0},
      {"play: the overview waits for the editor hub", 2, 16, false, false, 1},
      {"drop-zone panel: the view box", 3, 9, false, true, 0},
      {"editor hub: the overview and its box", 7, 16, true, true, 0},
      {"editor hub: the view box", 7, 9, false, true, 0},
      {"replay: nothing", 5, 9, false, false, 1},
      {"capture panel: nothing", 4, 16, false, false, 1},
  };
  GraphicsSystem& graphics = view_.graphics();
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    panelRefreshState() = {};
    resetOverviewMapState();
    drawOverviewMap(0, 0);
    graphics.qvgsFillRectRgb(20, 0, 0, 159, 106, 8, 16, 24);
    graphics.qvgsFillRectRgb(12, 0, 0, 1024, 768, 255, 0, 255);
    setViewOrigin(0, 0);
    setGameScreenMode(c.mode);
    requestPanelRedraw(c.request, 1);
    view_.tick();
    const uint16_t marked = packColour(graphics.qvgsIsRgb555(), 8, 16, 24);
    EXPECT_EQ(graphics.qvgsGetPictureSurface(20)->pixels[0] != marked, c.overviewRedrawn);
    EXPECT_EQ(overviewMapState().lastBox.x != -1, c.boxDrawn);
    EXPECT_EQ(pendingRedrawRequest(c.request), c.pendingAfter);
  }
}

// The map window waits while the turn status screen covers it.
TEST_F(OverviewOnScreenTest, TheMapRequestWaitsUnderTheTurnStatusView) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  setGameScreenMode(2);
  mainScreenState().turnStatusViewOn = 1;
  requestPanelRedraw(13, 2);
  view_.tick();
  EXPECT_EQ(pendingRedrawRequest(13), 2);
  mainScreenState().turnStatusViewOn = 0;
  view_.tick();
  EXPECT_EQ(pendingRedrawRequest(13), 0);
}

}  // namespace
}  // namespace vostrel
