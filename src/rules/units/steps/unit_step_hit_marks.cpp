/*
 * Clears the step hit marks of every unit in the database.
 */
#include "rules/units/steps/unit_step_hit_marks.h"

#include "data/game_database.h"

namespace vostrel {

void clearUnitStepHitMarks() {
  for (UnitRecord& unit : gameDatabase().units) unit.stepHitMarks = {};
}

}  // namespace vostrel
