/*
 * Paints the ground layer of one hex and offers the helpers that copy or blend cells of the marker
 * sheet. A hex on the map is copied from the prepared map picture, then marks, markers and
 * shadings are laid over it in that order. A hex beyond the map gets a blank symbol cell and
 * nothing more. The helpers turn a cell number into pixel coordinates and leave the hex-shaped
 * copying to the graphics system.
 */
#include "game/hexes/ground/hex_ground.h"

#include "data/game_database.h"
#include "game/hexes/ground/hex_ground_layers.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "rules/map/pictures/side_symbols.h"

namespace vostrel {

namespace {

bool isOffMap(int16_t column, int16_t row) {
  const BattleInfo& battle = battleInfo();
  return column < 0 || row < 0 || column >= battle.mapColumns || row >= battle.mapRows;
}

// Hexes beyond the map show the blank hex of the sheet that suits the ground:
// the second side's on good ground, the first side's otherwise.
void drawOffMapHex(int32_t x, int32_t y, int32_t picture) {
  const int side = groundCondition(gameState()) == kConditionGood ? kSideAllied : kSideAxis;
  drawSideSymbolCell(side, kBlankHexSymbolCell, picture, x, y, 0, 0);
}

CellOrigin markerCellOrigin(int32_t cell) { return pictureCellOrigin(cell, kMarkerSheetColumns); }

}  // namespace

CellOrigin pictureCellOrigin(int32_t cell, int32_t columns) {
  // A sheet without columns gives the default origin instead of a division by zero.
  if (columns <= 0) return {};
  // Cells are numbered row by row: in a sheet of 10 columns, cell 23 lies in column 3 of row 2.
  return {(cell % columns) * kHexBoxWidth, (cell / columns) * kHexBoxHeight};
}

void copyMarkerCell(GraphicsSystem& graphics, int32_t cell, const GroundHex& hex) {
  const CellOrigin origin = markerCellOrigin(cell);
  graphics.qvgsCopyHexTransparent(kMarkerSheetPicture, origin.x, origin.y, hex.picture, hex.x, hex.y);
}

void blendMarkerCell(GraphicsSystem& graphics, int32_t cell, const GroundHex& hex, int32_t level) {
  const CellOrigin origin = markerCellOrigin(cell);
  graphics.qvgsBlendHex(kMarkerSheetPicture, origin.x, origin.y, hex.picture, hex.x, hex.y, level);
}

void blendMarkerCellRecoloured(GraphicsSystem& graphics, int32_t cell, const GroundHex& hex, int32_t level,
                               uint16_t colour) {
  const CellOrigin origin = markerCellOrigin(cell);
  graphics.qvgsBlendHexRecolor(kMarkerSheetPicture, origin.x, origin.y, hex.picture, hex.x, hex.y, level, colour);
}

void drawHex(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  // Both tests must pass before the cell is used, since it is dereferenced below.
  if (isOffMap(column, row) || cell == nullptr) {
    drawOffMapHex(x, y, picture);
    return;
  }
  // Has to come first, because it lays down the ground that the later layers draw on; after them
  // it would cover their marks.
  graphics->qvgsCopyHex(kMapWorkPicture, hexPixelX(column), hexPixelY(column, row), picture, x, y);
  // The hex copies load nothing, and the sheet may have been evicted since
  // the last hex was drawn.
  graphics->qvgsEnsurePicture(kMarkerSheetPicture);
  const GroundHex hex{.column = column, .row = row, .x = x, .y = y, .picture = picture, .cell = *cell};
  // Later layers work on the picture as the earlier ones left it, so changing this order changes
  // the look of a hex that has several.
  drawGroundMarks(*graphics, hex);
  drawGroundMarkers(hex);
  drawGroundShadings(*graphics, hex);
}

}  // namespace vostrel
