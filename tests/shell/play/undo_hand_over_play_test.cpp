// The end of a side's turn ends its undo, played through the program's window
// on the demo battle at this computer: the Axis finds a combat stack with the
// unit finder and moves it one hex, which the undo button could take back;
// the end-turn button and the prompt's "Yes" hand the turn to the Allied
// side, whose undo button is disabled and, pressed all the same, leaves the
// Axis move where it is; the finder then lists the Allied units.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "data/game_database.h"
#include "game/panels/unit_finder/unit_finder_state.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_ids.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/route_arrows.h"
#include "rules/map/selection/selected_stack.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/prompts/prompt.h"
#include "shell/prompts/prompt_layout.h"
#include "shell/start_up/start_up.h"
#include "ui/control_table/control_record.h"
#include "ui/screen/screen_state.h"

namespace vostrel {
namespace {

using test::clickAt;
using test::fault;
using test::Hex;
using test::hexCentre;
using test::reach;
using test::ScreenPoint;
using test::settled;
using test::stillWaiting;

// The 1024 x 768 layout's end-turn, finder and combat-finder buttons.
constexpr ScreenPoint kEndTurnButton{1001, 41};
constexpr ScreenPoint kUnitFinderButton{84, 732};
constexpr ScreenPoint kCombatFinderButton{175, 641};
// Every moveOn sends the pointer here after the step's own click or press, so it does not linger
// over the control or hex just used.
constexpr ScreenPoint kRestingPlace{1000, 700};
// Also the index into the finder's per-type arrays, so finderLastPicked[5] is the last combat unit
// picked.
constexpr uint8_t kCombatType = 5;
// The finder's lists by unit type: combat, support, artillery, headquarters.
constexpr uint8_t kFinderTypes[] = {5, 2, 3, 4};

// The steps run in this order, each leaving for the next once its condition holds. awaitMover can
// repeat itself, once for each stack that has no hex to move to.
enum class Step {
  awaitAxisTurn,
  awaitFinder,
  awaitMover,
  awaitRoute,
  awaitMoveEnd,
  awaitPromptOrHandOff,
  awaitAlliedTurn,
  awaitUndoPressed,
  awaitAlliedFinder,
  awaitFinderClosed,
  settle,
};

// What the ticks saw, kept for the test body, which checks it only after winMain has returned. The
// starting values stand for "not seen": a play that stops before the Allied finder leaves
// finderUnitsListed at 0 and so fails the check that it is above 0.
struct HandOverPlay {
  Step step = Step::awaitAxisTurn;
  int16_t mover = -1;
  Hex target;
  bool undoEnabledAfterTheMove = false;
  bool promptAnswered = false;
  int16_t undoDrawnOnTheAlliedTurn = -1;
  int16_t undoRuledOnTheAlliedTurn = -1;
  bool moveKept = false;
  int16_t sideAfterTheUndoPress = 0;
  int16_t finderCountrySide = 0;
  int finderUnitsListed = 0;
  int finderUnitsOfAnotherSide = 0;
};

// The tick function takes no arguments, so the steps, the tick and the test body share this one
// record. It outlives a single play, which is why startTheDemo resets it.
HandOverPlay& play() {
  static HandOverPlay record;
  return record;
}

// The pointer goes to the resting place even when the step has just pressed a button down on a
// hex. The later release therefore gives the hex's centre itself instead of relying on where the
// pointer is.
bool moveOn(Step next, const char* milestone) {
  play().step = next;
  test::pointTo(kRestingPlace);
  return reach(milestone);
}

// The index must name a real unit: -1, the finder's "none", would turn into a huge size_t. Callers
// test for -1 before they come here.
const UnitRecord& unitAt(int16_t index) { return gameDatabase().units[static_cast<size_t>(index)]; }

// A unit off the map is nowhere, even if its stored column and row still match the hex.
bool isAt(const UnitRecord& unit, Hex hex) { return unit.onMap != 0 && unit.column == hex.column && unit.row == hex.row; }

ScreenPoint centreOf(const ControlRecord& control) { return {control.x + control.w / 2, control.y + control.h / 2}; }

// Reads the state the control was last drawn with, while mainScreenButtonState gives the state the
// rules ask for. The play records both, since they could differ. -1 means the screen has no such
// control.
int16_t drawnUndoState() {
  const ControlRecord* undo = findScreenControl(kUndoButton);
  return undo != nullptr ? undo->drawnState : int16_t{-1};
}

// Gives the first of the six neighbours that is on the map, empty, inside the window and open to
// the selection. canSelectionEnterHex judges the stack selected now, so the mover must be selected
// before this is called. The null test comes first because unitsIn needs a cell.
std::optional<Hex> enterableNeighbour(Hex start) {
  for (int direction = 0; direction < 6; ++direction) {
    Hex next = start;
    stepHex(next.column, next.row, direction, 1, ScenarioRect{});
    const HexCell* cell = test::cellOf(next);
    if (cell == nullptr || test::unitsIn(*cell) != 0 || !test::wellInsideTheWindow(next, 1) ||
        !canSelectionEnterHex(next.column, next.row).allowed) {
      continue;
    }
    return next;
  }
  return std::nullopt;
}

bool awaitAxisTurn() {
  // A value means the screen is not ready: true asks for another tick, false means the wait is
  // over and becomes a fault. An empty optional lets the step go on.
  if (const std::optional<bool> waiting = test::waitForTheMainScreen()) {
    return *waiting || fault("the main screen never came up");
  }
  if (gameState().sideToMove != kSideAxis) return fault("the Axis does not move first");
  clickAt(kUnitFinderButton);
  return moveOn(Step::awaitFinder, "finder opened");
}

bool awaitFinder() {
  if (isUnitFinderOpen() == 0) return stillWaiting() || fault("the finder did not open");
  if (!settled()) return true;
  clickAt(kCombatFinderButton);
  return moveOn(Step::awaitMover, "combat button pressed");
}

// The combat stack the finder selected moves one hex when it can; else the
// finder's next one is tried.
bool awaitMover() {
  HandOverPlay& record = play();
  const int16_t picked = unitFinderState().finderLastPicked[kCombatType];
  const StackMoveRecord& stack = selectedStack();
  // On a repeat, record.mover still holds the stack that could not move, so the finder's old pick
  // is not taken for a new one. The -1 test must stay ahead of the unitAt calls. The selection
  // must also start at the picked unit's hex, since the move is ordered for whatever is selected.
  if (picked == -1 || picked == record.mover || selectedUnitCount() == 0 || stack.startCol != unitAt(picked).column ||
      stack.startRow != unitAt(picked).row) {
    return stillWaiting() || fault("the combat button selected no new stack");
  }
  if (!settled()) return true;
  // Stored before the search for a hex, so that a stack without one is known on the next tick. If
  // unit 12 is hemmed in, mover becomes 12 and the step waits until the finder picks another, say
  // 15.
  record.mover = picked;
  const std::optional<Hex> next = enterableNeighbour({unitAt(picked).column, unitAt(picked).row});
  if (!next) {
    clickAt(kCombatFinderButton);
    test::restartTheStep();
    return true;
  }
  record.target = *next;
  // Only the press is sent here. The release waits in awaitRoute until the press has made this hex
  // the target, so the move ordered is the one to the recorded hex.
  test::pointTo(hexCentre(record.target));
  test::injectButton(hexCentre(record.target), true);
  return moveOn(Step::awaitRoute, "target pressed");
}

bool awaitRoute() {
  const HandOverPlay& record = play();
  const StackMoveRecord& stack = selectedStack();
  if (stack.targetCol != record.target.column || stack.targetRow != record.target.row) {
    return stillWaiting() || fault("the press did not make the hex the target");
  }
  test::injectButton(hexCentre(record.target), false);
  return moveOn(Step::awaitMoveEnd, "move ordered");
}

bool awaitMoveEnd() {
  HandOverPlay& record = play();
  // Both tests are needed: before the move starts no animation runs either, and only the unit's
  // position tells that from a finished move.
  if (isMoveAnimationRunning() != 0 || !isAt(unitAt(record.mover), record.target)) {
    return stillWaiting() || fault("the stack did not reach its target");
  }
  if (!settled()) return true;
  // Read before the end-turn click, while the move is still the Axis's own. Without this the
  // disabled button on the Allied turn would prove nothing, as it might have been disabled all
  // along.
  record.undoEnabledAfterTheMove =
      mainScreenButtonState(kUndoButton) == kControlStateNormal && drawnUndoState() == kControlStateNormal;
  clickAt(kEndTurnButton);
  return moveOn(Step::awaitPromptOrHandOff, "end turn pressed");
}

// The turn may end through the prompt or without one, and the play follows both ways. Only the
// prompt branch sets promptAnswered, so the test can tell them apart.
bool awaitPromptOrHandOff() {
  HandOverPlay& record = play();
  if (isPromptOpen()) {
    if (promptState().kind != kPromptEndTurn) return fault("another prompt than the end of turn's opened");
    // Button 0 is "Yes". Its offset counts from the prompt's corner, and half the button's width
    // and height lead to its middle.
    const PromptPoint yes = promptButtonOffset(0);
    clickAt({promptState().x + yes.x + kPromptButtonWidth / 2, promptState().y + yes.y + kPromptButtonHeight / 2});
    record.promptAnswered = true;
    return moveOn(Step::awaitAlliedTurn, "end of turn confirmed");
  }
  if (gameState().sideToMove != kSideAxis) return moveOn(Step::awaitAlliedTurn, "turn ended");
  return stillWaiting() || fault("the end-turn button ended nothing");
}

bool awaitAlliedTurn() {
  HandOverPlay& record = play();
  // The side can change while a prompt is still up, so the step waits for both before it looks at
  // the main screen.
  if (gameState().sideToMove != kSideAllied || isPromptOpen()) {
    return stillWaiting() || fault("the Allied turn never came");
  }
  if (const std::optional<bool> waiting = test::waitForTheMainScreen()) {
    return *waiting || fault("the Allied main screen never came up");
  }
  // Both states are read before the click below, so they show the button as the Allied turn opened
  // with it.
  record.undoDrawnOnTheAlliedTurn = drawnUndoState();
  record.undoRuledOnTheAlliedTurn = mainScreenButtonState(kUndoButton);
  const ControlRecord* undo = findScreenControl(kUndoButton);
  if (undo == nullptr) return fault("the main screen has no undo button");
  // The press goes to the button although it should be disabled: the test wants to see that the
  // press itself changes nothing.
  clickAt(centreOf(*undo));
  return moveOn(Step::awaitUndoPressed, "undo pressed on the Allied turn");
}

bool awaitUndoPressed() {
  HandOverPlay& record = play();
  // Gives the press time to take effect, so that an undo it set off would show in the unit's
  // position.
  if (!settled()) return true;
  record.moveKept = isAt(unitAt(record.mover), record.target);
  record.sideAfterTheUndoPress = gameState().sideToMove;
  clickAt(kUnitFinderButton);
  return moveOn(Step::awaitAlliedFinder, "finder opened on the Allied turn");
}

bool awaitAlliedFinder() {
  HandOverPlay& record = play();
  if (isUnitFinderOpen() == 0) return stillWaiting() || fault("the finder did not open on the Allied turn");
  if (!settled()) return true;
  const UnitFinderState& finder = unitFinderState();
  // Without a country record finderCountrySide keeps its 0.
  if (const CountryRecord* country = countryRecord(finder.finderBuiltForCountry)) {
    record.finderCountrySide = country->side;
  }
  // Looks at the first unit of each list only, so at most four units are counted. -1 marks an
  // empty list and is passed over.
  for (const uint8_t type : kFinderTypes) {
    const int16_t first = finder.finderFirstUnit[type];
    if (first == -1) continue;
    ++record.finderUnitsListed;
    if (unitAt(first).side != kSideAllied) ++record.finderUnitsOfAnotherSide;
  }
  // Closed again, so that the next play starts as a fresh program does.
  clickAt(kUnitFinderButton);
  return moveOn(Step::awaitFinderClosed, "Allied units found");
}

bool awaitFinderClosed() {
  if (isUnitFinderOpen() != 0) return stillWaiting() || fault("the finder did not close");
  return moveOn(Step::settle, "finder closed");
}

// One tick of the play: true asks for another, false ends it. The settle step keeps going until
// the last click's events are done.
bool playTheHandOver() {
  switch (play().step) {
    case Step::awaitAxisTurn: return awaitAxisTurn();
    case Step::awaitFinder: return awaitFinder();
    case Step::awaitMover: return awaitMover();
    case Step::awaitRoute: return awaitRoute();
    case Step::awaitMoveEnd: return awaitMoveEnd();
    case Step::awaitPromptOrHandOff: return awaitPromptOrHandOff();
    case Step::awaitAlliedTurn: return awaitAlliedTurn();
    case Step::awaitUndoPressed: return awaitUndoPressed();
    case Step::awaitAlliedFinder: return awaitAlliedFinder();
    case Step::awaitFinderClosed: return awaitFinderClosed();
    case Step::settle: return !settled();
  }
  return false;
}

// Runs when winMain calls it back, and clears what an earlier play left in the shared record
// before the first tick.
void startTheDemo() {
  play() = HandOverPlay{};
  test::startDemoPlay(playTheHandOver);
}

using UndoHandOverPlayTest = test::DemoPlayTest;

TEST_F(UndoHandOverPlayTest, TheNextSideCannotUndoTheMoveAndFindsItsOwnUnits) {
  // The whole play happens inside this call; the checks below only read what it recorded.
  EXPECT_EQ(winMain("", "", startTheDemo), 0);
  test::expectPlayReached("finder closed");
  const HandOverPlay& played = play();
  EXPECT_TRUE(played.undoEnabledAfterTheMove) << "the Axis could still take its move back";
  EXPECT_TRUE(played.promptAnswered) << "the demo battle's first turn asks before it ends";
  EXPECT_EQ(played.undoRuledOnTheAlliedTurn, kControlStateDisabled);
  EXPECT_EQ(played.undoDrawnOnTheAlliedTurn, kControlStateDisabled);
  EXPECT_TRUE(played.moveKept);
  EXPECT_EQ(played.sideAfterTheUndoPress, kSideAllied);
  EXPECT_EQ(played.finderCountrySide, kSideAllied);
  EXPECT_GT(played.finderUnitsListed, 0);
  EXPECT_EQ(played.finderUnitsOfAnotherSide, 0);
}

}  // namespace
}  // namespace vostrel
