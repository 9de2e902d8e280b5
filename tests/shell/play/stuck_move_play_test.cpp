// A stack that has spent its operation points, played through the program's
// window on the demo battle: an Axis unit that stands alone and has no
// points left is clicked; a press on the hex beside it traces its way there,
// and the release orders nothing: the prompt says in words why, stays up
// until its "Ok" is clicked, and the unit stands where it stood.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "data/game_database.h"
#include "game/pointer/map_pointer.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/units/values/unit_held_back.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/prompts/prompt.h"
#include "shell/prompts/prompt_layout.h"
#include "shell/start_up/start_up.h"

namespace vostrel::stuck_move_play_test {
namespace {

using test::fault;
using test::Hex;
using test::hexCentre;
using test::reach;
using test::settled;
using test::stillWaiting;

enum class Step { awaitAxisTurn, awaitSelection, awaitRoute, awaitMessage, awaitMessageClosed, settle };

struct StuckPlay {
  Step step = Step::awaitAxisTurn;
  int16_t unit = -1;
  Hex start;
  Hex target;
  bool wayTraced = false;
  std::string title;
  std::string message;
  bool stillOpenAfterTheRelease = false;
  bool moved = true;
};

StuckPlay& play() {
  static StuckPlay record;
  return record;
}

bool moveOn(Step next, const char* milestone) {
  play().step = next;
  return reach(milestone);
}

UnitRecord& unitAt(int16_t index) { return gameDatabase().units[static_cast<size_t>(index)]; }

// The Axis unit alone well inside the window that the turn start left free
// to move, beside an empty hex the pointer would route it to.
std::optional<int16_t> loneAxisUnit() {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    const HexCell* cell = test::cellOf({unit.column, unit.row});
    if (unit.onMap == 0 || unit.side != kSideAxis || cell == nullptr || test::unitsIn(*cell) != 1 ||
        !test::wellInsideTheWindow({unit.column, unit.row}, 2) || heldBackCause(unit) != HeldBack::notHeld) {
      continue;
    }
    return static_cast<int16_t>(index);
  }
  return std::nullopt;
}

InputEvent moveEventAt(Hex hex) {
  const test::ScreenPoint centre = hexCentre(hex);
  return InputEvent{.type = kEventMove, .x = centre.x, .y = centre.y};
}

// A hex beside the selected unit that the pointer offers as a target the
// stack cannot reach (pointer kind 10).
std::optional<Hex> unreachableNeighbour(Hex start) {
  for (int direction = 0; direction < 6; ++direction) {
    Hex next = start;
    stepHex(next.column, next.row, direction, 1);
    const HexCell* cell = test::cellOf(next);
    if (cell == nullptr || test::unitsIn(*cell) != 0) continue;
    if (pointerKindAt(moveEventAt(next), kEventMove) == kPointerMoveUnreasoned) return next;
  }
  return std::nullopt;
}

bool awaitAxisTurn() {
  if (const std::optional<bool> waiting = test::waitForTheMainScreen()) {
    return *waiting || fault("the Axis turn never opened");
  }
  const std::optional<int16_t> unit = loneAxisUnit();
  if (!unit) return fault("no Axis unit stands alone in the window");
  StuckPlay& record = play();
  record.unit = *unit;
  UnitRecord& stuck = unitAt(*unit);
  // As a unit that has moved as far as it could this turn.
  stuck.operationPoints = 0;
  stuck.extraOperationPoints = 0;
  record.start = {stuck.column, stuck.row};
  test::clickAt(hexCentre(record.start));
  return moveOn(Step::awaitSelection, "unit without points clicked");
}

bool awaitSelection() {
  StuckPlay& record = play();
  const StackMoveRecord& stack = selectedStack();
  if (selectedUnitCount() == 0 || stack.startCol != record.start.column || stack.startRow != record.start.row) {
    return stillWaiting() || fault("the click did not select the unit");
  }
  if (!settled()) return true;
  const std::optional<Hex> target = unreachableNeighbour(record.start);
  if (!target) return fault("no empty hex beside the unit is offered as a target");
  record.target = *target;
  test::pointTo(hexCentre(record.target));
  test::injectButton(hexCentre(record.target), true);
  return moveOn(Step::awaitRoute, "target pressed");
}

bool awaitRoute() {
  StuckPlay& record = play();
  const StackMoveRecord& stack = selectedStack();
  if (stack.targetCol != record.target.column || stack.targetRow != record.target.row) {
    return stillWaiting() || fault("the press did not make the hex the target");
  }
  record.wayTraced = stack.route[0] != 0;
  test::injectButton(hexCentre(record.target), false);
  return moveOn(Step::awaitMessage, "target released");
}

bool awaitMessage() {
  StuckPlay& record = play();
  if (!isPromptOpen()) return stillWaiting() || fault("the release told nothing");
  // The release's own events are past: what is open now stays open.
  if (!settled()) return true;
  record.title = promptState().title;
  record.message = promptState().message;
  record.stillOpenAfterTheRelease = isPromptOpen() && promptState().kind == kPromptMessage;
  const UnitRecord& stuck = unitAt(record.unit);
  record.moved = isMoveAnimationRunning() != 0 || stuck.column != record.start.column || stuck.row != record.start.row;
  const PromptPoint ok = promptButtonOffset(1);
  test::clickAt({promptState().x + ok.x + kPromptButtonWidth / 2, promptState().y + ok.y + kPromptButtonHeight / 2});
  return moveOn(Step::awaitMessageClosed, "Ok clicked");
}

bool awaitMessageClosed() {
  if (isPromptOpen()) return stillWaiting() || fault("Ok did not close the message");
  return moveOn(Step::settle, "message closed");
}

bool playTheStuckMove() {
  switch (play().step) {
    case Step::awaitAxisTurn: return awaitAxisTurn();
    case Step::awaitSelection: return awaitSelection();
    case Step::awaitRoute: return awaitRoute();
    case Step::awaitMessage: return awaitMessage();
    case Step::awaitMessageClosed: return awaitMessageClosed();
    case Step::settle: return !settled();
  }
  return false;
}

void startTheDemo() {
  play() = StuckPlay{};
  test::startDemoPlay(playTheStuckMove);
}

using StuckMovePlayTest = test::DemoPlayTest;

TEST_F(StuckMovePlayTest, AReleaseThatMovesNothingSaysWhyOnScreen) {
  EXPECT_EQ(winMain("", "", startTheDemo), 0);
  test::expectPlayReached("message closed");
  const StuckPlay& played = play();
  EXPECT_TRUE(played.wayTraced);
  EXPECT_TRUE(played.stillOpenAfterTheRelease);
  EXPECT_EQ(played.title, "Cannot Move");
  EXPECT_EQ(played.message, unitAt(played.unit).name + ": no operation points left this turn");
  EXPECT_FALSE(played.moved);
}

}  // namespace
}  // namespace vostrel::stuck_move_play_test
