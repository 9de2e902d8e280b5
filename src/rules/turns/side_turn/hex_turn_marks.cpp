/*
 * Ages the marks on the play area's hexes at the start of a turn. A single pass clears the battle
 * marks whoever controls the hex, then fades or wears down only what belongs to the side to move.
 * How fast a minefield wears depends on the neighbouring hexes and on the units in its own hex.
 */
#include "rules/turns/side_turn/hex_turn_marks.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

// Left alone, a minefield in enemy hands is cleared this fast; watched over
// by the side that laid it, only one level a turn.
constexpr int kUnwatchedMinefieldWear = 2;
constexpr int kWatchedMinefieldWear = 1;

void clearBattleMarks(HexCell& cell) {
  setHexField(cell, kUnitHitCount, 0);
  setHexField(cell, kBombardCount, 0);
  setHexField(cell, kBattleFoughtMark, 0);
}

// Heavy residue and congestion become light, light ones go.
void fadeOneStage(HexCell& cell, HexField light, HexField heavy) {
  // Heavy has to be copied before it is cleared. Light 0 and heavy 1 become 1 and 0, then 0 and 0
  // at the next fading.
  setHexField(cell, light, hexField(cell, heavy));
  setHexField(cell, heavy, 0);
}

// Only the strong point and the top unit of a neighbour are looked at, not the units below it in
// the stack.
bool isSideOnNeighbour(int column, int row, int side) {
  GameDatabase& database = gameDatabase();
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* cell = hexAt(database.hexMap, neighbour.column, neighbour.row);
    if (cell == nullptr) continue;
    const StrongPointRecord* strongPointThere = recordAt(database.strongPoints, strongPoint(*cell));
    if (strongPointThere != nullptr && strongPointThere->side == side) return true;
    const UnitRecord* top = recordAt(database.units, topUnit(*cell));
    if (top != nullptr && top->side == side) return true;
  }
  return false;
}

bool hasMineClearingUnit(const HexCell& cell) {
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (unit != nullptr && unit->canRepairBridge != 0) return true;
  }
  return false;
}

// The level stops at 0, since a negative one would wrap in the unsigned cast: level 1 with wear 2
// gives 0. The detachment mark stays while levels remain, because it decides how the marker wears
// next time.
void lowerMarker(HexCell& cell, int wear) {
  const int level = std::max(0, int{hexField(cell, kMarkerLevel)} - wear);
  setHexField(cell, kMarkerLevel, static_cast<uint16_t>(level));
  if (level != 0) return;
  setHexField(cell, kMarkerIsDetachment, 0);
  setHexField(cell, kDroppedDetachmentMark, 0);
}

// The neighbour test comes first, so a watched field loses one level even with a mine-clearing
// unit on it. Level 3 drops to 2 when watched, to 0 under such a unit and to 1 otherwise.
void wearDownMinefield(int column, int row, HexCell& cell, int side) {
  if (hexField(cell, kControl) != opposingSide(side)) return;
  if (isSideOnNeighbour(column, row, side)) {
    lowerMarker(cell, kWatchedMinefieldWear);
  } else if (hasMineClearingUnit(cell)) {
    lowerMarker(cell, hexField(cell, kMarkerLevel));
  } else {
    lowerMarker(cell, kUnwatchedMinefieldWear);
  }
}

}  // namespace

void resetHexTurnMarks() {
  const int side = gameState().sideToMove;
  forEachPlayAreaHex([side](int column, int row, HexCell& cell) {
    clearBattleMarks(cell);
    if (hexField(cell, kControl) == side) {
      fadeOneStage(cell, kLightResidueMark, kHeavyResidueMark);
      fadeOneStage(cell, kLightCongestionMark, kHeavyCongestionMark);
    }
    // The marker's owner is stored as 0 for side 1 and 1 for side 2.
    if (hexField(cell, kMarkerLevel) == 0 || hexField(cell, kMarkerSide) != side - 1) return;
    if (hexField(cell, kMarkerIsDetachment) != 0) {
      lowerMarker(cell, 1);
    } else {
      wearDownMinefield(column, row, cell, side);
    }
  });
}

}  // namespace vostrel
