/*
 * Two checks on a unit: the first reads only its own record, the second compares its formation
 * with the current one.
 */
#include "ai/phases/active_units.h"

#include "ai/phases/phase_state.h"

namespace vostrel {

bool isUnitOnMapAndActive(const UnitRecord& unit) {
  return unit.column != 0 && unit.row != 0 && unit.withdrawn == 0 && unit.arrivalTurn == 0 && unit.onMap != 0;
}

bool belongsToCurrentFormation(const UnitRecord& unit) {
  return currentFormationRecord() != nullptr && unit.formationIndex == currentFormationIndex();
}

}  // namespace vostrel
