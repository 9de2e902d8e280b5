/*
 * Applies the sighting rules for a hex to a whole stack: which member stands for it, how well it
 * is seen, and whether its route would show an enemy better. The shown member supplies the unit
 * type for the level. The route test walks from the start hex with the best recon among the
 * movers. The stack itself is only read.
 */
#include "rules/map/fog/sighting_of_stacks.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/fog/sighting_at_hex.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/map/movement/move_route.h"

namespace vostrel {

namespace {

constexpr int kThresholdWeight = 1000;
constexpr int kTopStepWeight = 50;

int unitKindWeight(uint8_t unitType) {
  switch (unitType) {
    case kUnitTypeCombat: return 700;
    case kUnitTypeSupport:
    case kUnitTypeHeadquarters: return 500;
    case kUnitTypeArtillery: return 300;
    default: return 0;
  }
}

int topStepValueSum(const UnitRecord& unit) {
  // A step index past the tables adds nothing instead of reading beyond them.
  if (unit.topStepIndex >= kUnitStepCount) return 0;
  return unit.stepAttack[unit.topStepIndex] + unit.stepDefence[unit.topStepIndex];
}

}  // namespace

// A combat unit with hidden threshold 4, top step 2, attack 3 and defence 5 scores 4000 + 700 +
// 100 + 8 = 4808.
int stackDisplayScore(const UnitRecord& unit, int side) {
  return sightingThresholds(side, unit.unitType).hidden * kThresholdWeight + unitKindWeight(unit.unitType) +
         unit.topStepIndex * kTopStepWeight + topStepValueSum(unit);
}

uint8_t stackSightingAt(const StackMoveRecord& stack, int column, int row, int* spotDistance) {
  const int slot = bitsOf(stack.stackFlags, kDisplaySlot);
  const UnitRecord* shown = recordAt(gameDatabase().units, stack.units[static_cast<size_t>(slot)]);
  const int unitType = shown != nullptr ? shown->unitType : 0;
  return sightingLevelAt(column, row, countrySide(stack.country), 0, unitType, spotDistance);
}

int pickStackDisplayUnit(const StackMoveRecord& stack) {
  const int side = countrySide(stack.country);
  int bestSlot = 0;
  int bestScore = 0;
  // Counting down with a strict comparison lets the higher slot win a tie; if no score exceeds 0
  // the answer is slot 0.
  for (int slot = static_cast<int>(stack.movingUnits.size()) - 1; slot >= 0; --slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, stack.movingUnits[static_cast<size_t>(slot)]);
    if (unit == nullptr) continue;
    const int score = stackDisplayScore(*unit, side);
    if (score > bestScore) {
      bestScore = score;
      bestSlot = slot;
    }
  }
  return bestSlot;
}

bool routeRevealsEnemy(const StackMoveRecord& stack) {
  int recon = 0;
  bool atSea = false;
  for (const int16_t mover : stack.movingUnits) {
    const UnitRecord* unit = recordAt(gameDatabase().units, mover);
    if (unit == nullptr) continue;
    recon = std::max(recon, suppliedRecon(mover));
    atSea = atSea || unit->atSea != 0;
  }
  int16_t column = stack.startCol;
  int16_t row = stack.startRow;
  const size_t steps = std::min<size_t>(stack.route.size(), stack.routeStepsUsable);
  // A zero step ends the route early. Each step is taken before its test, so the start hex is not
  // tested.
  for (size_t step = 0; step < steps && stack.route[step] != 0; ++step) {
    const int direction = routeStepDirection(stack.route[step]);
    if (stepHex(column, row, direction, 1) == 0) return false;
    // One mover at sea is enough to limit the whole stack to enemies within 2 hexes.
    if (hexRevealsEnemy(column, row, recon, atSea)) return true;
  }
  return false;
}

}  // namespace vostrel
