#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/panels/stack/hex_stack_panel.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"
#include "game/view/map_viewport.h"
#include "panel_view_fixture.h"

namespace vostrel {
namespace {

// The play refresh and the watching modes as the tick runs them, with the
// hex stack panel seen through its bottom corner (no unit or strong point
// is drawn there, its clearing is) and the hex view through its label.
class PanelRefreshStackTest : public test::PanelViewTest {
protected:
  PanelRefreshStackTest() {
    if (!view_.ready()) return;
    // The map stays hidden so that the map window is not drawn on the way.
    setMapShown(0);
    hex_ = occupiedHex();
    unit_ = topUnit(*hexAt(gameDatabase().hexMap, hex_.first, hex_.second));
  }

  void markPanels() {
    paintMarker(kScreenWorkPicture, 820 + 202, 280 + 479, 1, 1);
    markHexViewLabel();
  }
  bool stackPanelDrawn() { return pixelAt(kScreenWorkPicture, 820 + 202, 280 + 479) != marker(); }

  // Shows the stack, refreshes, and leaves the panels marked.
  void showAndSettle(const StackMoveRecord& stack) {
    setPanelStackMove(&stack);
    view_.tick();
    markPanels();
  }

  std::pair<int16_t, int16_t> hex_{-1, -1};
  int16_t unit_ = -1;
};

struct PlayCase {
  std::string name;
  void (*change)(StackMoveRecord&, int16_t unit);
  std::vector<std::pair<int16_t, int16_t>> requests;
  bool stackPanelDrawn;
  bool hexViewDrawn;
};

TEST_F(PanelRefreshStackTest, ThePlayRefreshDrawsThePanelsOfWhatChanged) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  ASSERT_NE(unit_, -1);
  const std::vector<PlayCase> cases = {
      {"nothing changed", [](StackMoveRecord&, int16_t) {}, {}, false, false},
      {"another stack in the same hex", [](StackMoveRecord& r, int16_t unit) { r.units = {-1, unit, -1, -1}; }, {},
       true, false},
      {"another stack in the same hex, hex view asked for",
       [](StackMoveRecord& r, int16_t unit) { r.units = {-1, unit, -1, -1}; }, {{5, 1}}, true, true},
      {"hex view asked for, then withdrawn", [](StackMoveRecord&, int16_t) {}, {{5, 1}, {5, 0}}, false, false},
      {"a stack in another hex", [](StackMoveRecord& r, int16_t) { ++r.startRow; }, {}, false, true},
      {"only the moving set", [](StackMoveRecord& r, int16_t unit) { r.movingUnits[0] = unit; }, {}, true, false},
      {"all slots asked for", [](StackMoveRecord&, int16_t) {}, {{12, 1}}, true, false},
  };
  setGameScreenMode(2);
  for (const PlayCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    StackMoveRecord stack = stackAt(hex_, {unit_, -1, -1, -1});
    showAndSettle(stack);
    testCase.change(stack, unit_);
    setPanelStackMove(&stack);
    for (const auto& [id, value] : testCase.requests) requestPanelRedraw(id, value);
    view_.tick();
    EXPECT_EQ(stackPanelDrawn(), testCase.stackPanelDrawn);
    EXPECT_EQ(hexViewLabelDrawn(), testCase.hexViewDrawn);
    EXPECT_EQ(pendingRedrawRequest(5), 0);
    EXPECT_EQ(pendingRedrawRequest(12), 0);
    const ShownStack& shown = panelRefreshState().stack;
    EXPECT_TRUE(shown.lastDrawn == shown.shown) << "the refresh remembers what it showed";
    EXPECT_FALSE(haveShownUnitsChanged(shown)) << "and clears the slot flags";
  }
}

// A replay and the computer's turn draw the hex view only when asked to,
// with the request's value as its force, and never the stack panel.
TEST_F(PanelRefreshStackTest, TheWatchingModesServeTheHexViewRequest) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  ASSERT_NE(unit_, -1);
  struct WatchCase {
    std::string name;
    int16_t mode;
    int16_t request;
    bool hexViewDrawn;
  };
  const std::vector<WatchCase> cases = {
      {"replay, asked for", 5, 1, true},
      {"replay, not asked for", 5, 0, false},
      {"computer turn, asked for", 6, 1, true},
      {"computer turn, not asked for", 6, 0, false},
      {"capture panel, asked for", 4, 1, false},
  };
  for (const WatchCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    setGameScreenMode(2);
    showAndSettle(stackAt(hex_, {unit_, -1, -1, -1}));
    setGameScreenMode(testCase.mode);
    StackMoveRecord other = stackAt(hex_, {unit_, -1, -1, -1});
    ++other.startCol;
    setPanelStackMove(&other);
    requestPanelRedraw(5, testCase.request);
    view_.tick();
    EXPECT_FALSE(stackPanelDrawn());
    EXPECT_EQ(hexViewLabelDrawn(), testCase.hexViewDrawn);
    EXPECT_EQ(pendingRedrawRequest(5), testCase.mode == 4 ? testCase.request : 0);
    requestPanelRedraw(5, 0);
  }
}

}  // namespace
}  // namespace vostrel
