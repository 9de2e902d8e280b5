#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"
#include "game/view/map_viewport.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel {
namespace {

using namespace std::chrono_literals;

// The render thread presents frames under the display lock, so a refresh
// that took it for nothing would stall every frame. These tests hold the lock
// on one thread and watch whether the other can get through.
class PanelDrawingLockTest : public test::GraphicsTest {
protected:
  PanelDrawingLockTest() {
    panelRefreshState() = {};
    setMapShown(0);
  }
  ~PanelDrawingLockTest() override { panelRefreshState() = {}; }

  // Whether a refresh run on another thread ends while this thread holds the
  // display lock, i.e. whether it never asked for the lock.
  bool refreshRunsPastHeldLock() {
    graphics_.qvgsLockDisplay(true);
    std::future<void> refresh = std::async(std::launch::async, [] { refreshGamePanels(); });
    const bool ended = refresh.wait_for(2s) == std::future_status::ready;
    graphics_.qvgsLockDisplay(false);
    refresh.get();
    return ended;
  }

  // Another thread waits for the display lock and lets it go again.
  std::future<void> waitForLockElsewhere() {
    return std::async(std::launch::async, [this] {
      graphics_.qvgsLockDisplay(true);
      graphics_.qvgsLockDisplay(false);
    });
  }
};

struct IdleCase {
  std::string name;
  int16_t mode;
  std::vector<std::pair<int16_t, int16_t>> requests;
};

// Nothing to draw takes no lock: no request, requests a mode does not serve,
// requests served without drawing, and the map's request while no map shows.
TEST_F(PanelDrawingLockTest, ARefreshWithNothingToDrawTakesNoLock) {
  ASSERT_TRUE(start({}));
  const std::vector<IdleCase> cases = {
      {"play, no request", 2, {}},
      {"play, only the words cleared without drawing", 2, {{14, 1}, {7, 1}, {1, 1}}},
      {"play, map request without the map", 2, {{13, 2}}},
      {"capture panel with requests", 4, {{13, 2}, {6, 1}, {2, 1}}},
      {"idle with requests", 1, {{13, 1}, {5, 1}}},
      {"drop-zone panel, no request", 3, {}},
      {"replay, map request without the map", 5, {{13, 2}}},
      {"computer turn, no request", 6, {}},
      {"editor hub, no request", 7, {}},
  };
  for (const IdleCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    panelRefreshState() = {};
    for (const auto& [id, value] : testCase.requests) requestPanelRedraw(id, value);
    setGameScreenMode(testCase.mode);
    EXPECT_TRUE(refreshRunsPastHeldLock());
  }
}

// A panel that draws takes the lock once however often it asks, and the next
// refresh lets it go, in every mode.
TEST_F(PanelDrawingLockTest, TheRefreshReleasesTheLockPanelsTookOnce) {
  ASSERT_TRUE(start({}));
  for (const int16_t mode : {1, 2, 4, 6}) {
    SCOPED_TRACE(mode);
    setGameScreenMode(mode);
    beginPanelDrawing();
    beginPanelDrawing();
    std::future<void> other = waitForLockElsewhere();
    EXPECT_EQ(other.wait_for(50ms), std::future_status::timeout) << "the panels did not hold the lock";
    refreshGamePanels();
    const bool released = other.wait_for(2s) == std::future_status::ready;
    EXPECT_TRUE(released) << "the lock was taken more than once";
    if (!released) graphics_.qvgsLockDisplay(false);
    other.get();
    EXPECT_FALSE(panelRefreshState().holdsDisplayLock);
  }
}

}  // namespace
}  // namespace vostrel
