/*
 * Paints the whole play area into the map work picture and can save it as a bitmap. renderWholeMap
 * runs the steps in a fixed order: draw, dump, then restore the ground map, because the dump reads
 * the same picture that the restoring overwrites.
 */
#include "rules/map/pictures/whole_map_render.h"

#include <string>

#include "data/game_database.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/display_switches.h"
#include "rules/map/map_view_services.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/map/pictures/map_picture_size.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "gfx/drawing/dumps/bmp_dump.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {


void drawPlayArea() {
  MapViewServices& view = mapView();
  const bool overlayOn = view.isHexOverlayOn();
  // Each hex is painted in layers, ground before contents before overlay, so a later layer lies on
  // top.
  forEachPlayAreaHex([&](int column, int row, HexCell&) {
    const int32_t x = hexPixelX(column);
    const int32_t y = hexPixelY(column, row);
    view.drawHex(column, row, x, y, kMapWorkPicture);
    view.drawHexContents(column, row, x, y, kMapWorkPicture);
    if (overlayOn) view.drawHexOverlay(column, row, x, y, kMapWorkPicture);
  });
}

void drawWholeMap(bool hideGrid) {
  // The player's grid setting is kept here and put back after drawing, so hiding the grid lasts
  // for this picture only.
  const int16_t grid = getDisplayOption(SWITCH_HEX_GRID);
  if (hideGrid) setDisplayOption(SWITCH_HEX_GRID, 0);
  {
    const DisplayLock lock(readyGraphicsSystem());
    drawPlayArea();
  }
  if (hideGrid) setDisplayOption(SWITCH_HEX_GRID, grid);
}

void dumpWholeMap() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const std::string name = firstFreeDumpName("mapDump");
  if (name.empty()) return;
  const PictureSize size = mapPictureSize(battleInfo().mapColumns, battleInfo().mapRows);
  const DisplayLock lock(graphics);
  graphics->qvgsDumpPicture(kMapWorkPicture, 0, 0, size.width, size.height, name);
}

}  // namespace

void renderWholeMap(bool keepPicture, bool skipDrawing, bool hideGrid) {
  if (!skipDrawing) drawWholeMap(hideGrid);
  if (keepPicture) return;
  dumpWholeMap();
  // Forced, because the recorded ground condition may be unchanged although the picture now holds
  // drawn units; an unforced load would then leave them there.
  loadGroundMapPicture(groundCondition(gameState()), true, false);
}

}  // namespace vostrel
