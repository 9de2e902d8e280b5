/*
 * Builds one sheet of small cells: a picture filled with the colour key is created first, then
 * handed to a series of drawers that paint at fixed positions. Two of the cells are lookup masks
 * rather than art: one colours a point by the hex that owns it, the other by that owner's nearest
 * side. Both take the hex outline from the same hexMask rows, so they agree on who owns a point.
 * The drawers share nothing but the picture, and their positions come from the header or from the
 * constants below.
 */
#include "kit/art/panels/counter_work_art.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gfx/drawing/hexes/hex_mask.h"
#include "kit/art/map/movement_icon_art.h"
#include "kit/art/panels/counter_work_panel_art.h"
#include "kit/art/panels/top_bar_art.h"
#include "kit/art/screens/info/info_popup_icons_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

// Every component is 0 or 255, so the three colours stay distinct even when cut to 5 bits each.
constexpr uint32_t kNorthWestOwner = 0x00FF00;
constexpr uint32_t kSouthWestOwner = 0xFF0000;
constexpr uint32_t kOwnHex = 0xFFFFFF;

// A step of 7 with a width of 6 leaves one keyed column between pips; the last of the seven starts
// at x 439.
constexpr int kPipX = 397;
constexpr int kPipStep = 7;
constexpr int kPipWidth = 6;
constexpr int kPipHeight = 4;

// The boxes start 20 apart and are 19 wide, which keeps one keyed column between them. The end
// mark stands above their row: its pole ends at y 418, the boxes begin at 422.
constexpr int kBoxWidth = 19;
constexpr int kBoxHeight = 18;
constexpr int kBoxRow = 422;
constexpr int kReachableBoxX = 494;
constexpr int kBeyondReachBoxX = 514;
constexpr int kAnimationBoxX = 534;
constexpr int kEndMarkX = 513;
constexpr int kEndMarkY = 402;

constexpr int kIconX = 173;
constexpr int kIconY = 193;
constexpr int kIconStep = 17;
constexpr uint32_t kIconColour = 0x208020;

// Left of the hex outline a point belongs to the upper or lower left neighbour.
void drawHexMaskCell(BmpImage& picture) {
  for (int y = 0; y < kHexBoxHeight; ++y) {
    // The row's skip count serves as the x at which the hex begins. Points before it go to the
    // upper neighbour in the top half of the box and to the lower one in the bottom half.
    const int inset = hexMask[static_cast<size_t>(y)].skip;
    for (int x = 0; x < 30; ++x) {
      const uint32_t owner = x >= inset ? kOwnHex : y < kHexBoxHeight / 2 ? kNorthWestOwner : kSouthWestOwner;
      demo::setPixel(picture, kHexMaskCellX + x, kHexMaskCellY + y, owner);
    }
  }
}

// The owner of point (x, y) of the pitch cell, as the hex mask tells it, and
// the point in the owner's own 38 x 32 box: a neighbour's box lies a column
// to the left and half a row up or down.
demo::Point pointInOwnersBox(int x, int y) {
  // y indexes hexMask directly, so it must lie within the box height. With a height of 32, a point
  // (0, 0) left of the outline becomes (30, 16) in the upper neighbour's box, and (0, 31) becomes
  // (30, 15) in the lower one's.
  const int inset = hexMask[static_cast<size_t>(y)].skip;
  if (x >= inset) return {x, y};
  return {x + 30, y < kHexBoxHeight / 2 ? y + kHexBoxHeight / 2 : y - kHexBoxHeight / 2};
}

// Projects the point on the side's line and measures to the foot of that projection. The clamp to
// 0..1 keeps the foot between the two corners, so a point past an end is measured to the corner
// and not to the endless line. Side 5 wraps round to corner 0.
double distanceToSide(double x, double y, int side) {
  const demo::Point from = demo::hexCorner(side);
  const demo::Point to = demo::hexCorner((side + 1) % 6);
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double along = std::clamp(((x - from.x) * dx + (y - from.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - (from.x + along * dx), y - (from.y + along * dy));
}

// Measures from the pixel's centre, hence the added halves. The comparison is strict, so on a tie
// the lower side number wins.
int nearestSide(demo::Point point) {
  const double x = point.x + 0.5;
  const double y = point.y + 0.5;
  int nearest = 0;
  for (int side = 1; side < 6; ++side) {
    if (distanceToSide(x, y, side) < distanceToSide(x, y, nearest)) nearest = side;
  }
  return nearest;
}

// The side is counted from the owner's point of view, so one border gets two colours: just inside
// the hex's north-west side a point takes colour 5, and just across it, in the neighbour, it takes
// colour 2, that hex's south-east side.
void drawHexsideMaskCell(BmpImage& picture) {
  for (int y = 0; y < kHexBoxHeight; ++y) {
    for (int x = 0; x < 30; ++x) {
      const auto side = static_cast<size_t>(nearestSide(pointInOwnersBox(x, y)));
      demo::setPixel(picture, kHexsideMaskCellX + x, kHexsideMaskCellY + y, kHexsideMaskColours[side]);
    }
  }
}

// Two crossed swords, black edged, over the battle hex.
void drawBattleMarker(BmpImage& picture) {
  const demo::Point corner{kBattleMarkerX, kBattleMarkerY};
  const auto at = [&](int x, int y) { return demo::Point{corner.x + x, corner.y + y}; };
  // The wide black strokes go down first and the narrower red ones over them, which leaves the
  // black edge. In the other order the black would hide the red.
  for (const auto& [width, colour] : {std::pair{4, demo::kBlack}, std::pair{2, 0xE02020u}}) {
    demo::drawLine(picture, at(3, 3), at(19, 14), width, colour);
    demo::drawLine(picture, at(19, 3), at(3, 14), width, colour);
  }
}

// An arrow whose tip is in the cell's left or right, top or bottom corner.
void drawOverviewArrow(BmpImage& picture, int cellX, int cellY, bool tipRight, bool tipBottom) {
  constexpr int kWidth = 18;
  constexpr int kHeight = 14;
  constexpr uint32_t kArrowColour = 0xC01010;
  // The arrow is described once, with its tip at (1, 1) in the top left, and mirrored per axis.
  // With tipRight, x 1 becomes 18 - 1 - 1 = 16, so the shaft and both barbs turn together.
  const auto at = [&](int x, int y) {
    return demo::Point{cellX + (tipRight ? kWidth - 1 - x : x), cellY + (tipBottom ? kHeight - 1 - y : y)};
  };
  demo::drawLine(picture, at(1, 1), at(kWidth - 2, kHeight - 2), 2, kArrowColour);
  demo::drawLine(picture, at(1, 1), at(8, 1), 2, kArrowColour);
  demo::drawLine(picture, at(1, 1), at(1, 7), 2, kArrowColour);
}

void drawOverviewMarks(BmpImage& picture) {
  drawBattleMarker(picture);
  // The same flag picks the cell's place and the tip's corner, so each arrow points away from the
  // middle of the group of four.
  for (const bool right : {false, true}) {
    for (const bool bottom : {false, true}) {
      drawOverviewArrow(picture, right ? kOverviewArrowRightX : kOverviewArrowLeftX,
                        bottom ? kOverviewArrowBottomY : kOverviewArrowTopY, right, bottom);
    }
  }
}

void drawStatusPips(BmpImage& picture) {
  for (size_t pip = 0; pip < kStatusPipColours.size(); ++pip) {
    const int x = kPipX + kPipStep * static_cast<int>(pip);
    demo::fillRect(picture, x, 1, kPipWidth, kPipHeight, kStatusPipColours[pip]);
  }
}

// The boxes under the points left at a route's end: olive when the hex is
// reached, red when it is not, grey while the move is shown; and the end mark,
// a chequered flag.
void drawRouteBoxes(BmpImage& picture) {
  const struct {
    int x;
    uint32_t colour;
  } boxes[] = {{kReachableBoxX, 0xE8E4B0}, {kBeyondReachBoxX, 0xE07060}, {kAnimationBoxX, 0xB0B0B0}};
  for (const auto& box : boxes) {
    demo::fillRect(picture, box.x, kBoxRow, kBoxWidth, kBoxHeight, box.colour);
    demo::frameRect(picture, box.x, kBoxRow, kBoxWidth, kBoxHeight, 1, demo::kBlack);
  }
  // The pole is 2 wide from x + 3, and the cloth starts right beside it at x + 5. Four by three
  // squares of 3 pixels make 12 x 9, the size of the frame drawn last over their outer pixels.
  demo::fillRect(picture, kEndMarkX + 3, kEndMarkY + 1, 2, 16, demo::kBlack);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      const uint32_t colour = (row + column) % 2 == 0 ? demo::kBlack : demo::kWhite;
      demo::fillRect(picture, kEndMarkX + 5 + 3 * column, kEndMarkY + 1 + 3 * row, 3, 3, colour);
    }
  }
  demo::frameRect(picture, kEndMarkX + 5, kEndMarkY + 1, 12, 9, 1, demo::kBlack);
}

void drawWithdrawnMark(BmpImage& picture) {
  const demo::Point corner{kWithdrawnMarkX, kWithdrawnMarkY};
  const auto at = [&](int x, int y) { return demo::Point{corner.x + x, corner.y + y}; };
  // Black under red again, as in the battle marker. The end points stay 4 pixels inside the 26 x
  // 26 cell to leave room for the width of the strokes.
  for (const auto& [width, colour] : {std::pair{5, demo::kBlack}, std::pair{3, 0xD01818u}}) {
    demo::drawLine(picture, at(4, 4), at(21, 21), width, colour);
    demo::drawLine(picture, at(21, 4), at(4, 21), width, colour);
  }
}

void drawFallbackIcons(BmpImage& picture) {
  for (int row = 0; row <= 8; ++row) {
    // The row is both the icon's number and its place in the column. Skipping 7 therefore leaves
    // its slot at y 312 unpainted here, and icon 8 still lands at y 329.
    if (row == 7) continue;
    drawMovementIcon(picture, kIconX, kIconY + kIconStep * row, row, kIconColour);
  }
}

}  // namespace

BmpImage drawCounterWorkPicture() {
  // The fill has to come before the drawers, since the keyed gaps in and around their shapes are
  // simply what they leave of it.
  BmpImage picture = demo::blankPicture(kCounterWorkWidth, kCounterWorkHeight, demo::kColourKey);
  drawHexMaskCell(picture);
  drawHexsideMaskCell(picture);
  drawStatusPips(picture);
  drawRouteBoxes(picture);
  drawFallbackIcons(picture);
  drawOverviewMarks(picture);
  drawWithdrawnMark(picture);
  drawCounterWorkPanelCells(picture);
  drawTopBarCells(picture);
  drawInfoPopupIconCells(picture);
  return picture;
}

}  // namespace vostrel::kit::art
