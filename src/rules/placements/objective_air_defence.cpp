/*
 * Decides whether an objective's AA protects a side and whether it reaches a given hex; the second
 * question is the first plus a range check.
 */
#include "rules/placements/objective_air_defence.h"

#include "data/game_database.h"
#include "rules/map/geometry/hex_geometry.h"

namespace vostrel {

int16_t isObjectiveHeldBy(int16_t objective, int16_t side) {
  // The editor shows every AA objective's reach whoever holds it.
  if (editorActive() != 0) return 1;
  GameDatabase& database = gameDatabase();
  const ObjectiveRecord* record = recordAt(database.objectives, objective);
  if (record == nullptr) return 0;
  if (record->aaDefenseSide != side || record->captured != 0 || record->aaRange == 0 || record->aaActive == 0) return 0;
  const HexCell* cell = hexAt(database.hexMap, record->column, record->row);
  if (cell == nullptr) return 0;
  return hexField(*cell, kControl) == record->aaDefenseSide ? 1 : 0;
}

bool isObjectiveDefendingHex(int16_t objective, int16_t side, int16_t col, int16_t row) {
  if (isObjectiveHeldBy(objective, side) == 0) return false;
  const ObjectiveRecord* record = recordAt(gameDatabase().objectives, objective);
  // The null test is needed again: with the editor open, isObjectiveHeldBy answers 1 before it
  // looks the objective up. The range is inclusive, so 3 still reaches a hex at distance 3.
  return record != nullptr && hexDistance(record->column, record->row, col, row) <= record->aaRange;
}

}  // namespace vostrel
