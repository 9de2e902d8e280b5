/*
 * Counts units and steps by two routes: steps and listed units come from the hex's own slots,
 * while the movable count scans the whole unit list by position and ignores the slots.
 */
#include "rules/units/lookups/hex_unit_counts.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/hex_state/hex_stacks.h"

namespace vostrel {

HexStepCounts countHexSteps(int column, int row) {
  HexStepCounts counts;
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return counts;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(*cell, slot));
    if (unit == nullptr) continue;
    // The index counts from 0, so a top step index of 2 means 3 steps.
    counts.allSteps += unit->topStepIndex + 1;
    if (unit->unitType == kUnitTypeCombat) counts.combatSteps += unit->topStepIndex + 1;
  }
  // A strong point adds to the combat steps alone: one with index 1 in an otherwise empty hex
  // gives 2 combat steps and 0 in all.
  if (const StrongPointRecord* strong = recordAt(gameDatabase().strongPoints, strongPoint(*cell))) {
    counts.combatSteps += strong->topStepIndex + 1;
  }
  return counts;
}

int countUnitsInHex(int column, int row) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  return cell != nullptr ? listedUnitCount(*cell) : 0;
}

int countMovableUnitsAt(int column, int row) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  return static_cast<int>(std::count_if(units.begin(), units.end(), [column, row](const UnitRecord& unit) {
    return unit.withdrawn == 0 && unit.onMap != 0 && unit.column == column && unit.row == row &&
           unit.arrivalTurn == 0;
  }));
}

}  // namespace vostrel
