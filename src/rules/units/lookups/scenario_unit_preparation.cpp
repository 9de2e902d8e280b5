/*
 * Turns the unit records in the game database into their state for the first turn, changing them
 * in place. For each unit the marks are reset first, the exceptions by type, arrival and side are
 * then laid over them, and the steps are rebuilt last from the adjusted record. Strong points and
 * supply sources are handled once, after the whole unit loop.
 */
#include "rules/units/lookups/scenario_unit_preparation.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/steps/strong_point_steps.h"
#include "rules/units/orders/unit_evolution.h"
#include "rules/units/steps/unit_step_values.h"

namespace vostrel {

namespace {

constexpr uint8_t kHighestBonusedPool = 8;
constexpr uint8_t kComputerPoolBonus = 2;
constexpr uint8_t kHighestStartPool = 9;
constexpr uint8_t kNeverEntrenches = 1;  // entrenchRule

void clearPlayMarks(UnitRecord& unit) {
  unit.contactLostMark = 0;
  unit.revealedByFire = 0;
  unit.withdrawn = 0;
  unit.omaIndex = 0;
  unit.onNavalLane = 0;
  unit.aiAttackMark = 0;
  unit.atSea = 0;
  unit.linkActive = 0;
  unit.pontoonLaid = 0;
  unit.bullets = unit.bulletsStart;
  unit.carriedSupply = unit.supplyStart;
}

bool startsLinkActive(const UnitRecord& unit) {
  return unit.evolveKind == kEvolveStart || unit.evolveKind == kMergeStart || unit.evolveKind == kPartialStart;
}

void prepareUnit(int index, UnitRecord& unit) {
  clearPlayMarks(unit);
  if (unit.arrivalStatus >= kFirstTravelStatus && unit.arrivalStatus <= kLastTravelStatus) {
    // Column 0 and row 0 stand for no hex, so a travelling unit is not counted as placed.
    unit.column = 0;
    unit.row = 0;
  }
  if (unit.autoPool >= 1 && unit.autoPool <= kHighestBonusedPool &&
      sideOption(unit.side, kOptionComputerLevel) != 0) {
    // Pool 5 becomes 7, while pool 8 stops at 9 instead of reaching 10. Pools of 0 or above 8
    // never get here.
    unit.autoPool = static_cast<uint8_t>(std::min(unit.autoPool + kComputerPoolBonus, int{kHighestStartPool}));
  }
  if (unit.unitType != kUnitTypeSupport) unit.supportAction = 0;
  // Has to follow clearPlayMarks, which has just set the link to 0.
  if (startsLinkActive(unit)) unit.linkActive = 1;
  if (unit.unitType == kUnitTypeHeadquarters) unit.entrenchRule = kNeverEntrenches;
  if (unit.alertStatus >= kFirstHeldAlertStatus) unit.arrivalTurn = kArrivalTurnHeld;
  if (unit.unitType != kUnitTypeCombat) {
    // Only combat units have more than one step.
    unit.stepAttack = {};
    // Slot 0 keeps its defence value; the attack values are cleared in every slot.
    std::fill(unit.stepDefence.begin() + 1, unit.stepDefence.end(), 0);
  }
  unitStepValues(index, true, unit.startKias);
}

void activateSupplySourcesAtStart() {
  for (SupplySourceRecord& source : gameDatabase().supplySources) {
    // A source due on turn 3 starts inactive, and a drop zone does so even with arrival turn 0.
    source.activated = source.kind != kSupplyKindDropZone && source.arrivalTurn == 0 ? 1 : 0;
  }
}

}  // namespace

void prepareUnitsForScenario() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) prepareUnit(static_cast<int>(index), units[index]);
  refreshAllStrongPoints();
  activateSupplySourcesAtStart();
}

}  // namespace vostrel
