/*
 * Counts the current country's replacement needs in one pass over the units. Steps and units are
 * counted apart: an infantry unit with step states 2, 3 and 4 adds two lost steps and one
 * recovering step, but at most one eligible unit.
 */
#include "rules/units/steps/replacement_units.h"

#include "data/game_database.h"
#include "rules/units/steps/step_replacement.h"
#include "rules/units/steps/unit_steps.h"

namespace vostrel {

namespace {

constexpr uint8_t kLastDamagedStep = kDamagedStepBase + kHighestDamageLevel;

bool countsForReplacements(const UnitRecord& unit, int country) {
  // Column or row 0 means the unit is not on the map, and a non-zero arrivalTurn, that of closed
  // link members included, leaves it out too.
  return unit.country == country && unit.column != 0 && unit.row != 0 && unit.withdrawn == 0 &&
         unit.arrivalTurn == 0;
}

}  // namespace

void countReplacementUnits(int16_t& infantryLostSteps, int16_t& mechanizedLostSteps,
                           int16_t& infantryRecoveringSteps, int16_t& mechanizedRecoveringSteps,
                           int16_t* infantryEligibleUnits, int16_t* mechanizedEligibleUnits) {
  infantryLostSteps = mechanizedLostSteps = infantryRecoveringSteps = mechanizedRecoveringSteps = 0;
  if (infantryEligibleUnits != nullptr) *infantryEligibleUnits = 0;
  if (mechanizedEligibleUnits != nullptr) *mechanizedEligibleUnits = 0;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  const int country = gameState().currentCountry;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (!countsForReplacements(unit, country)) continue;
    const bool infantry = unit.replacementClass == kInfantryReplacementClass;
    const bool mechanized = unit.replacementClass == kMechanizedReplacementClass;
    for (const uint8_t state : unit.stepStates) {
      if (state == kStepLost || state == kStepAwaitingRefit) {
        // A unit of neither class adds nothing to the step totals.
        infantryLostSteps += infantry ? 1 : 0;
        mechanizedLostSteps += mechanized ? 1 : 0;
      } else if (state >= kFirstRecoveringStep && state <= kLastDamagedStep) {
        infantryRecoveringSteps += infantry ? 1 : 0;
        mechanizedRecoveringSteps += mechanized ? 1 : 0;
      }
    }
    // With both flags off, only a unit that can act now, was supplied this turn, has a damaged
    // step and finds a point in its pool is counted.
    const int kind = unitReplacementKind(static_cast<int>(index), false, false);
    if (infantryEligibleUnits != nullptr && kind == kReplaceFromInfantryPool) ++*infantryEligibleUnits;
    if (mechanizedEligibleUnits != nullptr && kind == kReplaceFromMechanizedPool) ++*mechanizedEligibleUnits;
  }
}

}  // namespace vostrel
