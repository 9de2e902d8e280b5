/*
 * Blends a shade from the battle parts picture over a side tile, then lays a keyed frame on top.
 */
#include "game/counters/side_tile_shade.h"

#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"

namespace vostrel {

namespace {

constexpr SheetPoint kTileShadeCell{335, 254};
constexpr int32_t kTileShadeLevel = 6;
constexpr SheetPoint kTileFrameCell{372, 253};
constexpr int32_t kTileFrameWidth = 18;
constexpr int32_t kTileFrameHeight = 28;

}  // namespace

void shadeSideTile(GraphicsSystem& graphics, int32_t surface, int32_t x, int32_t y) {
  blendCell(graphics, kBattlePartsPicture, kTileShadeCell, kSideTileWidth, kCounterSide, surface, x, y, false,
            kTileShadeLevel);
  // The frame is one pixel larger than the tile on each side and starts at (x - 1, y - 1), so a
  // tile at 0 has no room for its left or top edge.
  if (x != 0 && y != 0) {
    copyCell(graphics, kBattlePartsPicture, kTileFrameCell, kTileFrameWidth, kTileFrameHeight, surface, x - 1, y - 1,
             true);
  }
}

}  // namespace vostrel
