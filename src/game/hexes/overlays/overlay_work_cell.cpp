/*
 * Provides the scratch cell in which the railway, road and bridge overlays build a hex's picture
 * before it reaches the map. A painter clears the cell to the key colour, adds patterns and marker
 * cells to the hex area inside it, outlines the shape and then copies or blends the whole cell
 * out. That last step is keyed, so the map stays visible where nothing was drawn. All painters
 * share the one cell, so a picture must be copied out before the next clear.
 */
#include "game/hexes/overlays/overlay_work_cell.h"

#include <array>

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/hexes/contents/hex_contents_drawing.h"
#include "game/hexes/ground/hex_ground.h"
#include "gfx/drawing/hexes/hex_mask.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

// The combat stacks overlay reads its strong point symbol from this same picture, so the work cell
// must not be moved over that symbol.
constexpr int32_t kWorkPicture = 17;
constexpr SheetPoint kWorkCell{162, 156};
constexpr int32_t kWorkCellWidth = 40;
constexpr int32_t kWorkCellHeight = 34;
// The hex-sized area inside the work cell.
constexpr SheetPoint kWorkHex{163, 157};
// Both margins come to 1. Copying out subtracts them, so that the hex area and not the cell's
// corner lands on (x, y): for x = 100 the cell starts at 99.
constexpr int32_t kMarginX = kWorkHex.x - kWorkCell.x;
constexpr int32_t kMarginY = kWorkHex.y - kWorkCell.y;

// The network sheet: one pattern for each set of directions, eight to a row.
constexpr int32_t kPatternsPerRow = 8;
constexpr int32_t kPatternPitchX = 40;
constexpr int32_t kPatternPitchY = 35;
constexpr int32_t kPatternTop = 1;

// Marker sheet cells by hexside direction 0 to 5.
constexpr std::array<int32_t, kHexsideCount> kIntactBridgeCellsByDirection = {44, 45, 46, 41, 42, 43};
// The cells run from direction 3 round to direction 2, as in the intact set; each number is 16
// below the intact cell of the same direction.
constexpr std::array<int32_t, kHexsideCount> kBlownBridgeCellsByDirection = {28, 29, 30, 25, 26, 27};

void addMarkerCell(GraphicsSystem& graphics, int32_t cell) {
  const CellOrigin origin = pictureCellOrigin(cell, kMarkerSheetColumns);
  graphics.qvgsCopyHexTransparent(kMarkerSheetPicture, origin.x, origin.y, kWorkPicture, kWorkHex.x, kWorkHex.y);
}

bool heldByOtherSide(const HexCell& cell) {
  const int16_t side = gameState().sideToMove;
  const uint16_t control = hexField(cell, kControl);
  // Both pairings are spelled out, so a control value that belongs to neither side counts as not
  // held by the other.
  return (side == kControlSide1 && control == kControlSide2) || (side == kControlSide2 && control == kControlSide1);
}

}  // namespace

void clearOverlayWorkCell(GraphicsSystem& graphics) {
  // Magenta is the key colour here. The fill covers the margin too, where the last picture's
  // outline may remain.
  graphics.qvgsFillRect(kWorkPicture, displayColour(graphics, 255, 0, 255), kWorkCell.x, kWorkCell.y, kWorkCellWidth,
                        kWorkCellHeight, 0);
}

void copyNetworkPattern(GraphicsSystem& graphics, int32_t base, int mask, bool keyed) {
  // Mask 13 in the block at 641: 13 % 8 = 5 gives x = 5 * 40 + 641 = 841, and 13 / 8 = 1 gives y =
  // 1 * 35 + 1 = 36.
  const int32_t sx = (mask % kPatternsPerRow) * kPatternPitchX + base;
  const int32_t sy = (mask / kPatternsPerRow) * kPatternPitchY + kPatternTop;
  if (keyed) {
    graphics.qvgsCopyHexTransparent(kNetworkSheetPicture, sx, sy, kWorkPicture, kWorkHex.x, kWorkHex.y);
  } else {
    graphics.qvgsCopyHex(kNetworkSheetPicture, sx, sy, kWorkPicture, kWorkHex.x, kWorkHex.y);
  }
}

// Direction n sets bit n when its side has at least one of `bits`: sides 0, 2 and 3 give 1 + 4 + 8
// = 13. The result picks the pattern in copyNetworkPattern.
int hexsideMask(const HexCell& cell, uint16_t bits) {
  int mask = 0;
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    if ((hexsideBits(cell, direction) & bits) != 0) mask |= 1 << direction;
  }
  return mask;
}

void addNetworkBridges(GraphicsSystem& graphics, const HexCell& cell, uint16_t bits) {
  // Runs from the highest direction down, so where symbols overlap the lower direction ends on
  // top.
  for (int direction = kHexsideCount - 1; direction >= 0; --direction) {
    const uint16_t side = hexsideBits(cell, direction);
    if ((side & bits) == 0) continue;
    // Blown is tested first, so a side that carries both flags shows the blown bridge.
    if ((side & kBridgeBlown) != 0) {
      addMarkerCell(graphics, kBlownBridgeCellsByDirection[static_cast<size_t>(direction)]);
    } else if ((side & kBridge) != 0) {
      addIntactBridge(graphics, direction);
    }
  }
}

void addIntactBridge(GraphicsSystem& graphics, int direction) {
  // The direction indexes the cell table, so anything outside 0 to 5 has to be turned away first.
  if (direction < 0 || direction >= kHexsideCount) return;
  addMarkerCell(graphics, kIntactBridgeCellsByDirection[static_cast<size_t>(direction)]);
}

void blendOverOverlayWorkCell(GraphicsSystem& graphics, int32_t source, int32_t level) {
  // Takes a hex-sized area from the top left of `source` and lays it on the inner hex, not on the
  // cell's corner.
  blendCell(graphics, source, {0, 0}, kHexBoxWidth, kHexBoxHeight, kWorkPicture, kWorkHex.x, kWorkHex.y, true, level);
}

void outlineOverlayWorkCell(GraphicsSystem& graphics, MarkColour colour) {
  graphics.qvgsFillRectColor(kWorkPicture, kWorkCell.x, kWorkCell.y, kWorkCellWidth, kWorkCellHeight,
                             tintColour(colour));
}

void outlineNetwork(GraphicsSystem& graphics, const HexCell& cell) {
  // Each call works on what the one before left in the cell, so exchanging the two lines would
  // change the look of the border.
  outlineOverlayWorkCell(graphics, heldByOtherSide(cell) ? kRed : kYellow);
  outlineOverlayWorkCell(graphics, kBlack);
}

void copyOverlayWorkCell(GraphicsSystem& graphics, int32_t picture, int32_t x, int32_t y) {
  copyCell(graphics, kWorkPicture, kWorkCell, kWorkCellWidth, kWorkCellHeight, picture, x - kMarginX, y - kMarginY,
           true);
}

void blendOverlayWorkCell(GraphicsSystem& graphics, int32_t picture, int32_t x, int32_t y, int32_t level) {
  // Same placement and keying as the plain copy; only the level differs, so a faint hex lines up
  // with its full-strength neighbours.
  blendCell(graphics, kWorkPicture, kWorkCell, kWorkCellWidth, kWorkCellHeight, picture, x - kMarginX, y - kMarginY,
            true, level);
}

}  // namespace vostrel
