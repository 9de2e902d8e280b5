/*
 * Moves a unit to a random hex near its start position. Marks spread from the unit's hex with a
 * growing radius, the marked hexes that suit the unit become candidates, and one die roll picks
 * among them. The marks live in the shared hex map, so they are cleared before each unit. When
 * there is no candidate, the unit stays where it is.
 */
#include "rules/turns/start/start_scatter.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

// The scatter flood borrows each hex's headquarters-range byte as its mark.
constexpr uint16_t kUnreached = 0;
constexpr uint16_t kReached = 1;
// A hex that has already passed the mark on. It is not used as a source again, but still counts as
// a candidate.
constexpr uint16_t kExpanded = 100;

// A unit does not scatter across water or a cliff.
constexpr uint16_t kScatterBarriers = kMinorRiver | kMajorRiver | kCliff;

struct HexPosition {
  int column = 0;
  int row = 0;
};

int controlOf(const HexCell& cell) { return hexField(cell, kControl); }

// An occupied hex takes the unit only when every unit already there may share
// a hex with it and one more still leaves the stack below the side's limit.
bool hexHasRoomFor(const UnitRecord& unit, const HexCell& cell) {
  const int listed = listedUnitCount(cell);
  if (listed == 0) return true;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* other = recordAt(gameDatabase().units, indexWord(cell, static_cast<uint8_t>(kUnitSlotsWord + slot)));
    if (other == nullptr || other->country == unit.country) continue;
    // Units of the same country never block each other. A unit of another country blocks the hex
    // unless that country is a major one; the range test comes first because the number indexes
    // the country table.
    if (other->country >= kCountryCount || gameDatabase().countries[other->country].majorCountry == 0) return false;
  }
  // With a limit of 4, a hex listing 2 units has room (3 < 4), but one listing 3 does not.
  return listed + 1 < sideStackLimit(unit.side);
}

std::vector<HexPosition> listScatterCandidates(const UnitRecord& unit) {
  std::vector<HexPosition> candidates;
  forEachPlayAreaHex([&](int column, int row, HexCell& cell) {
    const uint16_t mark = hexField(cell, kHqRangeMark);
    if (mark != kReached && mark != kExpanded) return;
    // The start terrain limits only where the unit may end up; the marks also spread over other
    // terrain. 0 accepts any terrain.
    if (unit.startTerrain != 0 && hexField(cell, kTerrain) != unit.startTerrain) return;
    if (!hexHasRoomFor(unit, cell)) return;
    candidates.push_back({column, row});
  });
  return candidates;
}

}  // namespace

int16_t spreadScatterArea(int16_t col, int16_t row, int16_t radius, int16_t side) {
  int16_t reached = 0;
  const HexBox box = playAreaBoxAround(col, row, radius);
  HexMap& map = gameDatabase().hexMap;
  for (int column = box.firstColumn; column <= box.lastColumn; ++column) {
    for (int current = box.firstRow; current <= box.lastRow; ++current) {
      HexCell* cell = hexAt(map, column, current);
      if (cell == nullptr || !hasTerrainAndSide(*cell) || hexField(*cell, kHqRangeMark) != kReached) continue;
      // The box only bounds the scan; the hex distance from the start decides what lies within the
      // radius.
      if (hexDistance(col, row, static_cast<int16_t>(column), static_cast<int16_t>(current)) > radius) continue;
      NeighbourList neighbours;
      listNeighbourHexes(column, current, neighbours);
      for (int direction = 0; direction < kHexDirectionCount; ++direction) {
        const NeighbourHex& next = neighbours[static_cast<size_t>(direction)];
        HexCell* nextCell = hexAt(map, next.column, next.row);
        if (nextCell == nullptr || hexField(*nextCell, kTerrain) == 0) continue;
        if (controlOf(*nextCell) != side || hexField(*nextCell, kHqRangeMark) != kUnreached) continue;
        if (hexDistance(col, row, static_cast<int16_t>(next.column), static_cast<int16_t>(next.row)) > radius) continue;
        // The direction indexes both the neighbour list and the hexside words, so the two must
        // keep the same order.
        if ((cell->words[static_cast<size_t>(kHexsidesWord + direction)] & kScatterBarriers) != 0) continue;
        setHexField(*nextCell, kHqRangeMark, kReached);
        ++reached;
      }
      setHexField(*cell, kHqRangeMark, kExpanded);
    }
  }
  return reached;
}

void scatterUnitAtStart(int16_t unit) {
  UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr || record->startVariability == 0) return;
  HexCell* home = hexAt(gameDatabase().hexMap, record->column, record->row);
  if (home == nullptr || controlOf(*home) != record->side) return;

  // Marks left by an earlier unit would otherwise count as candidates for this one. Whatever
  // headquarters ranges the byte held are lost, and nothing here puts them back.
  forEachPlayAreaHex([](int, int, HexCell& cell) { setHexField(cell, kHqRangeMark, kUnreached); });
  // The spread needs a first source. The unit's own hex thereby becomes a possible candidate too,
  // so the roll can leave the unit in place.
  setHexField(*home, kHqRangeMark, kReached);
  for (int16_t radius = 1; radius <= record->startVariability; ++radius) {
    spreadScatterArea(record->column, record->row, radius, record->side);
  }

  const std::vector<HexPosition> candidates = listScatterCandidates(*record);
  if (candidates.empty()) return;
  // A die has at most INT16_MAX faces; a flood that large draws among the first ones.
  const size_t faces = std::min<size_t>(candidates.size(), INT16_MAX);
  // The roll counts from 1: with 5 candidates, a roll of 5 takes index 4.
  const int16_t k = rollDice(1, static_cast<int16_t>(faces), 0);
  if (k < 1 || static_cast<size_t>(k) > candidates.size()) return;
  const HexPosition& chosen = candidates[static_cast<size_t>(k - 1)];
  if (chosen.column == 0 || chosen.row == 0) return;
  record->column = static_cast<uint8_t>(chosen.column);
  record->row = static_cast<uint8_t>(chosen.row);
  // The room test reads the unit slots of the hexes, so they must follow the new position before
  // the next unit scatters.
  rebuildHexStacks(false, false, false);
}

}  // namespace vostrel
