/*
 * Updates unit records after actions, supply draws, battles and fire, and brings top step indexes
 * back in line with the step states.
 */
#include "rules/units/values/unit_readiness.h"

#include "data/game_database.h"
#include "rules/game_panel_services.h"
#include "rules/units/steps/unit_steps.h"

namespace vostrel {

void markUnitActed(UnitRecord& unit, uint8_t actionBits, bool keepEntrenchment) {
  // The main buttons count the units still able to act.
  gamePanels().requestMainButtonsRecount();
  gamePanels().markAssetButtonStale();
  unit.actionBits |= actionBits;
  unit.canAct = 0;
  unit.actedMark = 1;
  if (!keepEntrenchment) clearUnitClass(unit);
}

void useUnitSupplyPoint(UnitRecord& unit) {
  if (unit.carriedSupply == 0) return;
  --unit.carriedSupply;
  unit.drewSupply = 1;
}

bool clearUnitClass(UnitRecord& unit) {
  const bool wasEntrenched = unit.entrenchClass != 0;
  unit.entrenchClass = 0;
  return wasEntrenched;
}

void spendBulletAfterBattle(UnitRecord& unit) {
  if (unit.unitType != kUnitTypeCombat && unit.unitType != kUnitTypeArtillery) return;
  if (unit.bullets != 0) --unit.bullets;
  // The test uses the count after spending: with `bulletsUsed` 2, a unit going from 3 to 2 gets 2,
  // and one going from 2 to 1 gets 1.
  unit.canAct = unit.bulletsUsed <= unit.bullets ? 2 : 1;
}

void spendBulletsOnFire(UnitRecord& unit) {
  if (unit.bullets == 0) return;
  // Stops at 0 where the subtraction would wrap: 5 less 2 leaves 3, but 1 less 2 leaves 0.
  unit.bullets = unit.bullets > unit.bulletsUsed ? static_cast<uint8_t>(unit.bullets - unit.bulletsUsed) : 0;
  unit.drewSupply = 1;
}

void refreshAllTopSteps() {
  for (UnitRecord& unit : gameDatabase().units) {
    if (unit.withdrawn != 0) continue;
    for (int slot = kUnitStepCount - 1; slot >= 0; --slot) {
      // A unit with no present step keeps the index it had.
      if (unit.stepStates[static_cast<size_t>(slot)] != kStepPresent) continue;
      unit.topStepIndex = static_cast<uint8_t>(slot);
      break;
    }
  }
}

}  // namespace vostrel
