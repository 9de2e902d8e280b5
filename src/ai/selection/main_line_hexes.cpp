/*
 * Counts an operation's flagged area hexes whose control value differs from the side's, reading
 * the map as it stands; a hex listed twice counts twice.
 */
#include "ai/selection/main_line_hexes.h"

#include "data/game_database.h"

namespace vostrel {

int countMainLineHexesNotHeld(const AiOperationRecord& operation, int side) {
  HexMap& map = gameDatabase().hexMap;
  int count = 0;
  for (const AiAreaHex& hex : operation.areaHexes) {
    if ((hex.flags & kMainLineOfResistance) == 0) continue;
    const HexCell* cell = hexAt(map, hex.column, hex.row);
    if (cell != nullptr && hexField(*cell, kControl) != side) ++count;
  }
  return count;
}

}  // namespace vostrel
