// A game played through the program's window: the main loop on the demo
// battle, the view scrolled by the pointer at the screen's edge, a stack
// selected and moved three hexes by pointer events. Runs on SDL's dummy
// driver and, registered a second time, in a real X window under Xvfb.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/counters/counter_sheets.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_state.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "gfx/system/graphics_system.h"
#include "gfx/system/ready_graphics.h"
#include "platform/display/display_window.h"
#include "platform/messages/event_injection.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "rules/map/display_switches.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/move_route.h"
#include "rules/map/movement/route_arrows.h"
#include "rules/map/selection/selected_stack.h"
#include "shell/start_up/start_up.h"

namespace vostrel::main_screen_play_test {
namespace {

using test::fault;
using test::playProgress;
using test::reach;
using test::restartTheStep;
using test::settled;
using test::stillWaiting;
using test::waitForTheMainScreen;
using test::cellOf;
using test::clickAt;
using test::CounterPixel;
using test::counterLook;
using test::Hex;
using test::hexCentre;
using test::injectButton;
using test::kFrontBuffer;
using test::lookAtPicture;
using test::pointTo;
using test::shownPixels;
using test::ScreenPoint;
using test::standingCounter;
using test::unitsIn;
using test::viewOrigin;
using test::wellInsideTheWindow;

constexpr int16_t kRouteLength = 3;
// Stacks and targets this far inside the window's edges, so that the move
// stays in view and the view never scrolls under it.
constexpr int16_t kInnerMargin = 4;
constexpr uint32_t kLeftButtonHeld = 0x01;
// A counter left behind lies this near its hex's own place: the first steps
// out of a hex move it 2 to 9 pixels. The moving counter and the standing
// ones of neighbouring hexes lie further.
constexpr int32_t kLeftBehindReach = 9;

// The most pixels of the look shown with the counter's corner up to `reach`
// pixels from `corner` either way.
int mostShownNear(const PictureSurface& picture, const std::vector<CounterPixel>& look, ScreenPoint corner,
                  int32_t reach) {
  int most = 0;
  for (int32_t dy = -reach; dy <= reach; ++dy) {
    for (int32_t dx = -reach; dx <= reach; ++dx) {
      most = std::max(most, shownPixels(picture, look, {corner.x + dx, corner.y + dy}));
    }
  }
  return most;
}

enum class Step {
  awaitMainScreen,
  awaitScroll,
  awaitScrollEnd,
  selectStack,
  awaitSelection,
  awaitDeselection,
  pressTarget,
  awaitTarget,
  awaitMoveStart,
  watchMove,
  settleSelected,
  awaitDeselectionAtTarget,
  settle
};

// Where the moving counter should be drawn, as the animation stood.
struct MovingCounter {
  Hex hex;
  int16_t dx = 0;
  int16_t dy = 0;
};

struct Play {
  Step step = Step::awaitMainScreen;

  Hex originBefore;
  Hex originAfter;
  std::vector<int16_t> stacksToTry;
  int16_t mover = -1;
  Hex start;
  std::vector<Hex> targetsToTry;
  Hex target;
  std::vector<Hex> route;  // the hexes of the ordered move, the start first
  std::vector<CounterPixel> look;
  std::optional<MovingCounter> lastLook;  // the animation at the tick before
  std::vector<Hex> movingCounterSeenAt;
  int leftBehind = 0;  // the most of the counter seen near a hex it had left
  Hex leftBehindHex;
  // After the move.
  Hex selectedHex;
  uint8_t selectedUnits = 0;
  Hex moverHex;
  int counterAtTarget = -1;  // pixels of it in the window, once deselected
};

Play& play() {
  static Play thePlay;
  return thePlay;
}

bool moveOn(Step next, const char* milestone) {
  play().step = next;
  return reach(milestone);
}


// The side to move's units standing alone well inside the window.
std::vector<int16_t> stacksToTry() {
  std::vector<int16_t> stacks;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    const Hex hex{unit.column, unit.row};
    const HexCell* cell = cellOf(hex);
    if (unit.onMap == 0 || unit.side != gameState().sideToMove || unit.alwaysGeneric != 0 || cell == nullptr ||
        !wellInsideTheWindow(hex, kInnerMargin) || unitsIn(*cell) != 1 || strongPoint(*cell) != kNoIndex) {
      continue;
    }
    stacks.push_back(static_cast<int16_t>(index));
  }
  return stacks;
}

// Empty hexes three hexes from the start that the selection may enter.
std::vector<Hex> targetsToTry(Hex start) {
  std::vector<Hex> targets;
  const Hex origin = viewOrigin();
  const MapViewLayout& layout = mapViewLayout();
  for (int16_t column = origin.column; column <= origin.column + layout.visibleColumns; ++column) {
    for (int16_t row = origin.row; row <= origin.row + layout.visibleRows; ++row) {
      const Hex hex{column, row};
      const HexCell* cell = cellOf(hex);
      if (cell == nullptr || !wellInsideTheWindow(hex, kInnerMargin) || unitsIn(*cell) != 0 || strongPoint(*cell) != kNoIndex ||
          hexDistance(start.column, start.row, column, row) != kRouteLength || !canSelectionEnterHex(column, row).allowed) {
        continue;
      }
      targets.push_back(hex);
    }
  }
  return targets;
}

// The hexes the selection's traced route passes, from its start; empty when
// it does not end on the target.
std::vector<Hex> tracedRoute(Hex target) {
  const StackMoveRecord& stack = selectedStack();
  if (stack.targetCol != target.column || stack.targetRow != target.row) return {};
  std::vector<Hex> route{{stack.startCol, stack.startRow}};
  for (size_t step = 0; step < stack.routeStepsUsable && step < stack.route.size(); ++step) {
    Hex next = route.back();
    if (stack.route[step] == 0 ||
        stepHex(next.column, next.row, routeStepDirection(stack.route[step]), 1, ScenarioRect{}) == 0) {
      return {};
    }
    route.push_back(next);
  }
  return route.back() == target ? route : std::vector<Hex>{};
}

bool awaitMainScreen(Play& p) {
  if (const std::optional<bool> waiting = waitForTheMainScreen()) return *waiting;
  p.originBefore = viewOrigin();
  const int32_t lastColumn = activeScenario().mapColumns - mapViewLayout().visibleColumns;
  GraphicsSystem* graphics = readyGraphicsSystem();
  const int32_t rightEdge = graphics != nullptr ? graphics->qvgsGetScreenWidth() - 1 : 1023;
  // The middle of the left or right edge, whichever the view can move toward.
  if (p.originBefore.column < lastColumn) {
    pointTo({rightEdge, 384});
  } else if (p.originBefore.column > 0) {
    pointTo({0, 384});
  } else {
    return fault("the view cannot scroll sideways");
  }
  return moveOn(Step::awaitScroll, "main screen shown");
}

bool awaitScroll(Play& p) {
  if (viewOrigin() == p.originBefore) return stillWaiting() || fault("the view did not scroll at the edge");
  const MapViewLayout& layout = mapViewLayout();
  pointTo({layout.windowLeft + layout.windowWidth / 2, layout.windowTop + layout.windowHeight / 2});
  p.originAfter = viewOrigin();
  return moveOn(Step::awaitScrollEnd, "scrolled");
}

bool awaitScrollEnd(Play& p) {
  if (viewOrigin() != p.originAfter) {
    p.originAfter = viewOrigin();
    restartTheStep();
    return stillWaiting() || fault("the view kept scrolling");
  }
  if (!settled()) return true;
  p.stacksToTry = stacksToTry();
  return moveOn(Step::selectStack, "scrolling stopped");
}

bool selectStack(Play& p) {
  if (p.stacksToTry.empty()) return fault("no stack in the window can move three hexes");
  p.mover = p.stacksToTry.front();
  p.stacksToTry.erase(p.stacksToTry.begin());
  const UnitRecord& unit = gameDatabase().units[static_cast<size_t>(p.mover)];
  p.start = {unit.column, unit.row};
  clickAt(hexCentre(p.start));
  return moveOn(Step::awaitSelection, "stack clicked");
}

bool awaitSelection(Play& p) {
  const StackMoveRecord& stack = selectedStack();
  if (selectedUnitCount() == 0 || stack.startCol != p.start.column || stack.startRow != p.start.row) {
    return stillWaiting() || fault("the click did not select the stack");
  }
  p.targetsToTry = targetsToTry(p.start);
  if (!p.targetsToTry.empty()) return moveOn(Step::pressTarget, "stack selected");
  // A click on the selected stack's own hex deselects it.
  clickAt(hexCentre(p.start));
  return moveOn(Step::awaitDeselection, "stack cannot move");
}

bool awaitDeselection(Play&) {
  if (selectedUnitCount() != 0) return stillWaiting() || fault("the second click did not deselect the stack");
  return moveOn(Step::selectStack, "stack deselected");
}

bool pressTarget(Play& p) {
  p.target = p.targetsToTry.front();
  p.targetsToTry.erase(p.targetsToTry.begin());
  pointTo(hexCentre(p.target));
  injectButton(hexCentre(p.target), true);
  return moveOn(Step::awaitTarget, "target pressed");
}

// The press set the target; a route of three steps is ordered by the
// release, a longer one is dragged on to the next hex to try.
bool awaitTarget(Play& p) {
  const std::vector<Hex> route = tracedRoute(p.target);
  if (route.empty()) return stillWaiting() || fault("the press did not make the hex the target");
  // Over empty hexes only, so that any counter seen there is the mover's.
  const auto empty = [](Hex hex) { return cellOf(hex) != nullptr && unitsIn(*cellOf(hex)) == 0; };
  if (route.size() == kRouteLength + 1 && empty(route[1]) && empty(route[2])) {
    p.route = route;
    injectButton(hexCentre(p.target), false);
    return moveOn(Step::awaitMoveStart, "target set");
  }
  if (p.targetsToTry.empty()) return fault("no target three hexes away takes three steps over empty hexes");
  p.target = p.targetsToTry.front();
  p.targetsToTry.erase(p.targetsToTry.begin());
  pointTo(hexCentre(p.target), kLeftButtonHeld);
  restartTheStep();
  return true;
}

bool awaitMoveStart(Play& p) {
  if (isMoveAnimationRunning() == 0) return stillWaiting() || fault("the release did not order the move");
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return fault("no graphics");
  p.look = counterLook(*graphics, gameDatabase().units[static_cast<size_t>(p.mover)]);
  if (p.look.empty()) return fault("the mover's counter has no pixels to look for");
  p.lastLook.reset();
  return moveOn(Step::watchMove, "move ordered");
}

// The hexes of the route before `hex`.
std::vector<Hex> hexesLeftBefore(const Play& p, Hex hex) {
  std::vector<Hex> left;
  for (const Hex& passed : p.route) {
    if (passed == hex) break;
    left.push_back(passed);
  }
  return left;
}

// Keeps the most of the counter that the picture shows near one of the hexes.
void noteLeftBehind(Play& p, const PictureSurface& picture, const std::vector<Hex>& hexes) {
  for (const Hex& left : hexes) {
    const int behind = mostShownNear(picture, p.look, standingCounter(left), kLeftBehindReach);
    if (behind <= p.leftBehind) continue;
    p.leftBehind = behind;
    p.leftBehindHex = left;
  }
}

// A tick draws the animation as the tick before left it, then steps it: the
// screen picture now shows the counter where the last look found the move,
// and nothing of it over the hexes it has left.
bool watchMove(Play& p) {
  if (p.lastLook) {
    const MovingCounter& last = *p.lastLook;
    const ScreenPoint standing = standingCounter(last.hex);
    const ScreenPoint corner{standing.x + last.dx, standing.y + last.dy};
    lookAtPicture(kScreenBackgroundPicture, [&](const PictureSurface& screen) {
      const int shown = shownPixels(screen, p.look, corner);
      if (shown != static_cast<int>(p.look.size())) {
        std::ostringstream what;
        what << "the moving counter at " << last.hex << " + (" << last.dx << ", " << last.dy << ") shows " << shown
             << " of " << p.look.size() << " pixels";
        playProgress().faults.push_back(what.str());
      } else if (p.movingCounterSeenAt.empty() || p.movingCounterSeenAt.back() != last.hex) {
        p.movingCounterSeenAt.push_back(last.hex);
      }
      noteLeftBehind(p, screen, hexesLeftBefore(p, last.hex));
    });
  }
  const MoveAnimation& anim = moveAnimation();
  if (anim.animRunning == 0) return moveOn(Step::settleSelected, "move ended");
  // Before its first step the stack still stands in its hex.
  if (anim.animStepCount > 0) {
    p.lastLook = MovingCounter{{anim.column, anim.row}, anim.dx, anim.dy};
  }
  return stillWaiting() || fault("the move did not end");
}

// The moved stack stays selected. Its hex is then deselected, so that the
// window shows the counter without the selection's cursor and tints.
bool settleSelected(Play& p) {
  if (!settled()) return true;
  p.selectedUnits = selectedUnitCount();
  p.selectedHex = {selectedStack().startCol, selectedStack().startRow};
  const UnitRecord& unit = gameDatabase().units[static_cast<size_t>(p.mover)];
  p.moverHex = {unit.column, unit.row};
  clickAt(hexCentre(p.target));
  return moveOn(Step::awaitDeselectionAtTarget, "selected at the target");
}

bool awaitDeselectionAtTarget(Play&) {
  if (selectedUnitCount() != 0) return stillWaiting() || fault("a click on the target did not deselect the stack");
  // Off the map, so that the cursor covers nothing looked at.
  pointTo({1000, 700});
  return moveOn(Step::settle, "deselected");
}

bool settle(Play& p) {
  if (!settled()) return true;
  lookAtPicture(kFrontBuffer, [&](const PictureSurface& window) {
    p.counterAtTarget = shownPixels(window, p.look, standingCounter(p.target));
    noteLeftBehind(p, window, hexesLeftBefore(p, p.target));
  });
  playProgress().reached.emplace_back("window looked at");
  return false;
}

bool playTheDemo() {
  Play& p = play();
  switch (p.step) {
    case Step::awaitMainScreen: return awaitMainScreen(p);
    case Step::awaitScroll: return awaitScroll(p);
    case Step::awaitScrollEnd: return awaitScrollEnd(p);
    case Step::selectStack: return selectStack(p);
    case Step::awaitSelection: return awaitSelection(p);
    case Step::awaitDeselection: return awaitDeselection(p);
    case Step::pressTarget: return pressTarget(p);
    case Step::awaitTarget: return awaitTarget(p);
    case Step::awaitMoveStart: return awaitMoveStart(p);
    case Step::watchMove: return watchMove(p);
    case Step::settleSelected: return settleSelected(p);
    case Step::awaitDeselectionAtTarget: return awaitDeselectionAtTarget(p);
    case Step::settle: return settle(p);
  }
  return false;
}

void startTheDemo() {
  test::startDemoPlay(playTheDemo);
  // One picture step per tick, and the moved counter in its own colours.
  setDisplayOption(SWITCH_FAST_ANIMATION, 0);
  setDisplayOption(SWITCH_DARKEN_MOVED, 0);
}

class MainScreenPlayTest : public test::DemoPlayTest {};

TEST_F(MainScreenPlayTest, AStackMovedByThePointerIsDrawnAtEachHexAndEndsSelectedAtItsTarget) {
  root_.writeFile("build/game/TEV_window", "");

  EXPECT_EQ(winMain("", "", startTheDemo), 0);

  const Play& p = play();
  test::expectPlayReached("window looked at");
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_NE(p.originAfter, p.originBefore);
  ASSERT_EQ(p.route.size(), 4u);
  // Each hex the stack left, in turn; then it stands on its target.
  EXPECT_EQ(p.movingCounterSeenAt, (std::vector<Hex>{p.route[0], p.route[1], p.route[2]}));
  EXPECT_EQ(p.counterAtTarget, static_cast<int>(p.look.size())) << "target " << p.target;
  // The hexes it left were drawn again without it.
  EXPECT_LT(p.leftBehind, static_cast<int>(p.look.size()) / 2) << "near " << p.leftBehindHex;
  EXPECT_EQ(p.moverHex, p.target);
  EXPECT_GT(p.selectedUnits, 0);
  EXPECT_EQ(p.selectedHex, p.target);
}

}  // namespace
}  // namespace vostrel::main_screen_play_test
