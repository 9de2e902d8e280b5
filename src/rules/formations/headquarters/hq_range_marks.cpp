/*
 * Floods a headquarters' command range outwards over the hex map by cost. `markHqRangeHexes`
 * resets the marks, flags the hexes the area limit admits, seeds the centre hex and repeats
 * `runRangePass` until a pass reaches nothing new. Each pass hands the waiting hexes in its box to
 * `spreadHqRange`, which settles them and sets their neighbours waiting. The passes share their
 * progress only through the hex fields, so the marks must be prepared before the first pass.
 */
#include "rules/formations/headquarters/hq_range_marks.h"

#include <string>

#include "data/formation_lookup.h"
#include "data/game_database.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

// Added to a cost in `kHqRangeMark` while the hex still waits to be expanded: 0 is untouched, 131
// waits at cost 3, and 3 is settled at cost 3. Settled costs can reach range + 1, so the range has
// to stay at 126 or below to keep the two apart.
constexpr uint16_t kWaiting = 128;
constexpr int kEnemySearchReach = 10;

// With `allowAll` the whole play area is open to the spread; otherwise only the hexes of
// `areaIndex` are, and these only when `restrict` is set.
struct SpreadLimit {
  bool allowAll = true;
  bool restrict = false;
  int16_t areaIndex = -1;
};

bool areaHoldsHex(const FormationAreaRecord& area, int column, int row) {
  for (const AreaHex& hex : area.hexes) {
    if (hex.column == column && hex.row == row) return true;
  }
  return false;
}

// Holds the range to the area only when the headquarters stands in it and the current area's
// `active` is `kAreaRestricts`; if the area is found but either condition fails, the spread is
// free. When the lookup yields no area record, `allowAll` stays false and just the centre hex gets
// marked.
SpreadLimit spreadLimitOf(int formationIndex, const FormationRecord& formation, const UnitRecord& hq) {
  SpreadLimit limit;
  // The side is tested first because it indexes `sideOptions`.
  if (hq.side >= kSideSlots || gameState().sideOptions[hq.side][kOptionAreasOfOps] == kNoAreasOfOps) return limit;
  if (formation.currentAreaSlot >= formation.areaIndexes.size()) return limit;
  const FormationAreaRecord* current =
      recordAt(gameGlobals().formationAreas, formation.areaIndexes[formation.currentAreaSlot]);
  if (current == nullptr) return limit;
  limit.restrict = current->active != 0;
  limit.allowAll = false;
  limit.areaIndex = findFormationArea(formationIndex, formation.currentAreaSlot + 1, sideForceOption(hq.side), true);
  const FormationAreaRecord* area = recordAt(gameGlobals().formationAreas, limit.areaIndex);
  if (area != nullptr && !(areaHoldsHex(*area, hq.column, hq.row) && current->active == kAreaRestricts)) {
    limit.restrict = false;
    limit.allowAll = true;
  }
  return limit;
}

// Rewrites the allowed flag over the whole play area before opening the area's hexes, so that no
// flag from the previous headquarters' area remains.
void prepareRangeMarks(const SpreadLimit& limit, bool keepOtherRanges) {
  forEachPlayAreaHex([&](int, int, HexCell& cell) {
    if (!keepOtherRanges) setHexField(cell, kInHqRangeMark, 0);
    setHexField(cell, kHqRangeMark, 0);
    setHexField(cell, kHqSpreadAllowed, limit.allowAll ? 1 : 0);
  });
  const FormationAreaRecord* area = recordAt(gameGlobals().formationAreas, limit.areaIndex);
  if (!limit.restrict || area == nullptr) return;
  for (const AreaHex& hex : area->hexes) {
    if (HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row)) setHexField(*cell, kHqSpreadAllowed, 1);
  }
}

bool hasRoadOrRailroad(const HexCell& cell) {
  return hexField(cell, kMinorRoad) != 0 || hexField(cell, kMajorRoad) != 0 || hexField(cell, kRailroad) != 0;
}

bool admitsRange(const HexCell& cell) {
  if (hexField(cell, kHqSpreadAllowed) == 0 || !hasTerrainAndSide(cell)) return false;
  // The terrain value is used as an index only after `hasTerrainAndSide` has passed.
  return gameDatabase().terrainTypes[hexField(cell, kTerrain)].noControl == 0;
}

bool underOtherSidesGroundInterdiction(const HexCell& cell, int side) {
  return hexField(cell, side == kSideAxis ? kGroundInterdictS2 : kGroundInterdictS1) != 0;
}

// One sweep over the box that grows with the pass; the sweep direction turns
// with the pass so the fill reaches every side alike.
bool runRangePass(int pass, int formation, int centreColumn, int centreRow, int side, int costOwn, int costOther,
                  int range) {
  const ScenarioRect rect = playRect(activeScenario());
  const int firstColumn = std::max<int>(rect.firstColumn, centreColumn - pass);
  const int endColumn = std::min<int>(rect.endColumn, centreColumn + pass);
  const int firstRow = std::max<int>(rect.firstRow, centreRow - pass);
  const int endRow = std::min<int>(rect.endRow, centreRow + pass);
  // Pass 1 runs columns and rows from the high end, pass 2 only the rows, pass 3 neither, then the
  // cycle repeats. A settled hex is not reopened for a cheaper route, so changing this order can
  // change the final costs.
  const bool columnsDown = pass % 3 == 1;
  const bool rowsDown = pass % 3 != 0;
  bool reached = false;
  for (int c = 0; c < endColumn - firstColumn; ++c) {
    const int column = columnsDown ? endColumn - 1 - c : firstColumn + c;
    for (int r = 0; r < endRow - firstRow; ++r) {
      const int row = rowsDown ? endRow - 1 - r : firstRow + r;
      const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
      if (cell == nullptr || hexField(*cell, kHqRangeMark) <= kWaiting) continue;
      reached |= spreadHqRange(formation, column, row, side, costOwn, costOther, range);
    }
  }
  return reached;
}

}  // namespace

void markHqRangeHexes(int formationIndex, int column, int row, int range) {
  GameDatabase& database = gameDatabase();
  const FormationRecord* formation = recordAt(database.formations, formationIndex);
  const UnitRecord* hq = formation != nullptr ? recordAt(database.units, formation->hqUnit) : nullptr;
  const bool givenHex = column != 0 && row != 0;
  if (hq == nullptr) {
    if (column == 0) forEachPlayAreaHex([](int, int, HexCell& cell) { setHexField(cell, kInHqRangeMark, 0); });
    return;
  }
  const int centreColumn = givenHex ? column : formation->hqColumn;
  const int centreRow = givenHex ? row : formation->hqRow;
  const int spreadRange = givenHex ? range : formation->hqRange;
  // With both modifiers 0 an own hex costs 1 and another 2. For range 5 the centre starts at cost
  // 1 and the limit is 6, so the range reaches five own hexes deep before the road rule takes
  // over.
  const int costOwn = hq->hqFriendlyModifier + 1;
  const int costOther = hq->hqEnemyModifier + 2;
  // Returns before any mark is cleared, so the previous drawing stays on the map.
  if (spreadRange <= 0) return;
  sharedTextBuffer() = std::to_string(formationIndex) + " " + std::to_string(centreColumn) + " " +
                       std::to_string(centreRow) + " " + std::to_string(spreadRange);
  prepareRangeMarks(spreadLimitOf(formationIndex, *formation, *hq), column != 0);
  HexCell* centre = hexAt(database.hexMap, centreColumn, centreRow);
  if (centre == nullptr) return;
  // The centre starts at cost 1, not 0, because a settled mark of 0 would read as untouched.
  setHexField(*centre, kHqRangeMark, kWaiting + 1);
  setHexField(*centre, kInHqRangeMark, 1);
  for (int pass = 1; runRangePass(pass, formationIndex, centreColumn, centreRow, hq->side, costOwn, costOther,
                                   spreadRange);
       ++pass) {
  }
}

bool spreadHqRange(int, int column, int row, int side, int costOwn, int costOther, int range) {
  HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return false;
  // The hex must be waiting (mark above `kWaiting`); for a lower mark the subtraction would not
  // give a valid cost.
  const int current = hexField(*cell, kHqRangeMark) - kWaiting;
  // Settled before the early return below, so a hex that cannot spread is not tried again in each
  // later pass.
  setHexField(*cell, kHqRangeMark, static_cast<uint16_t>(current));
  // True when one more own hex would exceed range + 1: with range 5 and `costOwn` 1, from cost 6
  // on. The cheap road test comes before the enemy search, which scans a large box.
  const bool far = current > range - costOwn + 1;
  if (far && (!hasRoadOrRailroad(*cell) || !isFarFromEnemy(column, row, side))) return false;
  NeighbourList neighbours;
  listNeighbourHexesOnMap(column, row, neighbours);
  bool reached = false;
  for (int direction = kHexDirectionCount - 1; direction >= 0; --direction) {
    const NeighbourHex& hex = neighbours[static_cast<size_t>(direction)];
    HexCell* next = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    if (next == nullptr || !admitsRange(*next)) continue;
    const bool nextOnRoad = hasRoadOrRailroad(*next);
    if (far && !nextOnRoad) continue;
    const bool heldBySide = hexField(*next, kControl) == side;
    int cost = current + (heldBySide ? costOwn : costOther);
    // Interdiction adds `costOther` on top of the normal step: from cost 3 with costs 1 and 2, an
    // own hex then costs 6 instead of 4.
    if (underOtherSidesGroundInterdiction(*next, side)) cost += costOther;
    // Replaces the whole step cost, interdiction included, so an own road carries the range on at
    // no cost.
    if (far && heldBySide) cost = current;
    const int mark = hexField(*next, kHqRangeMark);
    // Only untouched or waiting hexes can take a cost; an equal cost counts as better too, but
    // settling each hex once still ends the passes.
    const bool better = mark == 0 || (mark > kWaiting - 1 && mark >= static_cast<int>(kWaiting) + cost);
    if (cost > range + 1 || !better) continue;
    setHexField(*next, kHqRangeMark, static_cast<uint16_t>(kWaiting + cost));
    setHexField(*next, kInHqRangeMark, 1);
    reached = true;
  }
  return reached;
}

bool isFarFromEnemy(int column, int row, int side) {
  const ScenarioRect rect = playRect(activeScenario());
  const int firstColumn = std::max<int>(rect.firstColumn, column - kEnemySearchReach);
  const int endColumn = std::min<int>(rect.endColumn, column + kEnemySearchReach);
  const int firstRow = std::max<int>(rect.firstRow, row - kEnemySearchReach);
  const int endRow = std::min<int>(rect.endRow, row + kEnemySearchReach);
  for (int c = firstColumn; c < endColumn; ++c) {
    for (int r = firstRow; r < endRow; ++r) {
      const HexCell* cell = hexAt(gameDatabase().hexMap, c, r);
      if (cell == nullptr) continue;
      const uint16_t control = hexField(*cell, kControl);
      if (control == kControlNone || control == side) continue;
      // The box only narrows the scan; its corners can lie farther away than the reach, so the
      // distance decides.
      if (hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row), static_cast<int16_t>(c),
                      static_cast<int16_t>(r)) <= kEnemySearchReach) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace vostrel
