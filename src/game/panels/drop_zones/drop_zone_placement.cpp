/*
 * Finds the hexes where a drop zone may go, marks them and puts the zone on one. One validity test
 * serves the marking pass, the count behind the done button and the automatic choice.
 * placeDropZoneAt accepts a hex only when its valid-target mark is set, so a marking pass for the
 * current zone must come first. Automatic placement also lands the units at once, while placement
 * by hand leaves that to finishDropZonePlacement.
 */
#include "game/panels/drop_zones/drop_zone_placement.h"

#include "data/game_database.h"
#include "game/panels/drop_zones/drop_zone_collection.h"
#include "game/panels/drop_zones/drop_zone_fields.h"
#include "game/panels/drop_zones/drop_zone_landing.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "rules/dice.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/object_indexes.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

HexField placedZoneMarkOfSideToMove() {
  return gameState().sideToMove == kSideAllied ? kDropZonePlacedAllied : kDropZonePlacedAxis;
}

// An empty hex passes; of a stack, only the top unit is looked at.
bool holdsNothingOfOtherSide(const HexCell& cell, int side) {
  const GameDatabase& database = gameDatabase();
  const UnitRecord* unit = recordAt(database.units, topUnit(cell));
  if (unit != nullptr && unit->side != side) return false;
  const StrongPointRecord* point = recordAt(database.strongPoints, strongPoint(cell));
  return point == nullptr || point->side == side;
}

bool isPlacedHere(const SupplySourceRecord& zone, int column, int row) {
  return isDropZonePlaced(zone) && zone.dropColumn == column && zone.dropRow == row;
}

// Only hexes that a side holds are looked at.
bool isValidDropHex(const SupplySourceRecord& zone, int column, int row, const HexCell& cell) {
  const int side = dropZoneSide(zone);
  if (!suitsDropZoneLandingArea(zone, hexField(cell, kControl), countrySide(gameState().currentCountry))) {
    return false;
  }
  if (supplySource(cell) != kNoIndex || !holdsNothingOfOtherSide(cell, side)) return false;
  if (zone.dropTerrain != 0 && hexField(cell, kTerrain) != zone.dropTerrain) return false;
  // Measured from the zone's home hex, not its last drop hex, so moving a placed zone does not
  // extend its reach. A radius of 3 takes in hexes exactly 3 away, and a stored 200 counts as 70.
  if (hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row), zone.column, zone.row) >
      clampedRadius(zone.scatterRadius)) {
    return false;
  }
  // Two zones of a side never share a hex; the zone may stay where it is.
  return isPlacedHere(zone, column, row) || hexField(cell, placedZoneMarkOfSideToMove()) == 0;
}

bool hasSide(const HexCell& cell) { return hexField(cell, kControl) != kControlNone; }

}  // namespace

// The modes share one walk, and each rewrites the valid-target marks as it goes; only showing
// highlights the unsuitable hexes. The result is the number of valid hexes, or 0 after a
// placement.
int16_t markDropZoneTargets(int16_t mode, int16_t pick) {
  const SupplySourceRecord* zone = currentDropZone();
  if (zone == nullptr) return 0;
  int count = 0;
  bool placed = false;
  forEachPlayAreaHex([&](int column, int row, HexCell& cell) {
    // The callback has no result that could end the walk, so once the zone is placed the remaining
    // hexes are passed over unchanged.
    if (placed || !hasSide(cell)) return;
    if (!isValidDropHex(*zone, column, row, cell)) {
      setHexField(cell, kValidTargetMark, 0);
      if (mode == kShowDropZoneTargets) setHexField(cell, kTargetHighlight, 1);
      return;
    }
    setHexField(cell, kValidTargetMark, 1);
    setHexField(cell, kTargetHighlight, 0);
    ++count;
    // `pick` counts from 0 and `count` has just been raised, so pick 0 takes the first valid hex
    // and pick 4 the fifth.
    if (mode == kPlaceOnDropZoneTarget && count == pick + 1) {
      placeDropZoneAt(static_cast<int16_t>(column), static_cast<int16_t>(row), 1);
      placed = true;
    }
  });
  if (!placed) return static_cast<int16_t>(count);
  landDropZoneUnits(true);
  return 0;
}

// Leaves the marks alone, so other zones can be counted while the current zone's targets are on
// show.
int countValidDropZoneHexes(const SupplySourceRecord& zone) {
  int count = 0;
  forEachPlayAreaHex([&](int column, int row, HexCell& cell) {
    if (hasSide(cell) && isValidDropHex(zone, column, row, cell)) ++count;
  });
  return count;
}

void autoPlaceDropZone() {
  const int16_t count = markDropZoneTargets(kCountDropZoneTargets, 0);
  if (count <= 0) return;
  // Both walks use the same test and order, so the number names the same hex in each. With 12
  // valid hexes, a roll of 1 gives pick 0 and a roll of 12 gives pick 11.
  const auto pick = static_cast<int16_t>(rollDice(1, count, 0) - 1);
  markDropZoneTargets(kPlaceOnDropZoneTarget, pick);
}

void placeDropZoneAt(int16_t column, int16_t row, int16_t automatic) {
  SupplySourceRecord* zone = currentDropZone();
  HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (zone == nullptr || cell == nullptr || hexField(*cell, kValidTargetMark) == 0) return;
  const bool placedBefore = isDropZonePlaced(*zone);
  // Looked up before the drop hex is overwritten, since the old place cannot be found afterwards.
  HexCell* oldCell = hexAt(gameDatabase().hexMap, zone->dropColumn, zone->dropRow);
  zone->dropColumn = static_cast<uint8_t>(column);
  zone->dropRow = static_cast<uint8_t>(row);
  zone->pictureColumn = zone->dropColumn;
  zone->pictureRow = zone->dropRow;
  dropZonePlaced(*zone) = 1;
  dropZonePlacementSeen(*zone) = 1;
  if (automatic == 0) {
    // A mark left on the old hex would bar it to the side's other zones. Clearing comes before
    // setting, so a zone placed again on the same hex keeps its mark.
    if (placedBefore && oldCell != nullptr) {
      setHexField(*oldCell, placedZoneMarkOfSideToMove(), 0);
      setHexField(*oldCell, kRedraw, 1);
    }
    setHexField(*cell, placedZoneMarkOfSideToMove(), 1);
  } else {
    recomputeHexSupplySourceIndex(false, false);
  }
  setHexField(*cell, kRedraw, 1);
  requestPanelRedraw(kMapWindowRequest, kMapDirtyHexesLevel);
}

}  // namespace vostrel
