#include <gtest/gtest.h>

#include <optional>

#include "data/game_database.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/stack/shown_stack.h"
#include "rules/records/stack_move_record.h"
#include "screens/turn_status/turn_status_screen.h"
#include "support/games/demo_view_fixture.h"
#include "ui/screen/screen_state.h"
#include "ui/services/front_end_screen_services.h"

namespace vostrel::test {
namespace covered_panels_test {
namespace {

// The front end as the program installs it: the turn status screen answers
// for itself.
class TurnStatusFrontEnd : public NoFrontEndScreens {
public:
  TurnStatusFrontEnd() { installFrontEndScreens(this); }
  ~TurnStatusFrontEnd() override { installFrontEndScreens(nullptr); }
  TurnStatusFrontEnd(const TurnStatusFrontEnd&) = delete;
  TurnStatusFrontEnd& operator=(const TurnStatusFrontEnd&) = delete;
  bool isTurnStatusScreenOpen() const override { return vostrel::isTurnStatusScreenOpen(); }
};

// The play refresh leaves the stack panels owing their drawing while the
// turn status screen covers them, and draws them once it has closed.
TEST(CoveredPanels, TheStackPanelsWaitWhileTheTurnStatusScreenIsOpen) {
  DemoView view;
  ASSERT_TRUE(view.ready()) << view.failure();
  TurnStatusFrontEnd frontEnd;
  resetTurnStatusScreen();
  gameState().turn = 3;
  gameState().lastTurn = 10;
  panelRefreshState() = {};
  StackMoveRecord shown;
  shown.units = {1, 2, -1, -1};
  shown.startCol = 5;
  shown.startRow = 5;
  setPanelStackMove(&shown);
  setGameScreenMode(2);

  openTurnStatusScreen(0);
  ASSERT_TRUE(isTurnStatusScreenOpen());
  refreshGamePanels();
  EXPECT_TRUE(hasShownHexChanged(panelRefreshState().stack));

  closeScreen();
  screenState() = ScreenState{};
  refreshGamePanels();
  EXPECT_FALSE(hasShownHexChanged(panelRefreshState().stack));
  EXPECT_TRUE(panelRefreshState().stack.lastDrawn == shown);
  resetTurnStatusScreen();
}

}  // namespace
}  // namespace covered_panels_test
}  // namespace vostrel::test
