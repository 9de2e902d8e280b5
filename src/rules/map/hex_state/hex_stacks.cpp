/*
 * Keeps each map hex's list of units and the unit shown on top of it. A rebuild empties every
 * cell, then walks the unit list in index order and adds the units that pass the listing test, so
 * lower indexes take the earlier slots. The stacking check counts from these slots rather than
 * searching the unit list, so the slots must be up to date before it is asked.
 */
#include "rules/map/hex_state/hex_stacks.h"

#include <vector>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/game_in_play.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/map_view_services.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

constexpr int kFormationUnitPriority = 100;
constexpr int kSeenEnemyPriority = 500;
constexpr int kPartlySeenEnemyPriority = 400;

// Adds nothing outside play or for units of the side to move, so sighting ranks only the
// opponent's units.
int sightingPriority(const UnitRecord& unit) {
  const int sideNotToMove = opposingSide(gameState().sideToMove);
  if (!isGameInPlay() || sideNotToMove == 0 || unit.side != sideNotToMove) return 0;
  if (unit.sighting == kSightingSeen) return kSeenEnemyPriority;
  if (unit.sighting == kSightingPartlySeen) return kPartlySeenEnemyPriority;
  return 0;
}

bool isListedInStacks(const UnitRecord& unit, bool allUnits, bool includeNotOnMap) {
  if (unit.onMap == 0 && !includeNotOnMap) return false;
  return allUnits || (unit.arrivalTurn == 0 && unit.alertStatus < kFirstHeldAlertStatus);
}

}  // namespace

int16_t unitStackPriority(int unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return 0;
  int priority = unit->formationKey != 0 ? kFormationUnitPriority : 0;
  priority += sightingPriority(*unit);
  // Strength is summed over all steps, so a seen enemy formation unit whose steps total 30 ranks
  // 100 + 500 + 30 = 630.
  for (int step = 0; step < kUnitStepCount; ++step) priority += unit->stepAttack[step] + unit->stepDefence[step];
  return static_cast<int16_t>(priority);
}

uint8_t sideStackLimit(int side) {
  const SideRecord* rules = sideRecord(side);
  return rules != nullptr ? rules->stackLimit : 0;
}

StackingCheck checkStackingInHex(int unitIndex, int column, int row) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  const UnitRecord* unit = recordAt(units, unitIndex);
  if (unit == nullptr) return {};
  if (column == -1) column = unit->column;
  if (row == -1) row = unit->row;
  StackingCheck check;
  check.limit = sideStackLimit(countrySide(unit->country));
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return check;
  int count = 0;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* listed = recordAt(units, unitSlot(*cell, slot));
    if (listed == nullptr) continue;
    ++count;
    // Units of different countries share a hex only when at least one of the two is major; a
    // single clash ends the check with fits still false but the limit filled in.
    if (listed->country != unit->country && !isMajorCountry(listed->country) && !isMajorCountry(unit->country)) {
      return check;
    }
  }
  // A unit already in the hex must not count against itself: with a limit of 4 and four units
  // listed, itself included, count drops to 3 and 3 + 1 still fits.
  if (unit->column == column && unit->row == row) --count;
  check.fits = count + 1 <= check.limit;
  return check;
}

void clearHexStacks() {
  forEachMapCell([](HexCell& cell) {
    setTopUnit(cell, kNoIndex);
    for (int slot = 0; slot < kUnitSlotCount; ++slot) setUnitSlot(cell, slot, kNoIndex);
  });
}

void addUnitToHexStack(HexCell& cell, int16_t unit) {
  const int16_t top = topUnit(cell);
  // While the map highlights a formation, headquarters show on top of their hexes.
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  const bool highlightedHq = mapView().getCurrentFormation() != kNoIndex && record != nullptr &&
                             record->unitType == kUnitTypeHeadquarters;
  // An equal rank keeps the unit that came first.
  if (top == kNoIndex || highlightedHq || unitStackPriority(top) < unitStackPriority(unit)) setTopUnit(cell, unit);
  // The top unit was settled above, apart from the slots, so a unit that finds no free slot can
  // still be the top one.
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    if (unitSlot(cell, slot) != kNoIndex) continue;
    setUnitSlot(cell, slot, unit);
    return;
  }
}

int listedUnitCount(const HexCell& cell) {
  int count = 0;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    if (unitSlot(cell, slot) != kNoIndex) ++count;
  }
  return count;
}

void rebuildHexStacks(bool allUnits, bool clearOnly, bool includeNotOnMap) {
  clearHexStacks();
  if (clearOnly) return;
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    if (unit.column == 0 && unit.row == 0) continue;
    // Withdrawn units are caught before the listing test, so includeNotOnMap cannot bring them
    // back.
    if (unit.withdrawn != 0) {
      unit.onMap = 0;
      continue;
    }
    if (!isListedInStacks(unit, allUnits, includeNotOnMap)) continue;
    HexCell* cell = hexUnlessUnplaced(unit.column, unit.row);
    if (cell != nullptr) addUnitToHexStack(*cell, static_cast<int16_t>(index));
  }
}

}  // namespace vostrel
