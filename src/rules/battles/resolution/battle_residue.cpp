/*
 * Leaves the marks of a fought battle on the map. markBattleResidue tests the record's residue
 * flag, marks the target hex and then its neighbours through addResidueMark, which reads the mark
 * already there to tell a first one from a repeat.
 */
#include "rules/battles/resolution/battle_residue.h"

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

void addResidueMark(int col, int row, int16_t on) {
  if (on == 0) return;
  HexCell* cell = hexAt(gameDatabase().hexMap, col, row);
  if (cell == nullptr) return;
  // The light mark is read before it is set below; the other way round the first battle on a hex
  // would already make it heavy.
  if (hexField(*cell, kLightResidueMark) != 0) setHexField(*cell, kHeavyResidueMark, 1);
  setHexField(*cell, kLightResidueMark, 1);
  setHexField(*cell, kRedraw, 1);
}

void markBattleResidue(const BattleRecord& record) {
  if (bitsOf(record.stateFlags, kResidueResult) == 0) return;
  addResidueMark(record.targetCol, record.targetRow, 1);
  const HexCell* target = hexAt(gameDatabase().hexMap, record.targetCol, record.targetRow);
  // The river test below reads the target's own hexside fields, so without a target cell no
  // neighbour is marked.
  if (target == nullptr) return;
  NeighbourList neighbours;
  listNeighbourHexesOnMap(record.targetCol, record.targetRow, neighbours);
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    const NeighbourHex& hex = neighbours[static_cast<size_t>(direction)];
    const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    if (cell == nullptr || !hasTerrainAndSide(*cell)) continue;
    // Residue does not drift across a river.
    const bool river = hexField(*target, hexsideField(direction, kMinorRiver)) != 0 ||
                       hexField(*target, hexsideField(direction, kMajorRiver)) != 0;
    if (!river) addResidueMark(hex.column, hex.row, 1);
  }
}

}  // namespace vostrel
