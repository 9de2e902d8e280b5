/*
 * Repaints the map work picture: one call floods it with a colour sampled from the outline sheet,
 * the others walk the play area hexes and put one cell at each hex's pixel position. Clearing and
 * gridding fetch the graphics system themselves and quietly do nothing when it or the outline
 * sheet is missing. The two colourings leave the drawing to the swatch functions.
 */
#include "editor/map/build_map/map_surface_painting.h"

#include "data/game_database.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "screens/swatches/map_swatches.h"

namespace vostrel {

namespace {

// The marker sheet holds the hex outline in its first cell and, at one
// pixel, the colour a cleared map takes.
constexpr int32_t kOutlineSheet = 19;
constexpr int32_t kClearColourX = 320;
constexpr int32_t kClearColourY = 15;

// The low bits of column and row choose the type: column 3, row 2 gives 13, while column 2, row 3
// gives 4.
int16_t patternTerrain(int column, int row) {
  const bool oddColumn = (column & 1) != 0;
  if ((row & 1) != 0) return oddColumn ? 2 : 4;
  return oddColumn ? 13 : 15;
}

}  // namespace

void clearMapSurface() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  ColourTriple colour;
  if (graphics == nullptr || !graphics->qvgsEnsurePicture(kOutlineSheet) ||
      !graphics->qvgsGetPixelColor(kOutlineSheet, kClearColourX, kClearColourY, colour)) {
    return;
  }
  graphics->qvgsFillRect(kMapWorkPicture, packColourTriple(graphics->qvgsIsRgb555(), colour), -1, -1, -1, -1, 0);
}

void overprintHexGrid() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || !graphics->qvgsEnsurePicture(kOutlineSheet) ||
      !graphics->qvgsEnsurePicture(kMapWorkPicture)) {
    return;
  }
  // The copy is a transparent one, so the map already painted inside the outline stays visible.
  forEachPlayAreaHex([&](int column, int row, HexCell&) {
    graphics->qvgsCopyHexTransparent(kOutlineSheet, 0, 0, kMapWorkPicture, hexPixelX(column), hexPixelY(column, row));
  });
}

void colourHexHeights() {
  forEachPlayAreaHex([](int column, int row, HexCell& cell) {
    // The swatch number is read from the kAreaNumber field.
    drawMarkerSwatch(static_cast<int16_t>(hexField(cell, kAreaNumber)), kMapWorkPicture, hexPixelX(column),
                     hexPixelY(column, row), false, false);
  });
}

void colourTerrainPattern() {
  forEachPlayAreaHex([](int column, int row, HexCell&) {
    drawTerrainSwatch(patternTerrain(column, row), kMapWorkPicture, hexPixelX(column), hexPixelY(column, row), false,
                      false);
  });
}

}  // namespace vostrel
