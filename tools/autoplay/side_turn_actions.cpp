/*
 * Plays the moves and the attacks of the side to move through the rules' own selection, move order
 * and battle set-up calls. The move pass first notes the hexes of the stacks, then for each one
 * selects the stack, searches the reach of its moving units, sets a target, orders the move and
 * runs the animation out before it clears the selection. The attack pass sweeps the map and takes
 * one battle at a time from selection to cancelling. Both work on the one shared game state, so a
 * stack or battle is finished before the next is begun.
 */
#include "autoplay/side_turn_actions.h"

#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "rules/battles/attack_legality.h"
#include "rules/battles/battle_attackers.h"
#include "rules/battles/battle_commit.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/movement/stack_move_order.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/stack_targets.h"
#include "rules/records/battle_record.h"

namespace vostrel::autoplay {
namespace {

using Hex = std::pair<int, int>;

// A walk that never stops would be a fault of the move; this bounds it.
constexpr int kMaxAnimationSteps = 100000;

int16_t distanceBetween(const Hex& from, const Hex& to) {
  return hexDistance(static_cast<int16_t>(from.first), static_cast<int16_t>(from.second),
                     static_cast<int16_t>(to.first), static_cast<int16_t>(to.second));
}

// Every side other than the Axis is answered with kControlSide1, so the value passed must be one
// of the two sides.
uint16_t enemyControlOf(int16_t side) { return side == kSideAxis ? kControlSide2 : kControlSide1; }

// Empty when the enemy controls no objective that lies on the map. Of two objectives equally near,
// the first in the database's order is kept, as only a smaller distance replaces it.
std::optional<Hex> nearestEnemyObjective(int column, int row, int16_t side) {
  std::optional<Hex> nearest;
  int16_t nearestDistance = INT16_MAX;
  for (const ObjectiveRecord& objective : gameDatabase().objectives) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, objective.column, objective.row);
    if (cell == nullptr || hexField(*cell, kControl) != enemyControlOf(side)) continue;
    const Hex hex{objective.column, objective.row};
    const int16_t distance = distanceBetween({column, row}, hex);
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = hex;
    }
  }
  return nearest;
}

// The hexes of the side's units that stand on the map with operation points
// left, each once; taken before any move so that a stack moves once a turn.
std::set<Hex> hexesOfStacksThatMayMove(int16_t side) {
  // The set is ordered by column, then row, and this is the order in which the stacks later move.
  std::set<Hex> hexes;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.side == side && unit.onMap != 0 && unit.operationPoints > 0) hexes.insert({unit.column, unit.row});
  }
  return hexes;
}

// Units without operation points are counted too, because they take up room in the hex like the
// others.
int unitsOfSideAt(int column, int row, int16_t side) {
  int count = 0;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.side == side && unit.onMap != 0 && unit.column == column && unit.row == row) ++count;
  }
  return count;
}

// The hex nearest the objective that every moving unit of the selection can
// reach this turn and where they all fit under the stacking limit; the start
// hex when none is nearer. An objective the enemy holds cannot be entered,
// so the stack closes in on it instead.
Hex closestReachableHex(const Hex& start, const Hex& objective, int16_t side) {
  const StackMoveRecord& stack = selectedStack();
  const HexMap& map = gameDatabase().hexMap;
  std::set<Hex> reachable;
  // The first unit has no earlier set to be checked against; from the second on, a hex stays only
  // if it was reached before as well. With reaches {a, b, c} and {b, c, d}, {b, c} is left.
  bool first = true;
  int movers = 0;
  for (const int16_t unit : stack.movingUnits) {
    if (unit < 0) continue;
    ++movers;
    // The path costs are asked for by hex alone, not by unit, so they are read out here before the
    // next unit is searched.
    searchUnitMoveRange(unit, false, 0, false);
    std::set<Hex> reachedByUnit;
    for (size_t column = 0; column < map.size(); ++column) {
      for (size_t row = 0; row < map[column].size(); ++row) {
        const Hex hex{static_cast<int>(column), static_cast<int>(row)};
        // A path cost of 0 marks a hex the unit does not reach.
        if (pathCostAt(hex.first, hex.second) != 0 && (first || reachable.contains(hex))) reachedByUnit.insert(hex);
      }
    }
    reachable = std::move(reachedByUnit);
    first = false;
  }
  Hex best = start;
  int16_t bestDistance = distanceBetween(start, objective);
  for (const Hex& hex : reachable) {
    // The movers are added to the units already there: 2 standing and 3 arriving need a limit of
    // at least 5. On the start hex this counts the movers twice, which changes nothing, since that
    // hex is the fallback anyway.
    if (unitsOfSideAt(hex.first, hex.second, side) + movers > sideStackLimit(side)) continue;
    const int16_t distance = distanceBetween(hex, objective);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = hex;
    }
  }
  return best;
}

}  // namespace

void walkMoveToItsEnd() {
  // The step is taken in the condition, so the body stays empty.
  for (int step = 0; step < kMaxAnimationSteps && stepMoveAnimation() != kAnimIdle; ++step) {
  }
}

int moveStacksTowardObjectives() {
  const int16_t side = gameState().sideToMove;
  int moves = 0;
  for (const Hex& hex : hexesOfStacksThatMayMove(side)) {
    const std::optional<Hex> objective = nearestEnemyObjective(hex.first, hex.second, side);
    // Earlier moves of this pass may have emptied the hex since the set was taken.
    if (!objective || unitsOfSideAt(hex.first, hex.second, side) == 0) continue;
    // The selection comes before the search for a target, which reads its movers from the selected
    // stack.
    selectStackAt(hex.first, hex.second, -1);
    const Hex target = closestReachableHex(hex, *objective, side);
    if (target != hex) {
      setSelectionTarget(target.first, target.second, true);
      // A move counts only when the order was accepted and its animation is under way.
      if (orderStackMove(true) == 1 && isMoveAnimationRunning() != 0) {
        walkMoveToItsEnd();
        ++moves;
      }
    }
    // Reached whether or not the stack moved, so no selection is carried over to the next hex.
    clearSelection(false, true);
  }
  return moves;
}

int attackEveryHexInReach() {
  const int16_t side = gameState().sideToMove;
  int battles = 0;
  const HexMap& map = gameDatabase().hexMap;
  for (size_t column = 0; column < map.size(); ++column) {
    for (size_t row = 0; row < map[column].size(); ++row) {
      const auto col = static_cast<int16_t>(column);
      const auto hexRow = static_cast<int16_t>(row);
      // The attack pointer is offered only over the enemy's hexes.
      const HexCell& cell = map[column][row];
      // Control is read when the sweep gets to the hex, so the outcome of earlier battles is taken
      // into account.
      if (hexField(cell, kControl) != enemyControlOf(side) || canAttackHex(col, hexRow) == 0) continue;
      selectBattleHex(col, hexRow, gameState().currentCountry);
      activateBattleSetup();
      setBattleParticipants(1);
      const BattleRecord& record = recomputeBattle(0, 0);
      // A unit or a strong point of -1 means there is none; a hex with neither is not fought over.
      const bool defended = record.defenders[0].unit != -1 || record.strongPoint != -1;
      if (defended && bitsOf(record.oddsWord, kNoAttack) == 0) {
        resolveBattle(1);
        ++battles;
      }
      // Called after a resolved battle and after one passed over, before the next hex is selected.
      cancelBattleSetup();
    }
  }
  return battles;
}

}  // namespace vostrel::autoplay
