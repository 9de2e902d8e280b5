#include <algorithm>

#include "game/overview/overview_area.h"
#include "game/overview/overview_map.h"

// Hexes and points of the scaled map area. The hex-to-point direction goes
// through a percentage of the map, so that a hex lands on the same dot as
// the map grows; the way back is a plain proportion.

namespace vostrel {

namespace {

constexpr int32_t kPercent = 100;

// The area, with the map's size handed out as both conversions do.
OverviewArea areaOfMap(int32_t& mapColumns, int32_t& mapRows) {
  const OverviewArea area = overviewArea();
  mapColumns = area.mapColumns;
  mapRows = area.mapRows;
  return area;
}

}  // namespace

void hexToOverviewPixel(int16_t column, int16_t row, int32_t& x, int32_t& y, int32_t& mapColumns,
                        int32_t& mapRows) {
  const OverviewArea area = areaOfMap(mapColumns, mapRows);
  x = y = 0;
  if (!area.holdsMap()) return;
  x = std::min(column * kPercent / area.mapColumns * area.width / kPercent, area.width - 1);
  y = std::min(row * kPercent / area.mapRows * area.height / kPercent, area.height - 1);
}

void overviewPixelToHex(int32_t x, int32_t y, int16_t& column, int16_t& row, int32_t& mapColumns,
                        int32_t& mapRows) {
  const OverviewArea area = areaOfMap(mapColumns, mapRows);
  column = row = 0;
  if (!area.holdsMap()) return;
  const int32_t hexColumn = area.mapColumns * x / area.width;
  // Even columns stand half a hex lower than odd ones.
  const int32_t rowY = hexColumn % 2 != 0 ? y : std::max(y - area.height / (2 * area.mapRows), 0);
  const int32_t hexRow = area.mapRows * rowY / area.height;
  column = static_cast<int16_t>(std::max(hexColumn, 0));
  row = static_cast<int16_t>(std::max(hexRow, 0));
}

}  // namespace vostrel
