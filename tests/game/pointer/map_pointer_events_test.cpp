/*
 * Sends made-up pointer events at the centres of demo battle hexes and checks what they lead to:
 * the pointer kind, the shown shape, the selected stack, a started move or a requested screen. A
 * press on a reachable hex stores the target in the selected stack and the release there orders
 * the move, so the order of press and release matters throughout. Selection, move and pointer mode
 * are shared state, which the fixture resets around each test; a test that changes other switches
 * puts them back itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/pointer/map_pointer.h"
#include "game/pointer/pointer_fixture.h"
#include "rules/map/display_switches.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "ui/services/front_end_screen_services.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

using MapPointerEventTest = PointerTest;

TEST_F(MapPointerEventTest, WithNothingSelectedAnOwnStackOffersItsSelection) {
  EXPECT_EQ(kindAt(12, 13), 2);
  EXPECT_EQ(kindAt(14, 13), 1);  // an empty hex
  // The shown shape follows a handled move event, so the move is sent before the shape is read.
  send(kEventMove, 12, 13);
  EXPECT_EQ(shownShape(), 2);

  click(12, 13);
  EXPECT_EQ(selectedStack().selected, 1);
  EXPECT_EQ(selectedStack().startCol, 12);
  EXPECT_EQ(selectedStack().startRow, 13);
}

TEST_F(MapPointerEventTest, ASelectedStackShowsItsHexReachableHexesAndOtherStacks) {
  selectStackAt(12, 13, unitIndex(kArmour));
  struct Case {
    const char* name;
    int column;
    int row;
    int32_t flags;
    int16_t kind;
  };
  // Ctrl travels in the event's flags, so the same call covers the modified case; the other cases
  // pass 0.
  for (const Case& test : {Case{"its own hex deselects", 12, 13, 0, 8},
                           Case{"a reachable hex", 15, 14, 0, 3},
                           Case{"another own stack with Ctrl selects it", 13, 15, kEventFlagCtrl, 2},
                           Case{"an enemy stack out of reach", 21, 13, 0, 1}}) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(kindAt(test.column, test.row, test.flags), test.kind);
  }
  // Kind 8 in action: a full click on the stack's own hex leaves no unit selected.
  click(12, 13);
  EXPECT_EQ(selectedUnitCount(), 0);
}

TEST_F(MapPointerEventTest, AnAdjacentEnemyThatMayBeAttackedOpensTheBattleSetUp) {
  // moveUnit lists the stacks again, so it has to run before the selection at (20, 13), the hex
  // beside the enemy at (21, 13).
  moveUnit("19th Grenadier Regt", 20, 13);
  unit("19th Grenadier Regt").canAct = 2;
  unit("12th Infantry Regt").sighting = 0;
  gameState().currentCountry = unit("19th Grenadier Regt").country;
  selectStackAt(20, 13, unitIndex("19th Grenadier Regt"));
  // The presses below only mean something if this hex offers the attack, hence the hard stop.
  ASSERT_EQ(kindAt(21, 13), 4);

  screen.missingScreens = {107};
  send(kEventLeftDown, 21, 13, 0, 1);
  EXPECT_TRUE(screen.requestedScreens.empty());  // no battle screen in the program: nothing starts

  screen.missingScreens.clear();
  // Ends the first press before the next one. The list then holds exactly one 107, so neither the
  // refused press nor this release asked for the screen.
  send(kEventLeftUp, 21, 13);
  send(kEventLeftDown, 21, 13, 0, 1);
  EXPECT_EQ(screen.requestedScreens, std::vector<int32_t>{107});
}

TEST_F(MapPointerEventTest, TheReleaseOnTheTargetOrdersTheMoveButNotWithCtrl) {
  click(12, 13);
  send(kEventLeftDown, 15, 14, 0, 1);
  EXPECT_EQ(selectedStack().targetCol, 15);
  EXPECT_EQ(selectedStack().targetRow, 14);

  // A release with Ctrl orders nothing but keeps the target, so the plain release after it can
  // still order the move without a new press.
  send(kEventLeftUp, 15, 14, kEventFlagCtrl);
  EXPECT_EQ(isMoveAnimationRunning(), 0);
  EXPECT_EQ(selectedStack().targetCol, 15);

  send(kEventLeftUp, 15, 14);
  EXPECT_EQ(isMoveAnimationRunning(), 1);  // order 201 walks the stack
  send(kEventMove, 16, 14);
  EXPECT_EQ(shownShape(), 1);  // nothing to do while the move is shown
}

TEST_F(MapPointerEventTest, TheTenEventsAfterAPlacementNeitherPressNorRelease) {
  // The press in this mode starts the countdown at 10; it is checked before the mode is left, so
  // leaving the mode is not what sets it.
  setPointerMode(1, 5);
  send(kEventLeftDown, 14, 13, 0, 1);
  EXPECT_EQ(mapViewState().placementCountdown, 10);
  setPointerMode(0, 0);
  // Events 0 to 9 alternate press and release on a hex whose click would select the armour. They
  // use up the ten, and the press of the click below is the eleventh event.
  for (int event = 0; event < 10; ++event) {
    send(event % 2 == 0 ? kEventLeftDown : kEventLeftUp, 12, 13, 0, 0);
    EXPECT_EQ(selectedUnitCount(), 0) << "event " << event;
  }
  click(12, 13);
  EXPECT_EQ(selectedUnitCount(), 1);
}

TEST_F(MapPointerEventTest, TheOrdersLockShowsTheArrowEverywhereAndOrdersNothing) {
  // The stack is selected and the target pressed before the lock closes, so the release has a move
  // to order and the lock alone holds it back.
  click(12, 13);
  send(kEventLeftDown, 15, 14, 0, 1);
  setMapOrdersUnlocked(0);
  for (const auto& [column, row] : {std::pair{12, 13}, std::pair{15, 14}, std::pair{13, 15}, std::pair{21, 13}}) {
    EXPECT_EQ(kindAt(column, row), 1) << column << ", " << row;
  }
  send(kEventLeftUp, 15, 14);
  EXPECT_EQ(isMoveAnimationRunning(), 0);
  click(12, 13);
  EXPECT_EQ(selectedUnitCount(), 1);  // not deselected either

  // Kind 3 comes back without a new selection: the lock hides the orders but does not drop the
  // stack.
  setMapOrdersUnlocked(1);
  EXPECT_EQ(kindAt(15, 14), 3);
}

TEST_F(MapPointerEventTest, MovingWithinOneHexChangesNothing) {
  send(kEventMove, 12, 13);
  ASSERT_EQ(shownShape(), 2);
  // Plants a shape the map would not choose here. If the next move looked at the hex again, it
  // would put shape 2 back.
  showShape(13);
  // The centre of (12, 13) is at (380, 465); the shifted event at (383, 461) is still in that hex.
  InputEvent nearby = eventAt(kEventMove, 12, 13);
  nearby.x += 3;
  nearby.y -= 4;
  mapPointerEvent(nearby, kEventMove, 0, 0);
  EXPECT_EQ(shownShape(), 13);
  send(kEventMove, 14, 13);
  EXPECT_EQ(shownShape(), 1);
}

TEST_F(MapPointerEventTest, BeyondTheWindowThePointerIsTheArrowUnlessAPointerModeIsSet) {
  showShape(2);
  InputEvent sideBar;
  sideBar.type = kEventMove;
  // The map window is 817 pixels wide and starts at x 1, so x 818 is the first pixel to the right
  // of it.
  sideBar.x = 1 + 817;
  sideBar.y = 100;
  mapPointerEvent(sideBar, kEventMove, 0, 0);
  EXPECT_EQ(shownShape(), 1);

  showShape(2);
  setPointerMode(1, 5);
  mapPointerEvent(sideBar, kEventMove, 0, 0);
  EXPECT_EQ(shownShape(), 2);
}

// The developer views of the computer's plans take a press with nothing
// selected as the choice of the target they show.
TEST_F(MapPointerEventTest, APressOnTheComputersOverlayChoosesItsShownTarget) {
  ScriptedComputerOpponent computer;
  setDisplayOption(SWITCH_VALUE_OVERLAY, 1);
  setDisplayOption(SWITCH_VALUE_OVERLAY_KIND, 3);
  send(kEventLeftDown, 21, 13, 0, 1);
  setDisplayOption(SWITCH_VALUE_OVERLAY_KIND, 4);
  send(kEventLeftDown, 14, 13, 0, 1);
  // Both options are switched off by hand, as the fixture's TearDown does not reset them.
  setDisplayOption(SWITCH_VALUE_OVERLAY, 0);
  setDisplayOption(SWITCH_VALUE_OVERLAY_KIND, 0);
  // Overlay kind 3 sends the hex to the attack list and kind 4 to the fire list; comparing whole
  // lists shows that neither press reached both.
  EXPECT_EQ(computer.attackMatrixTargets, (std::vector<std::pair<int16_t, int16_t>>{{21, 13}}));
  EXPECT_EQ(computer.fireMatrixTargets, (std::vector<std::pair<int16_t, int16_t>>{{14, 13}}));
}

// The information pop-up as the front-end screens keep it.
class RecordingInfoPopup : public NoFrontEndScreens {
public:
  RecordingInfoPopup() { installFrontEndScreens(this); }
  ~RecordingInfoPopup() override { installFrontEndScreens(nullptr); }
  // The installed pointer is this object's address, and a copy's destructor would uninstall the
  // pop-up while the first object is still in use.
  RecordingInfoPopup(const RecordingInfoPopup&) = delete;
  RecordingInfoPopup& operator=(const RecordingInfoPopup&) = delete;

  // Nothing here closes the pop-up again, so after one opening each later press meets an open one.
  bool isInfoPopupOpen() const override { return open; }
  void openInfoPopup(int16_t column, int16_t row, int16_t kind, int16_t subject) override {
    opened.push_back({column, row, kind, subject});
    open = true;
  }

  struct Opening {
    int16_t column;
    int16_t row;
    int16_t kind;
    int16_t subject;
    bool operator==(const Opening&) const = default;
  };
  bool open = false;
  std::vector<Opening> opened;
};

TEST_F(MapPointerEventTest, ARightPressOpensTheHexPopUpOnce) {
  RecordingInfoPopup popup;
  InputEvent press = eventAt(kEventRightDown, 12, 13);
  mapPointerEvent(press, kEventRightDown, 1, 1);
  InputEvent again = eventAt(kEventRightDown, 14, 13);
  mapPointerEvent(again, kEventRightDown, 1, 1);
  // One entry only: the second press, on another hex, neither opens a pop-up nor moves the first.
  const std::vector<RecordingInfoPopup::Opening> expected{{12, 13, 1, 0}};
  EXPECT_EQ(popup.opened, expected);
  EXPECT_EQ(selectedUnitCount(), 0);
}

}  // namespace
}  // namespace vostrel::test
