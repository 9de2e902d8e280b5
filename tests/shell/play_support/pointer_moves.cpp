/*
 * Drives one unit's move with injected pointer input, as a small state machine advanced once a
 * tick. The begin functions choose or take a mover, overwrite the caller's PointerMove and click
 * the unit, so one of them has to come before followPointerMove. That function hands each call to
 * the handler of the current stage, which gives the next input only once the game's own selection
 * or unit record shows that the last one took effect. A mover with no hex to enter is clicked
 * again to let it go, and the search goes on with the units after it.
 */
#include "pointer_moves.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/game_database.h"
#include "demo_play_steps.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/map/movement/route_arrows.h"
#include "rules/map/selection/selected_stack.h"

namespace vostrel::test {

namespace {

// Needs a begun move: the default mover of -1 would turn into a huge index.
const UnitRecord& moverOf(const PointerMove& move) { return gameDatabase().units[static_cast<size_t>(move.mover)]; }

bool standsOn(const UnitRecord& unit, Hex hex) {
  return unit.onMap != 0 && unit.column == hex.column && unit.row == hex.row;
}

// Takes the first of the six directions whose hex is on the map, empty, inside the window and open
// to the selection. The last test asks about whatever is selected now, so followSelection calls
// this only after it has seen the mover selected.
std::optional<Hex> enterableNeighbour(Hex start) {
  for (int direction = 0; direction < 6; ++direction) {
    Hex next = start;
    stepHex(next.column, next.row, direction, 1, ScenarioRect{});
    const HexCell* cell = cellOf(next);
    // The null test comes first because unitsIn needs a cell.
    if (cell == nullptr || unitsIn(*cell) != 0 || !wellInsideTheWindow(next, 1) ||
        !canSelectionEnterHex(next.column, next.row).allowed) {
      continue;
    }
    return next;
  }
  return std::nullopt;
}

MoveProgress stuck(const char* what) {
  fault(what);
  return MoveProgress::stuck;
}

// Notes the fault only when the step's time is up, so a handler can name it on every tick it
// waits.
MoveProgress waitOr(const char* what) { return stillWaiting() ? MoveProgress::waiting : stuck(what); }

MoveProgress followSelection(PointerMove& move) {
  const UnitRecord& mover = moverOf(move);
  const StackMoveRecord& stack = selectedStack();
  // The selection is known by its start hex, not by unit. For one-hex moves that is enough, since
  // mayGoOneHex takes only units alone in their hex.
  if (selectedUnitCount() == 0 || stack.startCol != mover.column || stack.startRow != mover.row) {
    return waitOr("the click did not select the mover");
  }
  if (move.target.column < 0) {
    const std::optional<Hex> next = enterableNeighbour({mover.column, mover.row});
    if (!next) {
      // A click on the selected stack's own hex lets it go; the next unit is tried.
      clickAt(hexCentre({mover.column, mover.row}));
      move.stage = PointerMove::Stage::deselecting;
      reach("unit cannot move");
      return MoveProgress::waiting;
    }
    move.target = *next;
  }
  pointTo(hexCentre(move.target));
  // Only the press: the release follows in followRouting, once the game has taken the hex as the
  // target.
  injectButton(hexCentre(move.target), true);
  move.stage = PointerMove::Stage::routing;
  reach("target pressed");
  return MoveProgress::waiting;
}

MoveProgress followDeselection(PointerMove& move) {
  if (selectedUnitCount() != 0) return waitOr("the second click did not let the unit go");
  // The search resumes after the unit just let go (mover 5 goes on at 6), so no unit is tried
  // twice and the tries come to an end. It also puts the stage back to selecting.
  if (!beginOneHexMove(move, move.spared)) return stuck("no unit of the side to move can go one hex");
  return MoveProgress::waiting;
}

MoveProgress followRouting(PointerMove& move) {
  const StackMoveRecord& stack = selectedStack();
  if (stack.targetCol != move.target.column || stack.targetRow != move.target.row) {
    return waitOr("the press did not make the hex the target");
  }
  injectButton(hexCentre(move.target), false);
  move.stage = PointerMove::Stage::moving;
  reach("move ordered");
  return MoveProgress::waiting;
}

MoveProgress followMoving(PointerMove& move) {
  // No animation runs before the move starts either, so the mover's hex has to match as well.
  if (isMoveAnimationRunning() != 0 || !standsOn(moverOf(move), move.target)) {
    return waitOr("the mover did not reach its target");
  }
  move.stage = PointerMove::Stage::done;
  return MoveProgress::done;
}

// The unit of the side to move has operation points and stands alone well inside the window.
bool mayGoOneHex(size_t index, int16_t sparedUnit) {
  const UnitRecord& unit = gameDatabase().units[index];
  const HexCell* cell = cellOf({unit.column, unit.row});
  // The mover needs a margin of 2 where its target needs only 1, as the step may take it nearer
  // the edge. A sparedUnit of -1 spares none.
  return unit.onMap != 0 && unit.side == gameState().sideToMove && static_cast<int16_t>(index) != sparedUnit &&
         unitOperationPointsIfFree(static_cast<int>(index)) != 0 && cell != nullptr && unitsIn(*cell) == 1 &&
         wellInsideTheWindow({unit.column, unit.row}, 2);
}

void clickMover(PointerMove& move, size_t index, int16_t sparedUnit) {
  const UnitRecord& unit = gameDatabase().units[index];
  move = PointerMove{.mover = static_cast<int16_t>(index), .spared = sparedUnit};
  clickAt(hexCentre({unit.column, unit.row}));
  reach("unit clicked");
}

int distanceToTheEnemy(const UnitRecord& unit) {
  // With no enemy on the map this is the answer for each unit, so all tie and the first candidate
  // is taken.
  int nearest = INT16_MAX;
  for (const UnitRecord& other : gameDatabase().units) {
    if (other.onMap == 0 || other.side == unit.side || other.column == 0) continue;
    nearest = std::min<int>(nearest, hexDistance(unit.column, unit.row, other.column, other.row));
  }
  return nearest;
}

}  // namespace

bool beginOneHexMove(PointerMove& move, int16_t sparedUnit) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (auto index = static_cast<size_t>(move.mover + 1); index < units.size(); ++index) {
    if (!mayGoOneHex(index, sparedUnit)) continue;
    clickMover(move, index, sparedUnit);
    return true;
  }
  return false;
}

bool beginOneHexMoveNearestTheEnemy(PointerMove& move) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  std::optional<size_t> nearest;
  for (size_t index = 0; index < units.size(); ++index) {
    if (!mayGoOneHex(index, -1)) continue;
    // Strictly less keeps the earlier of equals: distances 3, 2, 2 choose the second unit.
    if (!nearest || distanceToTheEnemy(units[index]) < distanceToTheEnemy(units[*nearest])) nearest = index;
  }
  if (!nearest) return false;
  clickMover(move, *nearest, -1);
  return true;
}

void beginMoveTo(PointerMove& move, int16_t mover, Hex target) {
  // The given target makes followSelection skip its search for a neighbour. The mover is not put
  // through mayGoOneHex here.
  move = PointerMove{.mover = mover, .target = target};
  const UnitRecord& unit = moverOf(move);
  clickAt(hexCentre({unit.column, unit.row}));
  reach("unit clicked");
}

MoveProgress followPointerMove(PointerMove& move) {
  switch (move.stage) {
    case PointerMove::Stage::selecting: return followSelection(move);
    case PointerMove::Stage::deselecting: return followDeselection(move);
    case PointerMove::Stage::routing: return followRouting(move);
    case PointerMove::Stage::moving: return followMoving(move);
    case PointerMove::Stage::done: return MoveProgress::done;
  }
  return MoveProgress::stuck;
}

}  // namespace vostrel::test
