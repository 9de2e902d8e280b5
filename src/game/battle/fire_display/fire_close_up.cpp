#include "game/battle/fire_display/fire_close_up.h"

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "game/counters/sheet_drawing.h"
#include "game/hexes/contents/hex_contents.h"
#include "game/hexes/ground/hex_ground.h"
#include "gfx/system/graphics_system.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/pictures/frame_drawing.h"

namespace vostrel {

namespace {

// The hexes are composed in this work picture (300 x 300) and the window cut from it.
constexpr int32_t kCloseUpWorkPicture = 46;
constexpr int16_t kCloseUpRadius = 2;
// A hex picture's half width and height: the window is centred on the fired-at hex's middle.
constexpr int32_t kHexHalfWidth = 19;
constexpr int32_t kHexHalfHeight = 16;
// The fired-at hex is drawn in the third of the five columns; a row more
// above it than the radius leaves room for the lowered even columns.
constexpr int16_t kRowsAboveTarget = kCloseUpRadius + 1;
constexpr uint32_t kCloseUpFrameLight = 0xFFFFFF;
constexpr uint32_t kCloseUpFrameDark = 0x404040;

struct WorkPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// Where a hex's picture goes in the work picture: the map's own layout, shifted
// so that the close-up's first column and top row start at the corner.
WorkPoint workPointOf(int16_t column, int16_t row, int16_t firstColumn, int16_t topRow) {
  return {hexPixelX(column) - hexPixelX(firstColumn), hexPixelY(column, row) - hexPixelY(1, topRow)};
}

}  // namespace

void drawFireCloseUp(GraphicsSystem& graphics, int16_t column, int16_t row, int32_t x, int32_t y) {
  HexMap& map = gameDatabase().hexMap;
  if (hexAt(map, column, row) == nullptr || !graphics.qvgsEnsurePicture(kCloseUpWorkPicture)) return;
  graphics.qvgsFillRect(kCloseUpWorkPicture, displayColour(graphics, 255, 0, 255), -1, -1, -1, -1, 0);
  const auto firstColumn = static_cast<int16_t>(column - kCloseUpRadius);
  const auto topRow = static_cast<int16_t>(row - kRowsAboveTarget);
  for (int16_t hexColumn = firstColumn; hexColumn <= column + kCloseUpRadius; ++hexColumn) {
    for (int16_t hexRow = topRow; hexRow <= row + kRowsAboveTarget; ++hexRow) {
      const HexCell* cell = hexAt(map, hexColumn, hexRow);
      if (cell == nullptr || hexDistance(column, row, hexColumn, hexRow) > kCloseUpRadius) continue;
      const WorkPoint at = workPointOf(hexColumn, hexRow, firstColumn, topRow);
      drawHex(hexColumn, hexRow, at.x, at.y, kCloseUpWorkPicture);
      if (topUnit(*cell) >= 0) drawHexContents(hexColumn, hexRow, at.x, at.y, kCloseUpWorkPicture);
    }
  }
  const WorkPoint target = workPointOf(column, row, firstColumn, topRow);
  const int32_t left = target.x + kHexHalfWidth - kFireCloseUpWidth / 2;
  const int32_t top = target.y + kHexHalfHeight - kFireCloseUpHeight / 2;
  drawFrame(kCloseUpWorkPicture, left, top, kFireCloseUpWidth, kFireCloseUpHeight, kCloseUpFrameLight,
            kCloseUpFrameDark, false, 0);
  copyCell(graphics, kCloseUpWorkPicture, {left, top}, kFireCloseUpWidth, kFireCloseUpHeight, kScreenWorkPicture, x, y,
           true);
}

}  // namespace vostrel
