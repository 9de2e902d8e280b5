/*
 * Keeps a unit record's readiness fields in step with acting, drawing supply and giving up
 * entrenchment.
 */
#include "rules/units/unit_readiness.h"

#include "rules/game_panel_services.h"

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
  // Without this return, a count of 0 would still be decremented and the unit marked as supplied.
  if (unit.carriedSupply == 0) return;
  --unit.carriedSupply;
  unit.drewSupply = 1;
}

bool clearUnitClass(UnitRecord& unit) {
  const bool wasEntrenched = unit.entrenchClass != 0;
  unit.entrenchClass = 0;
  return wasEntrenched;
}

}  // namespace vostrel
