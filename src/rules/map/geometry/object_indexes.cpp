/*
 * Writes into the map cells the index of the strong point or supply source to be found there. Each
 * rebuild first empties the whole map, then walks its records in order, so the later of two
 * records on one hex is the one that stays. With clearOnly the cells are left empty and the
 * records untouched.
 */
#include "rules/map/geometry/object_indexes.h"

#include <vector>

#include "data/game_database.h"
#include "rules/map/game_in_play.h"
#include "rules/map/geometry/hex_map_passes.h"

namespace vostrel {

namespace {

bool isSupplySourceShown(const SupplySourceRecord& source, bool includeAll) {
  // The source's own position decides whether it is placed, although its index goes on the
  // picture's hex.
  if (source.column == 0 && source.row == 0) return false;
  if (source.destroyed != 0) return false;
  return source.kind != kSupplyKindDropZone || source.activated != 0 || includeAll;
}

}  // namespace

void recomputeHexStrongPointIndex(bool clearOnly) {
  forEachMapCell([](HexCell& cell) { setStrongPoint(cell, kNoIndex); });
  if (clearOnly) return;
  std::vector<StrongPointRecord>& strongPoints = gameDatabase().strongPoints;
  for (size_t index = 0; index < strongPoints.size(); ++index) {
    StrongPointRecord& strongPoint = strongPoints[index];
    if (strongPoint.destroyed != 0) continue;
    HexCell* cell = hexUnlessUnplaced(strongPoint.column, strongPoint.row);
    if (cell == nullptr) continue;
    // Control must be current before this runs: the loss is written to the record, so later
    // rebuilds skip the strong point even if its side retakes the hex.
    if (isGameInPlay() && hexField(*cell, kControl) != strongPoint.side) {
      strongPoint.destroyed = 1;
      continue;
    }
    setStrongPoint(*cell, static_cast<int16_t>(index));
  }
}

void recomputeHexSupplySourceIndex(bool includeAll, bool clearOnly) {
  forEachMapCell([](HexCell& cell) { setSupplySource(cell, kNoIndex); });
  if (clearOnly) return;
  const std::vector<SupplySourceRecord>& sources = gameDatabase().supplySources;
  for (size_t index = 0; index < sources.size(); ++index) {
    const SupplySourceRecord& source = sources[index];
    if (!isSupplySourceShown(source, includeAll)) continue;
    HexCell* cell = hexUnlessUnplaced(source.pictureColumn, source.pictureRow);
    if (cell != nullptr) setSupplySource(*cell, static_cast<int16_t>(index));
  }
}

}  // namespace vostrel
