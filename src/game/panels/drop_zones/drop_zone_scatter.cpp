/*
 * Searches the hexes around a centre for landing places and lays a drop zone's detachment markers
 * on some of them. Candidates go through one chain of tests, suits, which branches into marker
 * rules or unit rules by search.detachment. A random choice takes two passes: the first counts the
 * suitable hexes, the second stops at the one whose number the dice gave. Laying a marker changes
 * the map fields that the tests read, which is how later attempts avoid that hex.
 */
#include "game/panels/drop_zones/drop_zone_scatter.h"

#include <algorithm>

#include "data/game_database.h"
#include "game/panels/drop_zones/drop_zone_fields.h"
#include "rules/dice.h"
#include "rules/formations/areas/area_destination.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/units/lookups/hex_unit_counts.h"

namespace vostrel {

namespace {

constexpr int kDetachmentMoveClass = kMoveClassLeg;
constexpr int kAttemptsPerDetachment = 3;
constexpr uint16_t kLongestDetachTime = 2;

// The terrain's movement cost for the class in the current ground; a class
// outside the table reads as 0, as if the class could not move there.
int terrainMoveValue(uint16_t terrain, int moveClass) {
  // The range test must come before the cast, which would turn a negative class into a huge index.
  // The terrain is not tested here: suits has already turned kTerrainNone away.
  if (moveClass < 0 || moveClass >= kTerrainMoveClasses) return 0;
  const TerrainTypeRecord& type = gameDatabase().terrainTypes[terrain];
  const bool goodGround = groundCondition(gameState()) == kConditionGood;
  return (goodGround ? type.moveCostGood : type.moveCostBad)[static_cast<size_t>(moveClass)];
}

// A hex that already has a marker is refused whoever laid it, so one hex cannot take two markers
// in a run. Railroads count as roads here, and the restriction applies only when detachOnRoads is
// exactly 1.
bool takesDetachment(const SupplySourceRecord& zone, const ScatterSearch& search, const HexCell& cell) {
  if (zone.detachOnRoads == 1 && !hasAnyRoad(cell) && hexField(cell, kRailroad) == 0) return false;
  if (strongPoint(cell) != kNoIndex || hexField(cell, kMarkerLevel) != 0) return false;
  return suitsDropZoneLandingArea(zone, hexField(cell, kControl), countrySide(search.country));
}

// The limit is tested with >= because the landing unit adds one: under a limit of 6, a hex with 5
// passes and one with 6 does not. The top unit must be of the same country, not merely the same
// side; an empty hex passes.
bool takesUnit(const ScatterSearch& search, int column, int row, const HexCell& cell) {
  if (countMovableUnitsAt(column, row) >= sideStackLimit(countrySide(search.country))) return false;
  const UnitRecord* top = recordAt(gameDatabase().units, topUnit(cell));
  return top == nullptr || top->country == search.country;
}

bool suits(const SupplySourceRecord& zone, const ScatterSearch& search, int column, int row, const HexCell& cell) {
  const uint16_t terrain = hexField(cell, kTerrain);
  if (terrain == kTerrainNone || hexField(cell, kControl) == kControlNone) return false;
  // A road opens terrain that the movement class could not enter otherwise.
  if (!hasAnyRoad(cell) && terrainMoveValue(terrain, search.moveClass) == 0) return false;
  if (search.detachment ? !takesDetachment(zone, search, cell) : !takesUnit(search, column, row, cell)) return false;
  // This decides for units only, since takesDetachment has already refused hexes with a strong
  // point. The point's side is compared with the zone's country, not with search.country.
  const StrongPointRecord* point = recordAt(gameDatabase().strongPoints, strongPoint(cell));
  if (point != nullptr && point->side != countrySide(zone.country)) return false;
  return zone.dropTerrain == 0 || terrain == zone.dropTerrain;
}

// The level must not end up 0, because takesDetachment reads 0 as no marker; the caller's test of
// detachTime ensures that. A detachTime of 1 gives level 1, one of 5 is cut to 2.
void layDetachmentMarker(const SupplySourceRecord& zone, HexCell& cell) {
  setHexField(cell, kMarkerLevel, std::min<uint16_t>(zone.detachTime, kLongestDetachTime));
  setHexField(cell, kMarkerIsDetachment, 1);
  setHexField(cell, kMarkerCountry, zone.country);
  setHexField(cell, kMarkerSide, dropZoneSide(zone) == kSideAllied ? 1 : 0);
  setHexField(cell, kDroppedDetachmentMark, 1);
}

}  // namespace

int scanScatterHexes(const SupplySourceRecord& zone, const ScatterSearch& search, int pick, ScatterHex& found) {
  const int radius = clampedRadius(search.detachment ? zone.detachRadius : zone.unitRadius);
  // The box is only a rectangle around the centre, so the distance test in the loop is still
  // needed to drop the hexes beyond the radius.
  const HexBox box = playAreaBoxAround(search.centreColumn, search.centreRow, radius);
  int count = 0;
  for (int column = box.firstColumn; column <= box.lastColumn; ++column) {
    for (int row = box.firstRow; row <= box.lastRow; ++row) {
      const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
      if (cell == nullptr) continue;
      if (hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row),
                      static_cast<int16_t>(search.centreColumn), static_cast<int16_t>(search.centreRow)) > radius) {
        continue;
      }
      if (!suits(zone, search, column, row, *cell)) continue;
      // The count is at least 1 here, so pick 0 never matches and the scan runs to its end. With 5
      // suitable hexes, pick 3 stops at the third and returns 1, while pick 6 returns 0.
      if (++count == pick) {
        found = {static_cast<int16_t>(column), static_cast<int16_t>(row)};
        return 1;
      }
    }
  }
  return pick == 0 ? count : 0;
}

// The number rolled in the first pass names the same hex in the second only while the map and the
// search stay unchanged between them.
bool pickScatterHex(const SupplySourceRecord& zone, const ScatterSearch& search, ScatterHex& found) {
  const int count = scanScatterHexes(zone, search, 0, found);
  if (count == 0) return false;
  return scanScatterHexes(zone, search, rollDice(1, static_cast<int16_t>(count), 0), found) == 1;
}

void scatterDropZoneDetachments(const SupplySourceRecord& zone) {
  if (zone.detachNumber == 0 || zone.detachTime == 0 || zone.detachRadius == 0) return;
  // A country byte that names no country (100 or out of range) lays nothing.
  if (countryRecord(zone.country) == nullptr) return;
  const ScatterSearch search{.country = zone.country,
                             .moveClass = kDetachmentMoveClass,
                             .centreColumn = zone.dropColumn,
                             .centreRow = zone.dropRow,
                             .detachment = true};
  int laid = 0;
  // For 2 markers there are at most 7 attempts. Each one searches afresh, so the marker just laid
  // is taken into account.
  for (int attempt = 0; attempt < kAttemptsPerDetachment * zone.detachNumber + 1 && laid < zone.detachNumber;
       ++attempt) {
    ScatterHex hex;
    if (!pickScatterHex(zone, search, hex)) continue;
    // The search leaves out hexes with a strong point or a marker.
    HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    if (cell == nullptr) continue;
    layDetachmentMarker(zone, *cell);
    ++laid;
  }
}

}  // namespace vostrel
