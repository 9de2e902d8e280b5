/*
 * Flips hold marks for a whole formation or a single unit, then selects the stack again and
 * requests redraws. The two levels use different fields: the formation toggle works on doneFlag,
 * the unit toggles on holdPosition. Neither changes the other's field.
 */
#include "rules/units/orders/hold_flags.h"

#include <vector>

#include "data/game_database.h"
#include "rules/map/map_view_services.h"
#include "rules/map/selection/selection_membership.h"
#include "rules/map/selection/stack_selection.h"

namespace vostrel {

namespace {

// Every unit in the formation's entry slots.
template <typename Visit>
void forEachSlotUnit(const FormationRecord& formation, Visit visit) {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (const auto& entry : formation.entrySlots) {
    for (int16_t index : entry) {
      // Slots whose index names no unit are skipped, so visitors always get a real record.
      if (UnitRecord* unit = recordAt(units, index)) visit(*unit);
    }
  }
}

// The unit's stack is picked again so that the panels show the new hold.
void reselectAndRedraw(const UnitRecord& unit, int16_t index) {
  selectStackAt(unit.column, unit.row, index);
  mapView().requestPanelRedraw(kStackSlotsRedraw, 1);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawDirtyHexes);
}

}  // namespace

int16_t toggleFormationHold(int16_t headquarters, bool queryOnly) {
  GameDatabase& database = gameDatabase();
  UnitRecord* hq = recordAt(database.units, headquarters);
  if (hq == nullptr) return 0;
  const FormationRecord* formation = recordAt(database.formations, hq->formationIndex);
  if (formation == nullptr) return 0;
  bool held = hq->doneFlag != 0;
  // One held unit is enough to count the formation as held. With one of five held, the call frees
  // all five and the next call holds all five.
  forEachSlotUnit(*formation, [&held](const UnitRecord& unit) { held = held || unit.doneFlag != 0; });
  const int16_t newHold = held ? 0 : 1;
  if (queryOnly) return newHold;
  forEachSlotUnit(*formation, [newHold](UnitRecord& unit) { unit.doneFlag = static_cast<uint8_t>(newHold); });
  // Set separately, so the headquarters follows even if the entry slots do not list it.
  hq->doneFlag = static_cast<uint8_t>(newHold);
  // The stack shown is that of the formation's own headquarters, which need not be the unit passed
  // in.
  if (const UnitRecord* formationHq = recordAt(database.units, formation->hqUnit)) {
    reselectAndRedraw(*formationHq, formation->hqUnit);
  }
  return newHold;
}

void toggleUnitHoldPosition(int16_t index) {
  UnitRecord* unit = recordAt(gameDatabase().units, index);
  bool isMoving = false;
  // isMoving is there only because the membership test takes it; its value is not used.
  if (unit == nullptr || !isUnitInSelectedStack(index, isMoving)) return;
  unit->holdPosition = unit->holdPosition != 0 ? 0 : 1;
  reselectAndRedraw(*unit, index);
}

void toggleUnitExitMark(int16_t index) {
  UnitRecord* unit = recordAt(gameDatabase().units, index);
  if (unit == nullptr) return;
  unit->holdPosition = unit->holdPosition != 0 ? 0 : 1;
  reselectAndRedraw(*unit, index);
}

}  // namespace vostrel
