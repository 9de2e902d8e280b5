/*
 * Exercises the command bar along its whole path and then piece by piece. The screen tests select
 * a stack, hand it to the stack panel and run a tick before they read the bar's words, the
 * controls and the drawn pixels; a press is followed by another tick. The action tests skip that
 * path: they write a command into a slot by hand and run it, or call the display, tooltip and
 * update functions directly. The bar, panel and undo state is program-wide, so each fixture clears
 * it when a test ends.
 */
#include "game/panels/command_bar/command_bar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "game/panels/stack/hex_stack_panel.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_fixture.h"
#include "rules/front_end_services.h"
#include "rules/map/display_switches.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/movement/stack_entrenchment.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/units/unit_rules_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test::command_bar_test {
namespace {

constexpr int16_t kNormal = 0;
constexpr int16_t kHidden = 2;

// The main screen open on the demo battle, the stack panel following the
// selection as on the map.
class CommandBarScreenTest : public MainScreenTest {
protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    undoSnapshot() = UndoSnapshot{};
    panelRefreshState() = {};
    hexStackPanelState() = {};
    gameState().turn = 1;
    gameState().sideToMove = kSideAxis;
    openMainScreen();
    ASSERT_TRUE(isMainScreenCurrent());
    setGameScreenMode(kScreenModeOnMap);
  }
  void TearDown() override {
    undoSnapshot() = UndoSnapshot{};
    panelRefreshState() = {};
    hexStackPanelState() = {};
    resetCommandButtons();
    MainScreenTest::TearDown();
  }

  // A combat unit of the side to move, ready to act as at the start of its
  // turn, that may dig in where it stands; -1 none.
  static int16_t unitThatMayDigIn() {
    std::vector<UnitRecord>& units = gameDatabase().units;
    for (size_t index = 0; index < units.size(); ++index) {
      UnitRecord& unit = units[index];
      const auto candidate = static_cast<int16_t>(index);
      if (unit.onMap == 0 || unit.side != gameState().sideToMove || unit.unitType != kUnitTypeCombat) continue;
      // Raised before the restriction is asked about, and kept by the unit returned, so that it
      // can take the order; a candidate turned down is left at 0. A restriction of 0 means that
      // digging in is allowed, and the first such unit by index wins.
      unit.canAct = 1;
      if (entrenchRestriction(candidate) == 0) return candidate;
      unit.canAct = 0;
    }
    return -1;
  }

  // The unit's stack selected and shown, as a click on the map leaves it.
  void showStackOf(int16_t unit) {
    const UnitRecord& record = gameDatabase().units[static_cast<size_t>(unit)];
    // Selecting fills the selected stack, the panel is then given its address, and the tick
    // carries it through to the panel and the bar, which the tests read next.
    selectStackAt(record.column, record.row, unit);
    setPanelStackMove(&selectedStack());
    view_.tick();
  }

  static void press(int16_t id) { mainScreenButtonEvent(id, 0); }
};

TEST_F(CommandBarScreenTest, EntrenchingFromTheBarThenTakingItBackFromTheSameButton) {
  const int16_t unit = unitThatMayDigIn();
  ASSERT_NE(unit, -1);
  showStackOf(unit);
  ASSERT_EQ(hexStackPanelState().shownUnit, unit);
  const CommandBarState& bar = commandBarState();
  ASSERT_EQ(bar.commandButtonCode[3], 6);
  EXPECT_EQ(bar.commandButtonState[3], kNormal);
  EXPECT_EQ(bar.commandButtonUndo[3], 0);
  EXPECT_EQ(control(251).cellX, 356);
  EXPECT_EQ(control(251).cellY, 1);
  EXPECT_EQ(control(251).flags & kControlMarked, 0);
  EXPECT_EQ(mainButtonTooltip(251), "Entrench Unit");

  press(251);
  view_.tick();
  UnitRecord& record = gameDatabase().units[static_cast<size_t>(unit)];
  ASSERT_EQ(record.entrenchClass, 1);
  EXPECT_EQ(bar.commandButtonCode[3], 6);
  EXPECT_EQ(bar.commandButtonState[3], kNormal);
  EXPECT_EQ(bar.commandButtonUndo[3], 1);
  EXPECT_EQ(control(251).cellX, 356);
  // The code and the column of the button picture stay the same; the row moves from 1 to 29, the
  // lower face, while the order can be taken back.
  EXPECT_EQ(control(251).cellY, 1 + 28);
  EXPECT_NE(control(251).flags & kControlMarked, 0);

  // Pressed again, the button takes the dig-in back instead of ordering another.
  press(251);
  view_.tick();
  EXPECT_EQ(record.entrenchClass, 0);
  EXPECT_EQ(undoSnapshotKind(), 0);
  EXPECT_EQ(bar.commandButtonUndo[3], 0);
  EXPECT_EQ(control(251).cellY, 1);
  EXPECT_EQ(control(251).flags & kControlMarked, 0);
}

TEST_F(CommandBarScreenTest, TheStripAboveTheStackPanelIsClearedAndTheButtonsPutBack) {
  const int16_t unit = unitThatMayDigIn();
  ASSERT_NE(unit, -1);
  // Green goes over the whole strip first, so that the key colour found later must come from the
  // clearing. The strip ends at x 820 + 203 - 1 = 1022 and y 251 + 29 - 1 = 279, so the points
  // read below include two opposite corners.
  paintRgb(view_.graphics(), kScreenWorkPicture, 820, 251, 203, 29, 0x00FF00);
  // Moved away on purpose: finding it at (963, 251) again shows that the update sets the position,
  // not just the face.
  moveControl(251, 10, 10, 0);
  showStackOf(unit);
  const uint16_t key = displayPixel(view_.graphics(), 0xFF00FF);
  for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{820, 251}, {846, 265}, {900, 278}, {1022, 279}}) {
    EXPECT_EQ(pixelAt(kScreenWorkPicture, x, y), key) << x << ", " << y;
  }
  EXPECT_EQ(control(251).x, 963);
  EXPECT_EQ(control(251).y, 251);
}

TEST_F(CommandBarScreenTest, AUnitAtSeaShowsTheLandingFireItWouldMeet) {
  const int16_t unit = unitThatMayDigIn();
  ASSERT_NE(unit, -1);
  // The lane fires with to-hit 2 over the whole map; the unit has three steps,
  // so three dice come at it.
  TerrainTypeRecord& lane = gameDatabase().terrainTypes[21];
  lane.attrition = 2;
  lane.attritionRange = 99;
  lane.stepMultiple = 0;
  UnitRecord& record = gameDatabase().units[static_cast<size_t>(unit)];
  record.arrivalStatus = 5;
  record.atSea = 1;
  record.onNavalLane = 0;
  record.stepStates = {1, 1, 1, 0};
  record.stepDefence = {1, 1, 1, 0};
  record.topStepIndex = 2;
  GraphicsSystem& graphics = view_.graphics();
  ASSERT_TRUE(graphics.qvgsEnsurePicture(48));
  // Plain colours stand in for the art. The die for to-hit n is taken from row 441 + 27 * (n - 1),
  // so a 2 is read at 441 + 27 = 468; painting that row alone shows that the right die was chosen.
  paintRgb(graphics, 48, 531, 441 + 27 * (2 - 1), 23, 26, 0x0000FF);
  paintRgb(graphics, 48, 361, 566, 26, 23, 0x00FF00);
  showStackOf(unit);
  EXPECT_EQ(commandBarState().commandButtonCode[4], 8);
  const uint16_t shell = displayPixel(graphics, 0x0000FF);
  // The dice are 23 by 26 pixels and lie 25 apart, at x 820, 845 and 870; two opposite corners of
  // each are read. A fourth would begin at 895, so the key colour at 900 shows that there are just
  // three.
  for (int die = 0; die < 3; ++die) {
    EXPECT_EQ(pixelAt(kScreenWorkPicture, 820 + 25 * die, 251), shell) << die;
    EXPECT_EQ(pixelAt(kScreenWorkPicture, 820 + 25 * die + 22, 251 + 25), shell) << die;
  }
  EXPECT_EQ(pixelAt(kScreenWorkPicture, 820 + 25 * 3 + 5, 260), displayPixel(graphics, 0xFF00FF));
  EXPECT_EQ(pixelAt(kScreenWorkPicture, 820 + 141, 251 + 1), displayPixel(graphics, 0x00FF00));
  EXPECT_EQ(pixelAt(kScreenWorkPicture, 820 + 141 + 25, 251 + 23), displayPixel(graphics, 0x00FF00));
  // The range, "99", in black over the icon's middle.
  bool rangeWritten = false;
  // One pixel row across the icon is searched, and a single black pixel is enough, so the exact
  // shape of the digits does not matter.
  for (int32_t x = 820 + 141; x < 820 + 141 + 26; ++x) {
    rangeWritten = rangeWritten || pixelAt(kScreenWorkPicture, x, 251 + 9) == displayPixel(graphics, 0x000000);
  }
  EXPECT_TRUE(rangeWritten);
}

TEST_F(CommandBarScreenTest, AStackNoLongerShownTakesItsCommandsAway) {
  const int16_t unit = unitThatMayDigIn();
  ASSERT_NE(unit, -1);
  showStackOf(unit);
  ASSERT_EQ(commandBarState().commandButtonState[3], kNormal);
  clearSelection(false, true);
  // showStackOf gave the panel the selected stack's address. Null withdraws it, and the following
  // tick hides the buttons.
  setPanelStackMove(nullptr);
  view_.tick();
  for (int16_t state : commandBarState().commandButtonState) EXPECT_EQ(state, kHidden);
  EXPECT_EQ(mainButtonTooltip(251), "No Button Active Here");
}

// The bar's words and the shown unit set by hand, on the small scenario.
class CommandBarActionsTest : public UnitRulesTest {
protected:
  static constexpr int kHq = kit::kSmallUnitCorpsHq;

  void SetUp() override {
    UnitRulesTest::SetUp();
    forget();
    for (int index : {kHq, kCombat}) unit(index).onMap = 1;
    rebuildHexStacks(false, false, false);
  }
  void TearDown() override {
    forget();
    UnitRulesTest::TearDown();
  }
  static void forget() {
    resetCommandButtons();
    hexStackPanelState() = {};
    undoSnapshot() = UndoSnapshot{};
    resetSelectedStack();
    selectFormation(-1);
    // Last, so that a redraw asked for by the resets above is dropped as well; the tests read
    // these requests to see what an action asked for.
    for (int16_t id = 1; id <= 16; ++id) requestPanelRedraw(id, 0);
  }

  // Button `index` carries `code` for the shown unit.
  static void offer(int16_t index, int16_t code, int16_t shownUnit) {
    // This bypasses the rules that choose commands, so a test can pair a code with a unit that
    // might not be offered it. The undo word is left as it was.
    commandBarState().commandButtonState[static_cast<size_t>(index)] = kNormal;
    commandBarState().commandButtonCode[static_cast<size_t>(index)] = code;
    hexStackPanelState().shownUnit = shownUnit;
    hexStackPanelState().shownUnitSlot = 0;
  }
};

TEST_F(CommandBarActionsTest, WithNothingSelectedACommandDoesNothing) {
  unit(kCombat).canAct = 1;
  // The command, the shown unit and its canAct are all in place, so the missing selection is what
  // stops the order.
  offer(3, 6, kCombat);
  runCommandButton(3, 0);
  EXPECT_EQ(unit(kCombat).entrenchClass, 0);
  EXPECT_EQ(undoSnapshotKind(), 0);
  offer(5, 16, kCombat);
  runCommandButton(5, 0);
  EXPECT_EQ(unit(kCombat).holdPosition, 0);
}

TEST_F(CommandBarActionsTest, TheExitCommandMarksTheShownUnitAndItsUndoTakesTheMarkBack) {
  selectStackAt(4, 4, kCombat);
  offer(5, 16, kCombat);
  runCommandButton(5, 0);
  EXPECT_EQ(unit(kCombat).holdPosition, 1);
  // No tick runs here to choose the commands anew, so the undo code 21 is put in the slot by hand.
  offer(5, 21, kCombat);
  runCommandButton(5, 0);
  EXPECT_EQ(unit(kCombat).holdPosition, 0);
}

TEST_F(CommandBarActionsTest, ButtonsOutsideTheBarAreIgnored) {
  selectStackAt(4, 4, kCombat);
  hexStackPanelState().shownUnit = kCombat;
  // The slots run from 0 to 5, so 6 is the first index past the end.
  for (int16_t index : {int16_t{-1}, int16_t{6}, int16_t{300}}) runCommandButton(index, 0);
  EXPECT_EQ(unit(kCombat).holdPosition, 0);
}

TEST_F(CommandBarActionsTest, TheHqRangeButtonsSetTheModeShownOnTheMap) {
  selectStackAt(2, 3, kHq);
  // Codes 11, 12 and 13 set modes 0, 1 and 2. All three go through slot 0, since the code and not
  // the slot decides.
  for (const auto& [code, mode] : std::vector<std::pair<int16_t, uint8_t>>{{13, 2}, {11, 0}, {12, 1}}) {
    requestPanelRedraw(12, 0);
    offer(0, code, kHq);
    runCommandButton(0, 0);
    EXPECT_EQ(unit(kHq).rangeDisplayMode, mode) << code;
    EXPECT_NE(pendingRedrawRequest(12), 0) << code;
  }
  // Code 14 is no range command and -1 names no unit. Both are ignored, so the mode stays at the 1
  // left by the last pass.
  setHqRangeDisplay(kHq, 14);
  setHqRangeDisplay(-1, 13);
  EXPECT_EQ(unit(kHq).rangeDisplayMode, 1);
}

TEST_F(CommandBarActionsTest, TheFormationDisplayHighlightsTheUnitsFormationThenClearsIt) {
  unit(kHq).formationIndex = 1;
  toggleFormationDisplay(kHq);
  EXPECT_EQ(getCurrentFormation(), 1);
  EXPECT_EQ(pendingRedrawRequest(13), 2);
  EXPECT_NE(pendingRedrawRequest(12), 0);
  toggleFormationDisplay(kCombat);
  EXPECT_EQ(getCurrentFormation(), -1);
}

TEST_F(CommandBarActionsTest, TheTooltipNamesTheCommandOrNoButton) {
  struct Case {
    int16_t id;
    int16_t state;
    int16_t code;
    std::string tooltip;
  };
  const std::vector<Case> cases = {
      {248, kNormal, 11, "Show HQ Range"},
      {253, 1, 16, "Exit Unit"},
      {252, 3, 9, "Release Unit (Strong Points Dismantled)"},
      {250, kNormal, 18, ""},
      {249, kHidden, 6, "No Button Active Here"},
      {254, kNormal, 24, "Refit Unit Then Entrench It"},  // read as button 248
  };
  for (const Case& test : cases) {
    resetCommandButtons();
    // Ids wrap round the six slots: 253 gives 5 and 254 gives 6 % 6 = 0, so the last row reads the
    // word of button 248.
    const auto index = static_cast<size_t>((test.id - 248) % 6);
    commandBarState().commandButtonState[index] = test.state;
    commandBarState().commandButtonCode[index] = test.code;
    EXPECT_EQ(mainButtonTooltip(test.id), test.tooltip) << test.id;
  }
}

TEST_F(CommandBarActionsTest, APendingTutorialStartTurnsTheGridOnAndAsksForTheLoadScreenOnceWhenThereIsOne) {
  const struct {
    const char* name;
    bool loadScreenThere;
    size_t requests;
  } cases[] = {
      {"load screen there", true, 1},
      {"no load screen yet: the loaded lesson is played", false, 0},
  };
  for (const auto& test : cases) {
    HeadlessFrontEnd frontEndScreens;
    frontEndScreens.tutorialStartPending = true;
    installFrontEnd(&frontEndScreens);
    RecordingScreen screen;
    if (!test.loadScreenThere) screen.missingScreens.push_back(111);
    setDisplayOption(SWITCH_HEX_GRID, 0);
    offer(3, 6, kCombat);
    StackMoveRecord shown;
    shown.units[0] = static_cast<int16_t>(kCombat);
    updateCommandBar(&shown);
    EXPECT_EQ(getDisplayOption(SWITCH_HEX_GRID), 1) << test.name;
    EXPECT_FALSE(frontEndScreens.tutorialStartPending) << test.name;
    EXPECT_EQ(screen.requestedScreens.size(), test.requests) << test.name;
    EXPECT_EQ(commandBarState().commandButtonState[3], kHidden) << test.name;
    // The first update cleared the pending flag, so this one asks for nothing more.
    updateCommandBar(&shown);
    EXPECT_EQ(screen.requestedScreens.size(), test.requests) << test.name;
    // Taken out before the local front end goes out of scope, or the installed pointer would
    // dangle.
    installFrontEnd(nullptr);
    setDisplayOption(SWITCH_HEX_GRID, 0);
  }
}

}  // namespace
}  // namespace vostrel::test::command_bar_test
