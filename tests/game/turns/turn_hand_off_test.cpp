#include "game/turns/turn_hand_off.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "game/panels/redraw_requests.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_ids.h"
#include "rules/map/display_switches.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/orders/undo/unit_order_undo.h"
#include "turn_end_fixture.h"
#include "ui/control_table/control_record.h"

namespace vostrel::test {
namespace {

using TurnHandOffTest = TurnEndTest;

TEST_F(TurnHandOffTest, SavesForTheHandOverTidiesTheScreenAndPassesTheMove) {
  SavesAsked saves;
  selectStackAt(2, 2, 0);
  selectFormation(3);
  setGameScreenMode(kScreenModeOnMap);
  // Without a selection at this point, the check for 0 after the hand-off would prove nothing.
  ASSERT_NE(selectedStack().selected, 0);

  handOffTurn();

  EXPECT_EQ(saves.saves, (std::vector<SavesAsked::Save>{{"TempSave", 3, true}}));
  EXPECT_EQ(handOverWords.turnStartHandover(), 1);
  EXPECT_EQ(handOverWords.turnFlowHandover(), 1);
  EXPECT_EQ(getCurrentFormation(), -1);
  EXPECT_EQ(gameScreenMode(), kScreenModeIdle) << "the panels rest until the next screen sets its mode";
  EXPECT_EQ(selectedStack().selected, 0);
  EXPECT_EQ(gameState().sideToMove, 2);
  // The Axis moves first, so the Allies still have their move in turn 1 and the number does not
  // rise yet.
  EXPECT_EQ(gameState().turn, 1);
  EXPECT_EQ(screen.requestedScreens.back(), 121) << "the hand-over screen";
}

TEST_F(TurnHandOffTest, AFailedSaveStillEndsTheTurn) {
  // Without saved games every save fails.
  handOffTurn();
  EXPECT_EQ(gameState().sideToMove, 2);
}

TEST_F(TurnHandOffTest, TheMapOverlayGoesWithItsAttackMarks) {
  struct Case {
    int16_t overlay;
    int attackMarkClears;
  };
  for (const Case& test : {Case{1, 1}, Case{0, 0}}) {
    SCOPED_TRACE(test.overlay);
    setDisplayOption(SWITCH_VALUE_OVERLAY, test.overlay);
    // The first case leaves this count at 1, so it starts from 0 again for the second.
    computer.aiAttackMarkClears = 0;
    handOffTurn();
    EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY), 0);
    EXPECT_EQ(computer.aiAttackMarkClears, test.attackMarkClears);
  }
}

TEST_F(TurnHandOffTest, TheUnitsMarkedToExitLeaveBeforeTheTurnPasses) {
  // The Axis OMA in slot 4 gets its position 0 under unit 0 at (2, 2), and holdPosition marks the
  // unit to leave there. A unit's omaIndex counts from 1, hence 4 + 1 = 5 below.
  OmaRecord& oma = gameDatabase().omas[1][4];
  oma.active = 1;
  oma.positionColumn[0] = 2;
  oma.positionRow[0] = 2;
  unit(0).holdPosition = 1;

  handOffTurn();

  EXPECT_EQ(unit(0).onMap, 0);
  EXPECT_EQ(unit(0).omaIndex, 5);
}

// A person's end of turn and the computer's both hand off here.
TEST_F(TurnHandOffTest, TheNextSideFindsUndoDisabled) {
  // The snapshot gives undo something to take back, so the disabled button below has to come from
  // the hand-off.
  takeDigInUndoSnapshot({.column = 2, .row = 2, .unitIndex = 0});
  ASSERT_EQ(mainScreenButtonState(kUndoButton), kControlStateNormal);

  handOffTurn();

  EXPECT_EQ(gameState().sideToMove, 2);
  EXPECT_EQ(mainScreenButtonState(kUndoButton), kControlStateDisabled);
  EXPECT_EQ(isUndoAvailable(), 0);
}

}  // namespace
}  // namespace vostrel::test
