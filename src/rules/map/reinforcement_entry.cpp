/*
 * Decides whether a reinforcement may still enter, from who controls its objective and the hexes
 * around its entry point. The objective is tested first, so its loss is the reason reported when
 * both conditions hold.
 */
#include "rules/map/reinforcement_entry.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/country_sides.h"
#include "rules/map/hex_map_passes.h"

namespace vostrel {

namespace {

// Hexes with terrain 0 and hexes nobody controls do not count as held.
bool isHeldByOtherSide(const HexCell& cell, int side) {
  const uint16_t control = hexField(cell, kControl);
  return hexField(cell, kTerrain) != 0 && control != kControlNone && control != side;
}

// The area is a block of columns and rows, not a hex radius: range 2 around column 5 covers
// columns 3 to 7. It is clipped to the play rectangle, whose end column and row lie outside it.
bool otherSideHoldsHexInRange(const ReinforcementRecord& entry, int side) {
  const ScenarioRect rect = playRect(activeScenario());
  const int range = entry.terminateRange;
  const int firstColumn = std::max(entry.column - range, static_cast<int>(rect.firstColumn));
  const int lastColumn = std::min(entry.column + range, rect.endColumn - 1);
  const int firstRow = std::max(entry.row - range, static_cast<int>(rect.firstRow));
  const int lastRow = std::min(entry.row + range, rect.endRow - 1);
  for (int column = firstColumn; column <= lastColumn; ++column) {
    for (int row = firstRow; row <= lastRow; ++row) {
      const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
      if (cell != nullptr && isHeldByOtherSide(*cell, side)) return true;
    }
  }
  return false;
}

}  // namespace

EntryBlock isReinforcementEntryBlocked(const ReinforcementRecord& entry) {
  const int side = countrySide(entry.country);
  if (side == 0) return EntryBlock::open;
  const HexCell* objective = hexUnlessUnplaced(entry.objectiveColumn, entry.objectiveRow);
  // Stricter than the range test: an objective that nobody controls blocks entry too.
  if (objective != nullptr && hexField(*objective, kControl) != side) return EntryBlock::objectiveLost;
  if (entry.terminateRange > 0 && otherSideHoldsHexInRange(entry, side)) return EntryBlock::enemyInRange;
  return EntryBlock::open;
}

}  // namespace vostrel
