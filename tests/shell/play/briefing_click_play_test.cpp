// A click belongs to what is under it, played through the program's window
// on the demo battle: with the briefing boxes shown over the map, a stack
// is selected beside them and a click on the briefing text, over a hex the
// stack could move to, leaves the stack's target and the stack as they were;
// once the boxes are switched off, the same click moves the stack there.
// Runs on SDL's dummy driver and, registered a second time, in a real X
// window under Xvfb.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "data/game_database.h"
#include "game/pointer/map_pointer.h"
#include "game/view/briefing_boxes.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/start_up/start_up.h"
#include "ui/control_table/control_record.h"
#include "ui/input/input_event.h"
#include "ui/screen/screen_state.h"

namespace vostrel::briefing_click_play_test {
namespace {

using test::cellOf;
using test::clickAt;
using test::fault;
using test::Hex;
using test::hexCentre;
using test::reach;
using test::ScreenPoint;
using test::settled;
using test::stillWaiting;
using test::unitsIn;
using test::viewOrigin;
using test::wellInsideTheWindow;

constexpr int16_t kBriefingButton = 214;
constexpr int16_t kDeselectButton = 225;
// Away from the window's edges, where the view would scroll.
constexpr int16_t kInnerMargin = 2;
constexpr int32_t kBoxWidth = 486;

enum class Step {
  awaitMainScreen,
  awaitBriefing,
  selectStack,
  awaitSelection,
  awaitDeselection,
  awaitClickOnBriefing,
  awaitBriefingGone,
  awaitMove,
  settle,
};

struct BriefingPlay {
  Step step = Step::awaitMainScreen;
  std::vector<Hex> stacksToTry;
  Hex start;
  Hex underText;  // a hex the selection may move to, under the briefing
  int16_t targetColumn = 0;  // the selection's target before the click
  int16_t targetRow = 0;
  // After the click on the briefing.
  bool selectionKept = false;
  bool targetKept = false;
  bool stackStayed = false;
  // After the same click without the briefing.
  Hex moverHex;
};

BriefingPlay& play() {
  static BriefingPlay record;
  return record;
}

bool moveOn(Step next, const char* milestone) {
  play().step = next;
  return reach(milestone);
}

ScreenPoint controlCentre(int16_t id) {
  const ControlRecord* control = findScreenControl(id);
  if (control == nullptr) return {};
  return {control->x + control->w / 2, control->y + control->h / 2};
}

bool onTheBriefing(ScreenPoint point) {
  const BriefingBoxLayout& boxes = mapViewState().briefing;
  return point.x >= boxes.left && point.x < boxes.left + kBoxWidth && point.y >= boxes.top &&
         point.y < boxes.top + boxes.totalHeight;
}

// The side to move's units standing alone inside the window beside the boxes.
std::vector<Hex> stacksToTry() {
  std::vector<Hex> stacks;
  for (const UnitRecord& unit : gameDatabase().units) {
    const Hex hex{unit.column, unit.row};
    const HexCell* cell = cellOf(hex);
    if (unit.onMap == 0 || unit.side != gameState().sideToMove || unit.alwaysGeneric != 0 || cell == nullptr ||
        !wellInsideTheWindow(hex, kInnerMargin) || unitsIn(*cell) != 1 || onTheBriefing(hexCentre(hex))) {
      continue;
    }
    stacks.push_back(hex);
  }
  return stacks;
}

// A hex inside the window, under the briefing, that the selection may move to.
std::optional<Hex> moveTargetUnderTheBriefing() {
  const Hex origin = viewOrigin();
  const MapViewLayout& layout = mapViewLayout();
  for (int16_t column = origin.column; column <= origin.column + layout.visibleColumns; ++column) {
    for (int16_t row = origin.row; row <= origin.row + layout.visibleRows; ++row) {
      const Hex hex{column, row};
      const ScreenPoint centre = hexCentre(hex);
      if (cellOf(hex) == nullptr || !wellInsideTheWindow(hex, kInnerMargin) || !onTheBriefing(centre)) continue;
      const InputEvent over{.type = kEventMove, .x = centre.x, .y = centre.y};
      if (pointerKindAt(over, kEventMove) == kPointerMove) return hex;
    }
  }
  return std::nullopt;
}

bool awaitMainScreen() {
  if (const std::optional<bool> waiting = test::waitForTheMainScreen()) {
    return *waiting || fault("the main screen never came up");
  }
  clickAt(controlCentre(kBriefingButton));
  return moveOn(Step::awaitBriefing, "briefing button pressed");
}

bool awaitBriefing() {
  if (isBriefingShown() == 0 || mapViewState().briefing.totalHeight == 0) {
    return stillWaiting() || fault("the briefing button did not show the boxes");
  }
  if (!settled()) return true;
  play().stacksToTry = stacksToTry();
  return moveOn(Step::selectStack, "briefing shown");
}

bool selectStack() {
  BriefingPlay& p = play();
  if (p.stacksToTry.empty()) return fault("no stack beside the briefing can move under it");
  p.start = p.stacksToTry.front();
  p.stacksToTry.erase(p.stacksToTry.begin());
  clickAt(hexCentre(p.start));
  return moveOn(Step::awaitSelection, "stack clicked");
}

bool awaitSelection() {
  BriefingPlay& p = play();
  const StackMoveRecord& stack = selectedStack();
  if (selectedUnitCount() == 0 || stack.startCol != p.start.column || stack.startRow != p.start.row) {
    return stillWaiting() || fault("the click did not select the stack");
  }
  if (!settled()) return true;
  const std::optional<Hex> target = moveTargetUnderTheBriefing();
  if (!target.has_value()) {
    clickAt(controlCentre(kDeselectButton));
    return moveOn(Step::awaitDeselection, "stack cannot move under the briefing");
  }
  p.underText = *target;
  p.targetColumn = stack.targetCol;
  p.targetRow = stack.targetRow;
  clickAt(hexCentre(p.underText));
  return moveOn(Step::awaitClickOnBriefing, "briefing clicked");
}

bool awaitDeselection() {
  if (selectedUnitCount() != 0) return stillWaiting() || fault("the deselect button did not deselect");
  return moveOn(Step::selectStack, "stack deselected");
}

// The click has had its ticks and frames: nothing of it reached the map.
bool awaitClickOnBriefing() {
  BriefingPlay& p = play();
  if (!settled()) return true;
  const StackMoveRecord& stack = selectedStack();
  p.selectionKept = selectedUnitCount() != 0 && stack.startCol == p.start.column && stack.startRow == p.start.row;
  p.targetKept = stack.targetCol == p.targetColumn && stack.targetRow == p.targetRow;
  p.stackStayed = isMoveAnimationRunning() == 0 && cellOf(p.start) != nullptr && unitsIn(*cellOf(p.start)) == 1;
  clickAt(controlCentre(kBriefingButton));
  return moveOn(Step::awaitBriefingGone, "briefing click looked at");
}

bool awaitBriefingGone() {
  if (isBriefingShown() != 0) return stillWaiting() || fault("the briefing button did not hide the boxes");
  if (!settled()) return true;
  clickAt(hexCentre(play().underText));
  return moveOn(Step::awaitMove, "map clicked");
}

bool awaitMove() {
  BriefingPlay& p = play();
  const HexCell* target = cellOf(p.underText);
  if (isMoveAnimationRunning() != 0 || target == nullptr || unitsIn(*target) == 0) {
    return stillWaiting() || fault("the click without the briefing did not move the stack");
  }
  if (!settled()) return true;
  const StackMoveRecord& stack = selectedStack();
  p.moverHex = {stack.startCol, stack.startRow};
  return moveOn(Step::settle, "stack moved");
}

bool playTheBriefingClick() {
  switch (play().step) {
    case Step::awaitMainScreen: return awaitMainScreen();
    case Step::awaitBriefing: return awaitBriefing();
    case Step::selectStack: return selectStack();
    case Step::awaitSelection: return awaitSelection();
    case Step::awaitDeselection: return awaitDeselection();
    case Step::awaitClickOnBriefing: return awaitClickOnBriefing();
    case Step::awaitBriefingGone: return awaitBriefingGone();
    case Step::awaitMove: return awaitMove();
    case Step::settle: return !settled();
  }
  return false;
}

void startTheDemo() {
  play() = BriefingPlay{};
  test::startDemoPlay(playTheBriefingClick);
}

class BriefingClickPlayTest : public test::DemoPlayTest {};

TEST_F(BriefingClickPlayTest, AClickOnTheBriefingLeavesTheSelectionsTargetAsItWas) {
  root_.writeFile("build/game/TEV_window", "");

  EXPECT_EQ(winMain("", "", startTheDemo), 0);

  const BriefingPlay& p = play();
  test::expectPlayReached("stack moved");
  EXPECT_TRUE(p.selectionKept) << "from " << p.start;
  EXPECT_TRUE(p.targetKept) << "clicked " << p.underText;
  EXPECT_TRUE(p.stackStayed);
  EXPECT_EQ(p.moverHex, p.underText);
}

}  // namespace
}  // namespace vostrel::briefing_click_play_test
