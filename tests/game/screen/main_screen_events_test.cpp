/*
 * Presses main-screen buttons by passing control ids to mainScreenButtonEvent, then checks both
 * the number it answers and the state it leaves behind. In these tests the answer is 9 when
 * another screen is asked for, 2 when a command is carried out, and 0 when the id is not handled
 * or the command is held back. The fixture resets the screen's words before each test, so a test
 * sets only the words it depends on. Saves and prompts go to recorder objects that install
 * themselves when constructed, so a recorder must exist before the press it is to observe.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "game/hexes/overlays/hex_overlays.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_state.h"
#include "rules/map/display_switches.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/unit_finder.h"
#include "main_screen_events_fixture.h"

namespace vostrel::test {
namespace {

using MainScreenEventsTest = MainScreenCommandsTest;

TEST_F(MainScreenEventsTest, ScreenButtonsRequestTheirScreens) {
  struct Case {
    const char* name;
    int16_t id;
    uint8_t finished;
    int32_t screen;
  };
  const std::vector<Case> cases{
      {"data pages", 287, 0, 127},
      {"save and load", 294, 0, 111},
      {"game results", 296, 0, 124},
      {"unit information", 288, 0, 128},
      {"victory conditions", 295, 0, 129},
      {"the end of a finished game", 295, 1, 130},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    screen.requestedScreens.clear();
    // The word matters only to id 295, which appears twice in the table: with 0 it asks for screen
    // 129, with 1 for screen 130.
    gameState().allVisible = testCase.finished;
    EXPECT_EQ(mainScreenButtonEvent(testCase.id, 0), 9);
    EXPECT_EQ(screen.requestedScreens, std::vector<int32_t>{testCase.screen});
  }
}

// The first press, with allVisible at 0, saves and ends no computer turn. The second, with
// allVisible at 1, saves again and also records one computer turn end. The recorder keeps both
// saves, hence the size of 2.
TEST_F(MainScreenEventsTest, VictoryButtonSavesForTheHandOverAndClosesAFinishedGamesComputerTurn) {
  SavesAsked saves;
  mainScreenButtonEvent(295, 0);
  EXPECT_EQ(saves.saves, (std::vector<SavesAsked::Save>{{"TempSave", 3, true}}));
  EXPECT_TRUE(computer.computerTurnEnds.empty());

  gameState().allVisible = 1;
  mainScreenButtonEvent(295, 0);
  EXPECT_EQ(saves.saves.size(), 2u);
  EXPECT_EQ(computer.computerTurnEnds, (std::vector<std::pair<int16_t, int16_t>>{{1, 0}}));
}

// With nothing left undone the end-turn button saves the game and hands the
// turn over at once.
TEST_F(MainScreenEventsTest, TheEndTurnButtonEndsTheTurn) {
  SavesAsked saves;
  EXPECT_EQ(mainScreenButtonEvent(209, 0), 2);
  // The comparison includes the order: the automatic save has to come before the one for the
  // hand-over.
  EXPECT_EQ(saves.saves, (std::vector<SavesAsked::Save>{{"autoSaveGame", 0, true}, {"TempSave", 3, true}}));
}

// The exit button is the framework's, and an id the screen lacks does nothing.
TEST_F(MainScreenEventsTest, ButtonsTheScreenDoesNotOwnAreNotHandled) {
  EndTurnPromptsAsked prompts;
  for (int16_t id : {3, 999}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(mainScreenButtonEvent(id, 0), 0);
  }
  EXPECT_TRUE(screen.requestedScreens.empty());
  EXPECT_TRUE(prompts.kinds.empty());
}

TEST_F(MainScreenEventsTest, EveryControlButTheOverviewMapTakesDownTheHexOverlay) {
  struct Case {
    int16_t id;
    int16_t overlayStaysOn;
  };
  for (const Case& testCase : std::vector<Case>{{210, 1}, {216, 0}, {209, 0}, {296, 0}}) {
    SCOPED_TRACE(testCase.id);
    // Both words are set again for each id, because an earlier press may have taken the overlay
    // down. Only 210 leaves it on.
    hexOverlayState() = {1, 1};
    mainScreenButtonEvent(testCase.id, 0);
    EXPECT_EQ(hexOverlayState().on, testCase.overlayStaysOn);
  }
}

TEST_F(MainScreenEventsTest, HexMarkersButtonTogglesTheMarkersAndRedrawsTheWholeMap) {
  EXPECT_EQ(mainScreenButtonEvent(216, 0), 2);
  EXPECT_EQ(mapMarkFlags().hexMarkersHidden, 1);
  EXPECT_EQ(mapWindowRequest(), 2);
  mainScreenButtonEvent(216, 0);
  EXPECT_EQ(mapMarkFlags().hexMarkersHidden, 0);
}

TEST_F(MainScreenEventsTest, SwitchButtonsFlipTheirSwitch) {
  mainScreenButtonEvent(261, 0);
  EXPECT_EQ(getDisplayOption(SWITCH_SUPPLY_SHADING), 1);
  mainScreenButtonEvent(261, 0);
  EXPECT_EQ(getDisplayOption(SWITCH_SUPPLY_SHADING), 0);
}

// The recount word is the witness here: it stays 0 when the press is held back and becomes 1 when
// the undo goes through.
TEST_F(MainScreenEventsTest, UndoWaitsWhileTheEliminatedUnitsShow) {
  mainScreenState().eliminatedUnitsViewOn = 1;
  EXPECT_EQ(mainScreenButtonEvent(5, 0), 0);
  EXPECT_EQ(mainScreenState().replacementRecountDue, 0);

  mainScreenState().eliminatedUnitsViewOn = 0;
  EXPECT_EQ(mainScreenButtonEvent(5, 0), 2);
  EXPECT_EQ(mainScreenState().replacementRecountDue, 1);
}

TEST_F(MainScreenEventsTest, RefitButtonAsksTheRefitQuestion) {
  EndTurnPromptsAsked prompts;
  EXPECT_EQ(mainScreenButtonEvent(290, 0), 2);
  EXPECT_EQ(prompts.kinds, std::vector<int16_t>{30});
}

TEST_F(MainScreenEventsTest, DeselectDropsTheSelectionAndRedrawsTheMap) {
  // The first press comes with a unit on the map but no selection, so the request of 2 further
  // down can only come from dropping the selection.
  buildMap({{.column = 3, .row = 3}});
  mainScreenButtonEvent(225, 0);
  EXPECT_EQ(mapWindowRequest(), 0) << "nothing was selected";

  selectStackAt(3, 3, -1);
  ASSERT_NE(selectedStack().selected, 0);
  mainScreenButtonEvent(225, 0);
  EXPECT_EQ(selectedStack().selected, 0);
  EXPECT_EQ(mapWindowRequest(), 2);
}

TEST_F(MainScreenEventsTest, SelectionDoneMarksTheMovingUnitsDoneAndGoesOn) {
  buildMap({{.column = 3, .row = 3}, {.column = 5, .row = 5}});
  // The finder's first use of a run starts every unit afresh.
  findNextUnit(false, false, kFinderUnitsToAct);
  // Unit 0 at (3, 3) is the one being moved, so the press must set its done flag and then move the
  // selection to unit 1 at (5, 5).
  selectStackAt(3, 3, -1);
  EXPECT_EQ(mainScreenButtonEvent(224, 0), 2);
  EXPECT_NE(unit(0).doneFlag, 0);
  EXPECT_EQ(firstSelectedUnit(), 1) << "the other unit still has to act";
}

}  // namespace
}  // namespace vostrel::test
