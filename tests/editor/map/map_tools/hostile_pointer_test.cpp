#include <gtest/gtest.h>

#include <vector>

#include "editor/map/map_tools/hexside_tools.h"
#include "editor/map/map_tools/map_comparison.h"
#include "editor/map/map_tools/map_tools_fixture.h"

using namespace vostrel;

namespace {

// Coordinates a pointer, a stale chain or a damaged scenario may give: off the
// map on either side, on its edges, and far beyond.
const std::vector<int16_t> kHostileCoordinates = {-32768, -2, -1, 0, 1, 7, 8, 9, 10, 11, 255, 256, 32767};

struct WindowBytes {
  uint8_t left, top, right, bottom;
  int16_t wholeMap;
};

const std::vector<WindowBytes> kHostileWindows = {
    {2, 2, 7, 5, 0}, {0, 0, 255, 255, 0}, {255, 255, 255, 255, 0}, {0, 0, 0, 0, 1}, {0, 0, 255, 255, 1},
};

class HostilePointerTest : public test::MapToolsTest {};

// Every tool at every pointer hex, after a chain hex one step further along
// the list in either coordinate (so some chains join neighbours), under every
// window: nothing is read or written outside the map (the sanitizers watch),
// and a pointer and chain both off the map leave the map as it was.
TEST_F(HostilePointerTest, NoToolReachesOutsideTheMap) {
  const size_t count = kHostileCoordinates.size();
  for (const WindowBytes& window : kHostileWindows) {
    ScenarioInfo& scenario = activeScenario();
    scenario.areaLeft = window.left;
    scenario.areaTop = window.top;
    scenario.areaRight = window.right;
    scenario.areaBottom = window.bottom;
    scenario.ownPictures = window.wholeMap;
    scenario.playEndColumn = window.right;
    scenario.playEndRow = window.bottom;
    mapToolChoice().selectedEntry = 3;
    mapToolChoice().laneLayer = 2;
    for (int16_t tool = -1; tool <= 34; ++tool) {
      for (size_t c = 0; c < count; ++c) {
        for (size_t r = 0; r < count; ++r) {
          const int16_t column = kHostileCoordinates[c];
          const int16_t row = kHostileCoordinates[r];
          for (const ToolHex previous : {ToolHex{kHostileCoordinates[(c + 1) % count], row},
                                         ToolHex{column, kHostileCoordinates[(r + 1) % count]}}) {
            const bool offMap = hexAt(gameDatabase().hexMap, column, row) == nullptr &&
                                hexAt(gameDatabase().hexMap, previous.column, previous.row) == nullptr;
            const HexMap before = offMap ? test::paintedMap(gameDatabase().hexMap) : HexMap{};
            previousToolHex() = previous;
            click(tool, column, row);
            for (int32_t shape = 17; shape <= 25; ++shape) applyHexsideTool(tool, {column, row}, shape);
            if (offMap && test::firstDifference(test::paintedMap(gameDatabase().hexMap), before) != "") {
              ADD_FAILURE() << "tool " << tool << " at (" << column << ", " << row << ") after (" << previous.column
                            << ", " << previous.row << ") changed the map";
            }
          }
        }
      }
    }
  }
}

}  // namespace
