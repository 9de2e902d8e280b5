#include "kit/art/map/map_marker_art.h"

#include <array>
#include <cmath>

#include "game/hexes/ground/hex_edge_patterns.h"
#include "gfx/drawing/hexes/hex_mask.h"
#include "kit/art/art_colours.h"
#include "kit/art/map/map_overlay_marks_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

using demo::Point;

constexpr int kSheetRows = 17;  // up to cell 261
constexpr uint32_t kGridLine = 0x283020;
constexpr uint32_t kDeck = 0x6A6A66;
constexpr uint32_t kDeckEdge = 0x2A2A28;
constexpr uint32_t kPontoonGrey = 0x7C8488;
constexpr uint32_t kRangeOutline = 0xB02020;

// The first cells of the cell groups.
constexpr int kGridCell = 0;
constexpr int kBridgeOptionCells = 2;
constexpr int kCapturedCells = 10;
constexpr int kBlownBridgeCells = 25;
constexpr int kHexMarkCells = 32;
constexpr int kTerrainMarkerCell = 34;
constexpr int kCommandRadiusCell = 39;
constexpr int kIntactBridgeCells = 41;
constexpr int kIntegrityCell = 50;
constexpr int kOtherTerrainMarkerCell = 52;
constexpr int kBandBorderCell = 53;
constexpr int kPontoonCells = 66;
constexpr int kRangeOutlineCells = 73;
constexpr int kFrontLineCells = 96;
constexpr int kRouteArrowCells = 159;
constexpr int kContourCells = 192;
constexpr int kUnrepairableBridgeCells = 256;
// The pontoon a stack could lay, by the side toward the stack: 0-5.
constexpr std::array<int, 6> kPontoonActionCells = {77, 78, 79, 61, 62, 63};

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

// The middle of hexside d, pulled a little toward the centre so that it lies in the hex.
Point pulledInSideMiddle(int direction) {
  const Point a = demo::hexCorner(direction);
  const Point b = demo::hexCorner(direction + 1);
  const Point middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
  return {demo::kHexCentre.x + (middle.x - demo::kHexCentre.x) * 4 / 5,
          demo::kHexCentre.y + (middle.y - demo::kHexCentre.y) * 4 / 5};
}

// The map draws the cell of a hexside mark at (d + 3) mod 6 for side d.
int sideOfSideCell(int index) { return (index + 3) % 6; }

// A bar of `length` across hexside d, through its middle, at right angles to
// it, with a break of 2 x `gap` pixels at the middle; cut off at the hex's
// outline, as the map cuts every cell.
void drawAcrossSide(BmpImage& sheet, Point origin, int direction, int length, int width, uint32_t colour,
                    int gap = 0) {
  const Point middle = pulledInSideMiddle(direction);
  const double dx = middle.x - demo::kHexCentre.x;
  const double dy = middle.y - demo::kHexCentre.y;
  const double norm = std::hypot(dx, dy);
  const auto along = [&](double reach) {
    return Point{static_cast<int>(std::lround(dx / norm * reach)), static_cast<int>(std::lround(dy / norm * reach))};
  };
  const Point end = along(length / 2.0);
  const Point cut = along(gap);
  BmpImage bar = demo::blankPicture(kHexBoxWidth, kHexBoxHeight, demo::kColourKey);
  demo::drawLine(bar, {middle.x - end.x, middle.y - end.y}, {middle.x - cut.x, middle.y - cut.y}, width, colour);
  demo::drawLine(bar, {middle.x + cut.x, middle.y + cut.y}, {middle.x + end.x, middle.y + end.y}, width, colour);
  for (int y = 0; y < kHexBoxHeight; ++y) {
    for (int x = 0; x < kHexBoxWidth; ++x) {
      const uint32_t pixel = bar.pixels[static_cast<size_t>(y * kHexBoxWidth + x)];
      if (pixel != demo::kColourKey && demo::insideHex(x, y)) demo::setPixel(sheet, origin.x + x, origin.y + y, pixel);
    }
  }
}

struct RoutePieceSides {
  int entry = 0;
  int exit = 0;
};

RoutePieceSides routePieceSides(int piece) {
  const int entry = (piece - 1) / 5;
  const int turn = (piece - 1) % 5;
  return {entry, turn < entry ? turn : turn + 1};
}

void drawBridgeCells(BmpImage& sheet) {
  for (int index = 0; index < 6; ++index) {
    const int side = sideOfSideCell(index);
    // A deck with dark railings across the river on that side.
    const Point intact = markerCellOrigin(kIntactBridgeCells + index);
    drawAcrossSide(sheet, intact, side, 14, 7, kDeckEdge);
    drawAcrossSide(sheet, intact, side, 14, 4, kDeck);
    // A blown one is a deck broken in the middle; one that cannot be repaired also lies under a red bar.
    for (const int first : {kBlownBridgeCells, kUnrepairableBridgeCells}) {
      const Point blown = markerCellOrigin(first + index);
      drawAcrossSide(sheet, blown, side, 14, 5, kDeck, 3);
      if (first == kUnrepairableBridgeCells) demo::drawHexEdge(sheet, blown.x, blown.y, side, 2, kMarkRed);
    }
    // A bridge that is blown when its hex is taken: a red charge on the deck.
    const Point option = markerCellOrigin(kBridgeOptionCells + index);
    const Point middle = plus(option, pulledInSideMiddle(side));
    demo::fillDisc(sheet, middle, 3, kMarkRed);
    demo::fillDisc(sheet, middle, 1, kMarkYellow);
    // Pontoons: three boats across the side.
    const Point pontoon = markerCellOrigin(kPontoonCells + index);
    drawAcrossSide(sheet, pontoon, side, 16, 2, kDeckEdge);
    for (const int boat : {-5, 0, 5}) {
      const Point at = plus(pontoon, pulledInSideMiddle(side));
      const bool upright = side == 0 || side == 3;
      demo::fillRect(sheet, at.x + (upright ? boat - 1 : -2), at.y + (upright ? -2 : boat - 1), upright ? 3 : 5,
                     upright ? 5 : 3, kPontoonGrey);
    }
  }
}

// The pontoon a stack could lay across the side toward it: a yellow dashed bar.
void drawPontoonActionCells(BmpImage& sheet) {
  for (int side = 0; side < 6; ++side) {
    const Point origin = markerCellOrigin(kPontoonActionCells[static_cast<size_t>(side)]);
    drawAcrossSide(sheet, origin, side, 18, 5, kDeckEdge);
    drawAcrossSide(sheet, origin, side, 16, 3, kMarkYellow);
  }
}

void drawEdges(BmpImage& sheet, int cell, uint8_t mask, int width, uint32_t colour) {
  const Point origin = markerCellOrigin(cell);
  for (int direction = 0; direction < 6; ++direction) {
    if ((mask >> direction & 1) != 0) demo::drawHexEdge(sheet, origin.x, origin.y, direction, width, colour);
  }
}

// Front line and contours are recoloured as they are drawn, so they are black;
// the range circles keep their own colour and exist only for patterns 7-18.
void drawEdgeBlocks(BmpImage& sheet) {
  for (int offset = 0; offset < 64; ++offset) {
    const uint8_t mask = kHexEdgePatternTable[static_cast<size_t>(offset)];
    drawEdges(sheet, kFrontLineCells + offset, mask, 3, demo::kBlack);
    drawEdges(sheet, kContourCells + offset, mask, 2, demo::kBlack);
    if (offset >= 7 && offset <= 18) drawEdges(sheet, kRangeOutlineCells + offset, mask, 2, kRangeOutline);
  }
}

void drawRouteArrows(BmpImage& sheet) {
  for (int piece = 1; piece <= 30; ++piece) {
    const Point origin = markerCellOrigin(kRouteArrowCells + piece);
    drawRoutePiece(sheet, origin.x, origin.y, piece, demo::kBlack);
  }
}

// Captured hexes carry a pennant in the upper left: 10 taken this turn, 11 taken back.
void drawCapturedMarks(BmpImage& sheet) {
  for (int index = 0; index < 2; ++index) {
    const Point origin = markerCellOrigin(kCapturedCells + index);
    const uint32_t colour = index == 0 ? kMarkRed : kMarkYellow;
    demo::fillRect(sheet, origin.x + 11, origin.y + 5, 1, 13, demo::kBlack);
    for (int row = 0; row < 7; ++row) demo::fillRect(sheet, origin.x + 12, origin.y + 5 + row, 7 - row, 1, colour);
  }
}

void drawHexRings(BmpImage& sheet) {
  drawEdges(sheet, kGridCell, 63, 1, kGridLine);
  drawEdges(sheet, kHexMarkCells, 63, 3, kMarkRed);
  drawEdges(sheet, kHexMarkCells + 1, 63, 3, kMarkYellow);
  drawEdges(sheet, kBandBorderCell, 63, 3, 0x8020A0);
  // The command radius is a wash recoloured green by the map: a black hex.
  const Point radius = markerCellOrigin(kCommandRadiusCell);
  demo::fillHex(sheet, radius.x, radius.y, demo::kBlack);
  // Terrain markers: a red objective star and a blue landing anchor.
  const Point star = plus(markerCellOrigin(kTerrainMarkerCell), demo::kHexCentre);
  demo::fillDisc(sheet, star, 6, kMarkRed);
  demo::fillDisc(sheet, star, 2, kMarkYellow);
  const Point anchor = plus(markerCellOrigin(kOtherTerrainMarkerCell), demo::kHexCentre);
  demo::drawLine(sheet, {anchor.x, anchor.y - 8}, {anchor.x, anchor.y + 7}, 2, 0x2040A0);
  demo::drawLine(sheet, {anchor.x - 6, anchor.y + 3}, {anchor.x, anchor.y + 8}, 2, 0x2040A0);
  demo::drawLine(sheet, {anchor.x + 6, anchor.y + 3}, {anchor.x, anchor.y + 8}, 2, 0x2040A0);
  // The units of the selected unit's formation group: a yellow triangle at the top.
  const Point group = markerCellOrigin(kIntegrityCell);
  for (int row = 0; row < 6; ++row) {
    demo::fillRect(sheet, group.x + 19 - row, group.y + 2 + row, 2 * row + 1, 1, row == 5 ? demo::kBlack : kMarkYellow);
  }
}

}  // namespace

demo::Point markerCellOrigin(int cell) {
  return {cell % kMarkerSheetColumns * kHexBoxWidth, cell / kMarkerSheetColumns * kHexBoxHeight};
}

void drawRoutePiece(BmpImage& picture, int x, int y, int piece, uint32_t colour) {
  const RoutePieceSides sides = routePieceSides(piece);
  const Point origin{x, y};
  const Point centre = plus(origin, demo::kHexCentre);
  const Point from = plus(origin, pulledInSideMiddle(sides.entry));
  const Point to = plus(origin, pulledInSideMiddle(sides.exit));
  demo::drawLine(picture, from, centre, 3, colour);
  demo::drawLine(picture, centre, to, 3, colour);
  // The head: two strokes back from the tip, 35 degrees either side of the way in.
  const double heading = std::atan2(to.y - centre.y, to.x - centre.x);
  for (const double turn : {-0.6, 0.6}) {
    const Point back{to.x - static_cast<int>(std::lround(7 * std::cos(heading + turn))),
                     to.y - static_cast<int>(std::lround(7 * std::sin(heading + turn)))};
    demo::drawLine(picture, to, back, 3, colour);
  }
}

BmpImage drawMarkerSheet() {
  BmpImage sheet = demo::blankPicture(kMarkerSheetColumns * kHexBoxWidth, kSheetRows * kHexBoxHeight,
                                      demo::kColourKey);
  drawHexRings(sheet);
  drawBridgeCells(sheet);
  drawPontoonActionCells(sheet);
  drawCapturedMarks(sheet);
  drawFireMarks(sheet);
  drawEdgeBlocks(sheet);
  drawRouteArrows(sheet);
  drawValueMarkCells(sheet);
  return sheet;
}

}  // namespace vostrel::kit::art
