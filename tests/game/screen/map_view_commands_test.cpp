#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "game/hexes/value_overlays/fire_overlay_unit.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_state.h"
#include "main_screen_events_fixture.h"
#include "rules/map/display_switches.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/records/battle_record.h"

namespace vostrel::test {
namespace {

class MapViewCommandsTest : public MainScreenCommandsTest {
protected:
  // Units 0-2 share (3, 3); unit 3 stands alone on (6, 6).
  static void buildStacks() {
    // Units are numbered in the order of this list, and the tests name them by that index.
    buildMap({{.column = 3, .row = 3}, {.column = 3, .row = 3}, {.column = 3, .row = 3}, {.column = 6, .row = 6}});
  }
  // The unit's stack with the unit as its lead.
  static void selectUnit(int16_t index) { selectStackAt(unit(index).column, unit(index).row, index); }
};

TEST_F(MapViewCommandsTest, NextUnitInStackTakesTheNextHigherIndexRoundToTheLowest) {
  struct Case {
    const char* name;
    int16_t lead;
    int16_t selectedAfter;
  };
  const std::vector<Case> cases{
      {"the lowest goes to the next", 0, 1},
      {"the middle goes to the highest", 1, 2},
      {"the highest goes round to the lowest", 2, 0},
      {"a unit alone stays", 3, 3},
  };
  buildStacks();
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    selectUnit(testCase.lead);
    // The first moving unit is the lead that the command steps on from, so the starting lead is
    // confirmed before each step.
    ASSERT_EQ(selectedStack().movingUnits[0], testCase.lead);
    EXPECT_EQ(selectNextUnitInStack(), 1);
    EXPECT_EQ(selectedStack().movingUnits[0], testCase.selectedAfter);
  }
}

// The two refusals are told apart by the result: 0 when nothing is selected, -1 when a stack is
// selected but has no moving unit.
TEST_F(MapViewCommandsTest, NextUnitInStackNeedsASelectionWithAMovingUnit) {
  buildStacks();
  EXPECT_EQ(selectNextUnitInStack(), 0);

  selectUnit(1);
  // Each -1 is an empty slot. The stack itself stays selected, with unit 1 in its first place
  // because it was chosen as the lead.
  selectedStack().movingUnits = {-1, -1, -1, -1};
  EXPECT_EQ(selectNextUnitInStack(), -1);
  EXPECT_EQ(selectedStack().units[0], 1) << "the selection stays as it was";
}

TEST_F(MapViewCommandsTest, EliminatedUnitsViewShowsTheHistoryInPlaceOfTheLiveStacks) {
  buildStacks();
  selectStackAt(3, 3, -1);
  // A reference to the cell in the map, not a copy, so the reads after each toggle see what the
  // command did to it.
  const HexCell& hex = *hexAt(gameDatabase().hexMap, 6, 6);
  ASSERT_EQ(unitSlot(hex, 0), 3);

  toggleEliminatedUnitsView();
  EXPECT_EQ(mainScreenState().eliminatedUnitsViewOn, 1);
  EXPECT_EQ(selectedStack().selected, 0);
  EXPECT_EQ(unitSlot(hex, 0), -1) << "the history holds no unit events";
  EXPECT_EQ(mapWindowRequest(), 2);

  // The second toggle must bring the live stacks back: the slot that read -1 while the history was
  // shown holds unit 3 again.
  toggleEliminatedUnitsView();
  EXPECT_EQ(mainScreenState().eliminatedUnitsViewOn, 0);
  EXPECT_EQ(unitSlot(hex, 0), 3);
}

// One AI overlay: the command that toggles it and the overlay kind expected while it is on.
struct AiOverlayCase {
  const char* name;
  void (*toggle)();
  int16_t mode;
};

const std::vector<AiOverlayCase> kAiOverlays{
    {"fire targets", toggleAiFireOverlay, 4},
    {"attack targets", toggleAiAttackOverlay, 3},
};

TEST_F(MapViewCommandsTest, AiOverlayButtonsSwitchTheirOverlayOnAndOff) {
  buildStacks();
  for (const AiOverlayCase& overlay : kAiOverlays) {
    SCOPED_TRACE(overlay.name);
    // Each pass starts with no overlay and no pending request, so the redraw seen after the first
    // toggle belongs to this overlay. The opponent's counters are not reset between passes, which
    // is why the clears are compared with a count taken here.
    clearDisplaySwitches();
    panelRefreshState() = {};
    selectStackAt(3, 3, -1);
    const int marksCleared = computer.aiAttackMarkClears;

    overlay.toggle();
    EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY_KIND), overlay.mode);
    EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY), 1);
    EXPECT_EQ(selectedStack().selected, 0) << "the overlay is shown without a selection";
    EXPECT_EQ(mapWindowRequest(), 2);

    overlay.toggle();
    EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY_KIND), 0);
    EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY), 0);
    EXPECT_EQ(computer.aiAttackMarkClears, marksCleared + 1);
  }
  // Each overlay was toggled twice but built its matrix once: switching off does not build. The 1
  // in both records matches the side to move.
  EXPECT_EQ(computer.fireMatrixBuilds, std::vector<int16_t>{1});
  EXPECT_EQ(computer.attackMatrixBuilds, (std::vector<std::pair<int16_t, int16_t>>{{1, -1}}));
}

// The second command finds an overlay on, but of the other kind, so it replaces kind 4 with 3 and
// keeps the switch on instead of turning it off.
TEST_F(MapViewCommandsTest, OneAiOverlayTakesThePlaceOfTheOther) {
  toggleAiFireOverlay();
  toggleAiAttackOverlay();
  EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY_KIND), 3);
  EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY), 1);
}

TEST_F(MapViewCommandsTest, ClearingTheAiOverlayLeavesOtherOverlaysAlone) {
  struct Case {
    int16_t mode;
    int16_t shownAfter;
  };
  // Only kinds 3 and 4 count as AI overlays. With kind 10 or 0 the switch is left at 1.
  for (const Case& testCase : std::vector<Case>{{3, 0}, {4, 0}, {10, 1}, {0, 1}}) {
    SCOPED_TRACE(testCase.mode);
    setDisplayOption(SWITCH_VALUE_OVERLAY_KIND, testCase.mode);
    setDisplayOption(SWITCH_VALUE_OVERLAY, 1);
    clearAiOverlay();
    EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY), testCase.shownAfter);
  }
}

TEST_F(MapViewCommandsTest, ArtilleryRangeOverlayShowsOnlyForArtillery) {
  buildStacks();
  // Type 3 is treated as artillery and type 5 is not. The country and rating of unit 0 are given
  // values that can be recognised when they turn up in the overlay's unit further down.
  unit(0).unitType = 3;
  unit(0).country = 1;
  unit(0).ifAttackRating = 4;
  unit(1).unitType = 5;

  // An attack overlay is already showing, so the call for unit 1 has something to take down. It
  // clears the switch and the marks but leaves the kind at 3.
  setDisplayOption(SWITCH_VALUE_OVERLAY_KIND, 3);
  setDisplayOption(SWITCH_VALUE_OVERLAY, 1);
  showArtilleryRangeOverlay(1);
  EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY), 0) << "a combat unit only takes the old overlay down";
  EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY_KIND), 3);
  EXPECT_EQ(computer.aiAttackMarkClears, 1);

  showArtilleryRangeOverlay(0);
  EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY_KIND), 10);
  EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY), 1);
  EXPECT_EQ(fireOverlayUnit().country, 1);
  EXPECT_EQ(fireOverlayUnit().fireNumber, 4);
  EXPECT_EQ(mapWindowRequest(), 2);
}

TEST_F(MapViewCommandsTest, ArtilleryRangeOverlayWaitsForABattleSetUp) {
  buildStacks();
  unit(0).unitType = 3;
  setDisplayOption(SWITCH_VALUE_OVERLAY, 1);
  // With the battle panel open the command returns before it touches anything: the overlay stays
  // on and no marks are cleared, even though unit 0 is artillery and would otherwise be shown.
  battleState().battlePanelOpen = 1;
  showArtilleryRangeOverlay(0);
  EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY), 1);
  EXPECT_EQ(computer.aiAttackMarkClears, 0);
}

}  // namespace
}  // namespace vostrel::test
