#include "editor/map/map_tools/map_tool_area.h"

#include "data/game_database.h"

namespace vostrel {

namespace {

// The last column and row of the window are bytes; a window ending before
// column 2 leaves nothing inside, without wrapping round.
bool beforeWindowEnd(int column, int row) {
  const ScenarioInfo& scenario = activeScenario();
  return column < scenario.areaRight - 1 && row < scenario.areaBottom - 1;
}

}  // namespace

bool isInsideToolArea(int column, int row) {
  const ScenarioInfo& scenario = activeScenario();
  if (scenario.ownPictures != 0) return column != 0 && beforeWindowEnd(column, row);
  return column >= scenario.areaLeft && column <= scenario.areaRight && row >= scenario.areaTop &&
         row <= scenario.areaBottom;
}

bool previousHexTakesPart(int column, int row) { return column != -1 && column != 0 && beforeWindowEnd(column, row); }

}  // namespace vostrel
