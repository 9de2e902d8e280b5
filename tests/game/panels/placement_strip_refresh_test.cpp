#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../screen/main_screen_fixture.h"
#include "data/game_database.h"
#include "game/battle/battle_setup_panel.h"
#include "game/info/unit_info_screen.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "rules/game_panel_services.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test::placement_strip_refresh_test {
namespace {

// The placement strip of layout 0: the panel from (148, 626), 440 x 142, and
// the transport symbol of the country's counter sheet at (170, 6) from it.
constexpr int32_t kPanelX = 148;
constexpr int32_t kPanelY = 626;
constexpr int32_t kPanelWidth = 440;
constexpr int32_t kPanelHeight = 142;
constexpr uint32_t kMarkRgb = 0x123456;

class PlacementStripRefreshTest : public MainScreenTest {
protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    if (HasFatalFailure()) return;
    panelRefreshState() = {};
    gameState().currentCountry = 0;
    gameState().sideToMove = 1;
    gameState().transportChoice = 1;
    gameDatabase().countries[0].countryPictureLoaded = 1;
    openMainScreen();
    ASSERT_TRUE(isMainScreenCurrent());
  }
  void TearDown() override {
    panelRefreshState() = {};
    MainScreenTest::TearDown();
  }

  // Marks the strip, asks for the placement panel and the transport counts
  // and runs the play refresh once.
  void refreshMarkedStrip() {
    ASSERT_TRUE(paintRgb(view_.graphics(), kScreenWorkPicture, kPanelX, kPanelY, kPanelWidth, kPanelHeight, kMarkRgb));
    requestPanelRedraw(kPlacementPanelRequest, 1);
    requestPanelRedraw(kTransportCountsRequest, 1);
    setGameScreenMode(kScreenModeOnMap);
    view_.tick();
  }

  int32_t stripPixelsChanged() {
    const uint16_t mark = displayPixel(view_.graphics(), kMarkRgb);
    int32_t changed = 0;
    for (int32_t y = kPanelY; y < kPanelY + kPanelHeight; ++y) {
      for (int32_t x = kPanelX; x < kPanelX + kPanelWidth; ++x) {
        if (pixelAt(kScreenWorkPicture, x, y) != mark) ++changed;
      }
    }
    return changed;
  }
};

TEST_F(PlacementStripRefreshTest, TheMainScreenDrawsItsPlacementStrip) {
  refreshMarkedStrip();
  EXPECT_GT(stripPixelsChanged(), 0);
  EXPECT_EQ(pendingRedrawRequest(kPlacementPanelRequest), 0);
  EXPECT_EQ(pendingRedrawRequest(kTransportCountsRequest), 0);
}

struct OtherScreenCase {
  std::string name;
  void (*open)();
  bool (*isCurrent)();
};

// The strip's boxes do not show through a screen over the main screen; its
// requests wait for the main screen to come back.
TEST_F(PlacementStripRefreshTest, AnotherScreenKeepsTheStripsRequestsPending) {
  const std::vector<OtherScreenCase> cases = {
      {"battle panel", openBattlePanel, isBattleScreenCurrent},
      {"unit information screen", openUnitInfoScreen, isUnitInfoScreenCurrent},
  };
  for (const OtherScreenCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    openMainScreen();
    testCase.open();
    ASSERT_TRUE(testCase.isCurrent());
    refreshMarkedStrip();
    EXPECT_EQ(stripPixelsChanged(), 0);
    EXPECT_EQ(pendingRedrawRequest(kPlacementPanelRequest), 1);
    EXPECT_EQ(pendingRedrawRequest(kTransportCountsRequest), 1);

    openMainScreen();
    view_.tick();
    EXPECT_EQ(pendingRedrawRequest(kPlacementPanelRequest), 0);
    EXPECT_EQ(pendingRedrawRequest(kTransportCountsRequest), 0);
  }
}

}  // namespace
}  // namespace vostrel::test::placement_strip_refresh_test
