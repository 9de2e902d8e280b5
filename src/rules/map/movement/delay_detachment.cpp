/*
 * Puts delay detachments on hexes and takes them off through the marker fields of the hex cell,
 * where a level of 0 means that the hex has no marker.
 */
#include "rules/map/movement/delay_detachment.h"

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

// A detachment lasts two turns, one less for each step of the side's duration byte.
constexpr int kDetachmentTurns = 2;
constexpr int kMarkerLevels = 4;

}  // namespace

bool placeDelayDetachment(int column, int row, int unitIndex) {
  HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  const SideRecord* rules = unit != nullptr ? sideRecord(unit->side) : nullptr;
  if (cell == nullptr || rules == nullptr) return false;
  if (recordAt(gameDatabase().strongPoints, strongPoint(*cell)) != nullptr || hexField(*cell, kMarkerLevel) != 0) {
    return false;
  }
  // The double modulo keeps the level within 0-3 when the difference is negative: duration 0 gives
  // 2, 1 gives 1, and 3 gives -1, which becomes 3.
  const int level = ((kDetachmentTurns - rules->detachDuration) % kMarkerLevels + kMarkerLevels) % kMarkerLevels;
  setHexField(*cell, kMarkerLevel, static_cast<uint16_t>(level));
  setHexField(*cell, kMarkerIsDetachment, 1);
  setHexField(*cell, kMarkerCountry, unit->country);
  setHexField(*cell, kMarkerSide, unit->side == kSideAllied ? 1 : 0);
  return true;
}

bool removeDelayDetachment(int column, int row) {
  HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr || hexField(*cell, kMarkerLevel) == 0) return false;
  // Country and side keep their old values; both methods here test the level alone.
  setHexField(*cell, kMarkerLevel, 0);
  setHexField(*cell, kMarkerIsDetachment, 0);
  return true;
}

}  // namespace vostrel
