#include "editor/map/map_tools/terrain_export.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/files/hex_map_file.h"
#include "data/files/scenario_file_io.h"
#include "data/game_database.h"

namespace vostrel {

namespace {

// The part of the map the file holds: `width` columns from `firstColumn`
// and `height` rows from `firstRow`.
struct ExportWindow {
  int firstColumn = 0;
  int firstRow = 0;
  int width = 0;
  int height = 0;
};

// The window's margin column and row come from the map before it, when the
// window does not start on the map's edge.
int firstOfWindow(uint8_t windowStart) { return windowStart == 0 ? 0 : windowStart - 1; }

ExportWindow exportWindow(int columns, int rows) {
  const ScenarioInfo& scenario = activeScenario();
  ExportWindow window;
  window.firstColumn = firstOfWindow(scenario.areaLeft);
  window.firstRow = firstOfWindow(scenario.areaTop);
  window.width = std::min(columns, scenario.areaRight + 1) - window.firstColumn;
  window.height = std::min(rows, scenario.areaBottom + 1) - window.firstRow;
  return window;
}

std::string exportBaseName(const ExportWindow& window) {
  return "terrain_(" + std::to_string(window.width) + "x" + std::to_string(window.height) + ")";
}

}  // namespace

bool exportScenarioTerrain() {
  if (activeScenario().ownPictures != 0) return true;
  int16_t columns = 0;
  int16_t rows = 0;
  getScenarioFolder(nullptr, &columns, &rows);
  if (columns <= 0 || rows <= 0) return true;
  const ExportWindow window = exportWindow(columns, rows);
  if (window.width <= 0 || window.height <= 0) return true;

  return writeUncountedFile(exportBaseName(window), kHexMapFileVersion, [&](DataStream& out) {
    auto width = static_cast<uint16_t>(window.width);
    auto height = static_cast<uint16_t>(window.height);
    out.value(width);
    out.value(height);
    HexMap& map = gameDatabase().hexMap;
    for (int i = 0; i < window.width; ++i) {
      for (int j = 0; j < window.height; ++j) {
        HexCell empty;
        HexCell* cell = i == 0 || j == 0 ? nullptr : hexAt(map, window.firstColumn + i, window.firstRow + j);
        serializeHexCell(cell != nullptr ? *cell : empty, out);
      }
    }
  });
}

}  // namespace vostrel
