/*
 * Paints the pieces of the hex close-up into fixed cells of two larger pictures supplied by the
 * caller. The table of six directions says where each direction's cells start, and the row
 * constants, shared by all six, say how far down each variant lies. The strip, arrow and piece
 * painters walk that table, while the level marks sit at places of their own. River and cliff
 * strips fill their cells completely; the hatching, arrows, pieces and marks leave the ground
 * between their strokes as the caller prepared it.
 */
#include "kit/art/screens/battle/close_up_parts_art.h"

#include <array>
#include <cmath>

#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

using demo::Point;

struct Size {
  int width;
  int height;
};

// How a piece runs across its cell: up and down, or slanting rising or falling.
enum class Slant { upright, rising, falling };

// The cells of one hexside direction. Points are the top left corners of cells in the picture,
// except the arrow's tail and tip, which count from the corner of the arrow's own cell. The strip
// point is that of the major river; the other kinds in that picture are reached by adding rows to
// it.
struct Direction {
  Point strip;
  Point cliff;
  Size stripSize;
  int arrowX;
  Size arrowSize;
  Point arrowTail;  // in the arrow's cell
  Point arrowTip;
  int roadX;
  int railwayX;
  int pieceWidth;
  Slant slant;
  int blownX;
};

constexpr Size kWide{56, 17};
constexpr Size kTall{23, 51};
constexpr Size kWideArrow{21, 12};
constexpr Size kTallArrow{15, 16};

// Indexed by direction, 0 north and then clockwise. Arrows point into the hex, so the northern one
// runs down from (10, 0) to (10, 10). Opposite directions share a slant and a blown bridge cell,
// and the first three entries must cover each slant once, because drawPieces draws the blown
// bridges from those alone.
constexpr std::array<Direction, 6> kDirections = {{
    {{161, 1}, {1000, 300}, kWide, 155, kWideArrow, {10, 0}, {10, 10}, 155, 316, 9, Slant::upright, 155},
    {{218, 1}, {1057, 300}, kTall, 177, kTallArrow, {13, 1}, {2, 13}, 165, 326, 25, Slant::rising, 176},
    {{242, 1}, {1081, 300}, kTall, 193, kTallArrow, {13, 14}, {2, 2}, 191, 352, 25, Slant::falling, 197},
    {{161, 19}, {1000, 318}, kWide, 209, kWideArrow, {10, 11}, {10, 1}, 217, 378, 9, Slant::upright, 155},
    {{266, 1}, {1105, 300}, kTall, 231, kTallArrow, {1, 14}, {12, 2}, 227, 388, 25, Slant::rising, 176},
    {{290, 1}, {1129, 300}, kTall, 247, kTallArrow, {1, 1}, {12, 13}, 253, 414, 25, Slant::falling, 197},
}};

// The tall strips fill rows 1 to 51, so a shift of 52 starts the minor rivers at row 53, with one
// row between.
constexpr int kMinorRiverRows = 52;
constexpr int kUncontrolledRows = 263;
constexpr int kArrowRows = 110;
constexpr int kArrowStylePitch = 34;
// The tallest arrow has 16 rows, so 17 leaves a row free; the style pitch of 34 is two of these
// shifts.
constexpr int kUncommittedShift = 17;
constexpr int kMinorRoadRow = 214;
constexpr int kMainRoadRow = 230;
constexpr int kBridgeRow = 246;
constexpr int kRailwayRow = 306;
constexpr int kBlownBridgeRow = 89;
constexpr int kPieceHeight = 15;
constexpr Size kBlownBridge{20, 19};
// Sizes the frame of the outweighed mark only; the mines and flags use fixed offsets and do not
// follow a change here.
constexpr Size kMark{14, 16};

// A clear attack, one hindered by the hexside or the neighbour, a hard one.
constexpr std::array<uint32_t, 3> kArrowColours = {0x30C030, 0xE8C020, 0xE04020};

void drawRiverStrip(BmpImage& picture, Point at, Size size, uint32_t water, uint32_t ripple) {
  demo::fillRect(picture, at.x, at.y, size.width, size.height, water);
  for (int y = at.y + 2; y < at.y + size.height - 1; y += 5) {
    // Ripple rows are 5 apart, so y / 5 grows by one per row and each row starts a pixel further
    // right, returning after four. Stopping at width - 2 keeps the last 3-pixel ripple inside the
    // strip.
    for (int x = at.x + (y / 5) % 4; x < at.x + size.width - 2; x += 8) demo::fillRect(picture, x, y, 3, 1, ripple);
  }
}

// Sets two pixels of every six along a row, moved by one per row to give diagonal stripes. The
// gaps are not written and keep the ground.
void drawHatchedStrip(BmpImage& picture, Point at, Size size) {
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      if ((x + y) % 6 < 2) demo::setPixel(picture, at.x + x, at.y + y, 0x808080);
    }
  }
}

void drawCliffStrip(BmpImage& sheet, Point at, Size size) {
  demo::fillRect(sheet, at.x, at.y, size.width, size.height, 0x6A5238);
  for (int y = at.y + 1; y < at.y + size.height; y += 4) {
    for (int x = at.x + 1 + (y % 8 == 1 ? 0 : 3); x < at.x + size.width; x += 6) {
      demo::fillRect(sheet, x, y, 2, 2, 0x3A2A1A);
    }
  }
  demo::frameRect(sheet, at.x, at.y, size.width, size.height, 1, 0x3A2A1A);
}

// Drawn in a cell of its own, so that the strokes' ends stay inside it.
void drawArrow(BmpImage& picture, Point origin, const Direction& direction, uint32_t colour, bool committed) {
  BmpImage cell = demo::blankPicture(direction.arrowSize.width, direction.arrowSize.height, demo::kColourKey);
  const Point tail = direction.arrowTail;
  const Point tip = direction.arrowTip;
  // The two head strokes run 6 pixels back from the tip, 0.7 radians to either side of the shaft.
  // For the northern arrow, with its tip at (10, 10), they end at (14, 5) and (6, 5).
  const double heading = std::atan2(tip.y - tail.y, tip.x - tail.x);
  const auto strokes = [&](int width, uint32_t ink) {
    demo::drawLine(cell, tail, tip, width, ink);
    for (const double turn : {-0.7, 0.7}) {
      const Point back{tip.x - static_cast<int>(std::lround(6 * std::cos(heading + turn))),
                       tip.y - static_cast<int>(std::lround(6 * std::sin(heading + turn)))};
      demo::drawLine(cell, tip, back, width, ink);
    }
  };
  // A committed attacker's arrow is edged in black.
  if (committed) strokes(4, demo::kBlack);
  // Has to follow the wider black strokes, which then show only where they reach past the colour.
  strokes(2, colour);
  for (int y = 0; y < cell.height; ++y) {
    for (int x = 0; x < cell.width; ++x) {
      const uint32_t pixel = cell.pixels[static_cast<size_t>(y * cell.width + x)];
      // Key pixels are skipped, so the picture's ground stays around the arrow.
      if (pixel != demo::kColourKey) demo::setPixel(picture, origin.x + x, origin.y + y, pixel);
    }
  }
}

void drawArrows(BmpImage& picture) {
  for (size_t style = 0; style < kArrowColours.size(); ++style) {
    for (const bool committed : {true, false}) {
      // A hindered attack by an uncommitted attacker, for example, lands in row 110 + 34 + 17 =
      // 161.
      const int y = kArrowRows + kArrowStylePitch * static_cast<int>(style) + (committed ? 0 : kUncommittedShift);
      for (const Direction& direction : kDirections) {
        drawArrow(picture, {direction.arrowX, y}, direction, kArrowColours[style], committed);
      }
    }
  }
}

// A piece from the hex to its hexside, across its cell.
void drawPiece(BmpImage& picture, int x, int y, int width, Slant slant, int thickness, uint32_t colour) {
  // These are the last row and column inside the cell, and slanting lines stop one pixel short of
  // the corners. A rising road 25 wide at (165, 214) runs from (166, 227) to (188, 215).
  const int bottom = y + kPieceHeight - 1;
  const int right = x + width - 1;
  switch (slant) {
    case Slant::upright: demo::drawLine(picture, {x + width / 2, y}, {x + width / 2, bottom}, thickness, colour); break;
    case Slant::rising: demo::drawLine(picture, {x + 1, bottom - 1}, {right - 1, y + 1}, thickness, colour); break;
    case Slant::falling: demo::drawLine(picture, {x + 1, y + 1}, {right - 1, bottom - 1}, thickness, colour); break;
  }
}

void drawPieces(BmpImage& picture) {
  for (const Direction& d : kDirections) {
    drawPiece(picture, d.roadX, kMinorRoadRow, d.pieceWidth, d.slant, 2, 0xC8A060);
    drawPiece(picture, d.roadX, kMainRoadRow, d.pieceWidth, d.slant, 3, 0x8A5A20);
    // Bridges and railways are drawn twice in the same cell, dark and wide first, then light and
    // narrow, so that a dark rim remains.
    drawPiece(picture, d.roadX, kBridgeRow, d.pieceWidth, d.slant, 5, 0x202020);
    drawPiece(picture, d.roadX, kBridgeRow, d.pieceWidth, d.slant, 3, 0x9A9A96);
    drawPiece(picture, d.railwayX, kRailwayRow, d.pieceWidth, d.slant, 3, 0x202020);
    drawPiece(picture, d.railwayX, kRailwayRow, d.pieceWidth, d.slant, 1, 0xC0C0C0);
  }
  // Blown bridges: a broken deck under a red cross, one per slant.
  for (const Direction& d : {kDirections[0], kDirections[1], kDirections[2]}) {
    const Point at{d.blownX, kBlownBridgeRow};
    const int width = kBlownBridge.width;
    const int height = kBlownBridge.height;
    if (d.slant == Slant::upright) {
      demo::fillRect(picture, at.x + 7, at.y + 1, 6, 6, 0x9A9A96);
      demo::fillRect(picture, at.x + 7, at.y + 12, 6, 6, 0x9A9A96);
    } else {
      const bool rising = d.slant == Slant::rising;
      // The two halves of the deck follow the slant and leave a gap between columns 7 and 12,
      // which the cross then spans.
      demo::drawLine(picture, {at.x + 2, rising ? at.y + 16 : at.y + 2}, {at.x + 7, rising ? at.y + 11 : at.y + 7}, 4,
                     0x9A9A96);
      demo::drawLine(picture, {at.x + 12, rising ? at.y + 7 : at.y + 11}, {at.x + 17, rising ? at.y + 2 : at.y + 16}, 4,
                     0x9A9A96);
    }
    demo::drawLine(picture, {at.x + 5, at.y + 5}, {at.x + width - 6, at.y + height - 6}, 2, 0xD02818);
    demo::drawLine(picture, {at.x + width - 6, at.y + 5}, {at.x + 5, at.y + height - 6}, 2, 0xD02818);
  }
}

// `level` dots along the foot of a mark; 0 leaves the foot clear.
void drawLevelDots(BmpImage& picture, Point at, int level) {
  // Dots start at columns 2, 6 and 10; a fourth would start at 14, past the edge of a 14-pixel
  // mark.
  for (int dot = 0; dot < level; ++dot) demo::fillRect(picture, at.x + 2 + 4 * dot, at.y + 13, 2, 2, 0xF0E020);
}

void drawMinefield(BmpImage& picture, Point at, int level) {
  const Point centre{at.x + 7, at.y + 6};
  for (const Point spike : {Point{0, -5}, Point{5, 0}, Point{0, 5}, Point{-5, 0}}) {
    demo::drawLine(picture, centre, {centre.x + spike.x, centre.y + spike.y}, 1, 0x202020);
  }
  // Drawn after the spikes to cover their inner ends. The spikes reach no lower than row 11, clear
  // of the dots in rows 13 and 14.
  demo::fillDisc(picture, centre, 3, 0x404040);
  demo::setPixel(picture, centre.x - 1, centre.y - 1, 0xD02818);
  drawLevelDots(picture, at, level);
}

void drawDelayDetachment(BmpImage& picture, Point at, int level) {
  demo::fillRect(picture, at.x + 3, at.y + 1, 1, 11, 0x202020);
  for (int row = 0; row < 6; ++row) demo::fillRect(picture, at.x + 4, at.y + 1 + row, 8 - row, 1, 0xD02818);
  drawLevelDots(picture, at, level);
}

void drawMarks(BmpImage& picture) {
  constexpr std::array<int, 3> kLevelColumns = {268, 283, 298};
  for (int level = 1; level <= 3; ++level) {
    drawMinefield(picture, {kLevelColumns[static_cast<size_t>(level - 1)], 110}, level);
    drawDelayDetachment(picture, {kLevelColumns[static_cast<size_t>(level - 1)], 127}, level);
  }
  drawMinefield(picture, {128, 51}, 0);
  drawDelayDetachment(picture, {133, 139}, 0);
  // Outweighed: a red bar over the neighbour's arrow place, one weight tipping it.
  const Point at{145, 51};
  demo::frameRect(picture, at.x, at.y, kMark.width, kMark.height, 1, 0xD02818);
  demo::fillRect(picture, at.x + 3, at.y + 3, 8, 3, 0xD02818);
  demo::fillRect(picture, at.x + 3, at.y + 9, 4, 4, 0x202020);
}

}  // namespace

void drawCloseUpParts(BmpImage& picture) {
  for (const Direction& direction : kDirections) {
    const Point major = direction.strip;
    drawRiverStrip(picture, major, direction.stripSize, 0x2050B0, 0x80A8E0);
    drawRiverStrip(picture, {major.x, major.y + kMinorRiverRows}, direction.stripSize, 0x78B0E8, 0xE0F0FF);
    drawHatchedStrip(picture, {major.x, major.y + kUncontrolledRows}, direction.stripSize);
  }
  drawArrows(picture);
  drawPieces(picture);
  drawMarks(picture);
}

// Uses the size of the river strips, so a change to stripSize resizes the cliffs in the other
// picture too.
void drawCloseUpCliffStrips(BmpImage& sheet) {
  for (const Direction& direction : kDirections) drawCliffStrip(sheet, direction.cliff, direction.stripSize);
}

}  // namespace vostrel::kit::art
