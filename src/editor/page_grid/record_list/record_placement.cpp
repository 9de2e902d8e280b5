/*
 * Tests a hex position against three limits: zero coordinates, the inclusive borders of the active
 * scenario's window, and the cells the loaded map holds; nothing here changes any state.
 */
#include "editor/page_grid/record_list/record_placement.h"

#include "data/game_database.h"

namespace vostrel {

bool isRecordPlaced(int column, int row) { return column != 0 && row != 0; }

bool isOutsideScenarioWindow(int column, int row) {
  const ScenarioInfo& scenario = activeScenario();
  if (scenario.ownPictures != 0) return false;
  return column < scenario.areaLeft || column > scenario.areaRight || row < scenario.areaTop ||
         row > scenario.areaBottom;
}

bool isOnLoadedMap(int column, int row) { return hexAt(gameDatabase().hexMap, column, row) != nullptr; }

}  // namespace vostrel
