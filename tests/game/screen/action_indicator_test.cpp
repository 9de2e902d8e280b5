/*
 * Tests the two updates that keep the main screen's action indicator and its selection buttons,
 * controls 224 and 225, in step with the game. showActionIndicator stores the action and copies
 * its icon within the buttons picture; updateSelectionButtons sets the requested state of the
 * buttons from the current selection. Both return 0 and leave the controls alone while the main
 * screen is covered or not open. Panel flags and main screen state are shared, so the tests lift
 * each cover they set.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "data/game_database.h"
#include "game/panels/phase_panels/phase_panel_state.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_state.h"
#include "main_screen_events_fixture.h"
#include "main_screen_fixture.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/records/battle_record.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

// The main screen open on the demo battle, with its buttons picture loaded.
class ActionIndicatorTest : public MainScreenTest {
protected:
  // The base fixture comes first, since the screen opens on the view it prepares; the pixel checks
  // need the opened screen's picture.
  void SetUp() override {
    MainScreenTest::SetUp();
    openMainScreen();
    ASSERT_TRUE(isMainScreenCurrent());
  }
  // The panel flags are global and are cleared here as well, in case a test stops before doing so.
  void TearDown() override {
    battleState().battlePanelOpen = 0;
    phasePanelState() = {};
    MainScreenTest::TearDown();
  }

  // A 27 x 27 square of the buttons picture.
  std::vector<uint16_t> squareAt(int32_t x, int32_t y) {
    // Filled row by row, 27 * 27 = 729 pixels, so two squares are equal exactly when their
    // pictures are.
    std::vector<uint16_t> pixels;
    for (int32_t row = 0; row < 27; ++row) {
      for (int32_t column = 0; column < 27; ++column) pixels.push_back(pixelAt(13, x + column, y + row));
    }
    return pixels;
  }
  // The icons stand in one column 28 pixels apart: action 0 starts at y 1 and action 3 at 28 * 3 +
  // 1 = 85.
  std::vector<uint16_t> iconOf(int16_t action) { return squareAt(214, 28 * action + 1); }
  std::vector<uint16_t> indicatorFace() { return squareAt(412, 197); }
  void paintIndicatorFace() { view_.graphics().qvgsFillRectRgb(13, 412, 197, 27, 27, 10, 200, 30); }
};

TEST_F(ActionIndicatorTest, CopiesTheActionsIconIntoTheIndicatorsSelectedFace) {
  // With equal icons, a copy of the wrong one would go unnoticed.
  ASSERT_NE(iconOf(1), iconOf(3)) << "the icons must tell the actions apart";
  // Each action differs from the one before it, so none of the later calls can be passed over as
  // unchanged.
  for (int16_t action : {1, 3, 13, 0}) {
    SCOPED_TRACE(action);
    EXPECT_EQ(showActionIndicator(action, false), 1);
    EXPECT_EQ(mainScreenState().indicatedAction, action);
    EXPECT_EQ(indicatorFace(), iconOf(action));
    EXPECT_NE(control(6).flags & kControlRedraw, 0);
  }
}

TEST_F(ActionIndicatorTest, AnUnchangedActionIsNotDrawnAgainUnlessForced) {
  showActionIndicator(2, false);
  // Marks the face, so that any new drawing would show up as a difference.
  paintIndicatorFace();
  const std::vector<uint16_t> painted = indicatorFace();
  // The result is 1 although nothing is drawn: it says that the indicator is up to date, not that
  // it was painted.
  EXPECT_EQ(showActionIndicator(2, false), 1);
  EXPECT_EQ(indicatorFace(), painted);

  // The draw callback's forced call shows the stored action, whatever it passes.
  EXPECT_EQ(showActionIndicator(-1, true), 1);
  EXPECT_EQ(indicatorFace(), iconOf(2));
  EXPECT_EQ(mainScreenState().indicatedAction, 2);
}

TEST_F(ActionIndicatorTest, WaitsWhileTheScreenIsCoveredButKeepsTheAction) {
  struct Case {
    const char* name;
    std::function<void()> cover;
  };
  const std::vector<Case> cases{
      {"battle set-up", [] { battleState().battlePanelOpen = 1; }},
      {"drop-zone panel", [] { phasePanelState().dropZonePanelOpen = 1; }},
      {"capture panel", [] { phasePanelState().capturePanelOpen = 1; }},
      {"another screen", [] { closeScreen(); }},
  };
  // Runs from 4 to 7, a new action for each case, so that the stored value has to change even
  // though the face must not.
  int16_t action = 4;
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    paintIndicatorFace();
    const std::vector<uint16_t> painted = indicatorFace();
    testCase.cover();
    EXPECT_EQ(showActionIndicator(action, false), 0);
    EXPECT_EQ(indicatorFace(), painted);
    EXPECT_EQ(mainScreenState().indicatedAction, action);
    battleState().battlePanelOpen = 0;
    phasePanelState() = {};
    // Only the last case closes the screen; the others just need their flag cleared.
    if (!isMainScreenCurrent()) openMainScreen();
    ++action;
  }
}

using SelectionButtonsTest = MainScreenCommandsTest;

// What the state poll does when it draws the controls.
void drawRequestedStates() {
  for (int16_t id : {224, 225}) {
    ControlRecord* control = findScreenControl(id);
    ASSERT_NE(control, nullptr);
    control->drawnState = control->requestedState;
    // Clearing the flag lets a later check tell a fresh redraw request from an old one.
    control->flags = static_cast<uint16_t>(control->flags & ~kControlRedraw);
  }
}

// Call it only while the table is open and holds the id, as the record found is used at once.
int16_t requestedState(int16_t id) { return findScreenControl(id)->requestedState; }

TEST_F(SelectionButtonsTest, DisablesBothButtonsOnceWhileNothingIsSelected) {
  buildMap({{.column = 3, .row = 3}});
  openMainScreenTable();
  // Shown enabled, as while a stack was selected.
  for (int16_t id : {224, 225}) findScreenControl(id)->requestedState = 0;
  // Drawn state and flag now match "enabled", so the redraw flag checked below comes from the
  // update itself.
  drawRequestedStates();

  EXPECT_EQ(updateSelectionButtons(), 1);
  EXPECT_EQ(requestedState(224), 1);
  EXPECT_EQ(requestedState(225), 1);
  EXPECT_NE(findScreenControl(225)->flags & kControlRedraw, 0);
  EXPECT_EQ(mainScreenState().noSelectionLatch, 1);
  drawRequestedStates();

  // Latched: another tick with nothing selected leaves the buttons to others.
  findScreenControl(224)->requestedState = 0;
  updateSelectionButtons();
  EXPECT_EQ(requestedState(224), 0);

  // A selection enables both buttons and sets the latch back to 0. Without that, the clearing
  // further down would find it still set and leave 224 enabled.
  selectStackAt(3, 3, -1);
  updateSelectionButtons();
  EXPECT_EQ(requestedState(224), 0);
  EXPECT_EQ(requestedState(225), 0);
  EXPECT_EQ(mainScreenState().noSelectionLatch, 0);
  drawRequestedStates();

  clearSelection(false, false);
  updateSelectionButtons();
  EXPECT_EQ(requestedState(224), 1);
}

TEST_F(SelectionButtonsTest, KnowsWhetherTheHistoryHoldsUnitPositions) {
  buildMap({{.column = 3, .row = 3}});
  openMainScreenTable();
  updateSelectionButtons();
  EXPECT_EQ(mainScreenState().noUnitHistory, 1);

  // One event of type 1 is enough to turn the flag, and it is worked out again on a later call,
  // not just at the opening.
  const HistoryEvent unitPosition{.turn = 1, .side = 1, .eventType = 1, .column = 3, .row = 3, .unitIndex = 0};
  gameDatabase().history.events.push_back(unitPosition);
  updateSelectionButtons();
  EXPECT_EQ(mainScreenState().noUnitHistory, 0);
}

TEST_F(SelectionButtonsTest, LeavesTheButtonsAloneWhileTheScreenIsCovered) {
  EXPECT_EQ(updateSelectionButtons(), 0) << "the main screen is not open";
  openMainScreenTable();
  battleState().battlePanelOpen = 1;
  EXPECT_EQ(updateSelectionButtons(), 0);
  // Nothing is selected, so an uncovered call would have set the latch; left at 0, the disabling
  // is still due once the cover is gone.
  EXPECT_EQ(mainScreenState().noSelectionLatch, 0);
  battleState().battlePanelOpen = 0;
}

}  // namespace
}  // namespace vostrel::test
