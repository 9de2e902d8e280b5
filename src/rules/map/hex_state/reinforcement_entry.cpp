/*
 * Decides whether a reinforcement entry is shut by reading who controls the hexes on the map now.
 * The objective is tested first, so an entry that fails both tests reports objectiveLost.
 */
#include "rules/map/hex_state/reinforcement_entry.h"

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_map_passes.h"

namespace vostrel {

namespace {

// A hex without terrain or without a controlling side never closes an entry by range.
bool isHeldByOtherSide(const HexCell& cell, int side) {
  const uint16_t control = hexField(cell, kControl);
  return hexField(cell, kTerrain) != 0 && control != kControlNone && control != side;
}

bool otherSideHoldsHexInRange(const ReinforcementRecord& entry, int side) {
  const HexBox box = playAreaBoxAround(entry.column, entry.row, entry.terminateRange);
  for (int column = box.firstColumn; column <= box.lastColumn; ++column) {
    for (int row = box.firstRow; row <= box.lastRow; ++row) {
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
  // Control by anything but the entry's side counts as lost, even by no side at all; an entry with
  // no objective hex skips this test.
  if (objective != nullptr && hexField(*objective, kControl) != side) return EntryBlock::objectiveLost;
  if (entry.terminateRange > 0 && otherSideHoldsHexInRange(entry, side)) return EntryBlock::enemyInRange;
  return EntryBlock::open;
}

}  // namespace vostrel
