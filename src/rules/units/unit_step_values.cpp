/*
 * Reads a unit's current attack and defence from its step slots, scanning from the top slot down
 * so that the first present one found is the highest.
 */
#include "rules/units/unit_step_values.h"

#include "data/game_database.h"

namespace vostrel {

namespace {

constexpr uint8_t kStepPresent = 1;

}  // namespace

StepValues unitStepValues(int unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return {};
  for (int slot = kUnitStepCount - 1; slot >= 0; --slot) {
    if (unit->stepStates[slot] != kStepPresent) continue;
    return {.present = true, .attack = unit->stepAttack[slot], .defence = unit->atSea != 0 ? 1 : unit->stepDefence[slot]};
  }
  return {};
}

}  // namespace vostrel
