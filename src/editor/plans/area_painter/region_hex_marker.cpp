/*
 * Tints one map hex by its control and by whether it is in the painted set; without a map cell or
 * ready graphics it draws nothing.
 */
#include "editor/plans/area_painter/region_hex_marker.h"

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "editor/plans/area_painter/area_hex_tools.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

constexpr int32_t kRegionMarkerLevel = 8;
// 0xBBGGRR
constexpr uint32_t kRegionMarkerRed = 0x0000FF;
constexpr uint32_t kRegionMarkerCyan = 0xFFFF00;
constexpr uint32_t kRegionMarkerBlack = 0x000000;

}  // namespace

void drawRegionHexMarker(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (cell == nullptr || graphics == nullptr) return;
  uint32_t colour = kRegionMarkerBlack;
  // Control is tested before the painted set, so a painted hex that neither side holds shows red,
  // not cyan.
  if (hexField(*cell, kControl) == kControlNone) {
    colour = kRegionMarkerRed;
  } else if (isHexInPaintedArea(column, row)) {
    colour = kRegionMarkerCyan;
  }
  // Source and target are the same picture and corner, so the hex is tinted in place.
  graphics->qvgsTintHex(picture, x, y, picture, x, y, kRegionMarkerLevel, colour);
}

}  // namespace vostrel
