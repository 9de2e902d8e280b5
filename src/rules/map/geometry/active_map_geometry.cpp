/*
 * Supplies the bounds for the hex geometry functions from the loaded data. They are looked up on
 * each call and not kept here, so callers need no refresh after another scenario becomes active.
 */
#include "rules/map/geometry/active_map_geometry.h"

#include "data/game_database.h"

namespace vostrel {

int16_t stepHex(int16_t& column, int16_t& row, int direction, int noBounds) {
  return stepHex(column, row, direction, noBounds, playRect(activeScenario()));
}

void listNeighbourHexes(int32_t column, int32_t row, NeighbourList& out) {
  listNeighbourHexes(column, row, out, playRect(activeScenario()));
}

void listNeighbourHexesOnMap(int32_t column, int32_t row, NeighbourList& out) {
  const BattleInfo& battle = battleInfo();
  listNeighbourHexesOnMap(column, row, out, battle.playArea[kPlayAreaEndColumn],
                          battle.playArea[kPlayAreaEndRow]);
}

}  // namespace vostrel
