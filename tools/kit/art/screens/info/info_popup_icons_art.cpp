/*
 * Paints the information pop-up's icons into fixed cells of a picture supplied by the caller. The
 * painters share no state and do not look at what a cell holds, so earlier drawing there is
 * painted over; the out-of-supply frame alone is meant to leave its middle as it was. Within a
 * cell the order matters: ground first, then the symbol, then any stroke that crosses it out. The
 * positions are written out here and have to match those the cells are read from.
 */
#include "kit/art/screens/info/info_popup_icons_art.h"

#include <array>
#include <cstdint>

#include "kit/art/art_colours.h"
#include "kit/art/map/marked_cell_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

using demo::Point;

constexpr int kInfoTabX = 490;
constexpr int kInfoTabWidth = 44;
constexpr int kInfoTabHeight = 38;

// The tab's looks share their column and size and differ only in row and colours. Rows are 39
// apart, the 38 of a tab and one left free.
struct InfoTabLook {
  int y;
  uint32_t rim;
  uint32_t face;
};

constexpr std::array<InfoTabLook, 3> kInfoTabLooks = {{{0, 0xF0D040, 0x4A4426},
                                                       {39, 0x8A7A48, 0x2E2C22},
                                                       {78, 0xA0A0A0, 0x606060}}};

// A black outline, a two-pixel rim and the face, the top corners rounded
// off so that the frame reads as a tab.
void drawInfoTab(BmpImage& picture, const InfoTabLook& look) {
  const int x = kInfoTabX;
  const int y = look.y;
  demo::fillRect(picture, x, y, kInfoTabWidth, kInfoTabHeight, look.face);
  demo::frameRect(picture, x, y, kInfoTabWidth, kInfoTabHeight, 1, kFrame);
  // The black line and this rim take three pixels on each side, which leaves a face of 38 x 32.
  demo::frameRect(picture, x + 1, y + 1, kInfoTabWidth - 2, kInfoTabHeight - 2, 2, look.rim);
  // Must follow the frames, which would paint these pixels again. Each top corner loses two pixels
  // in the first row and the outer one in the second: for the tab at row 0, (490, 0), (491, 0) and
  // (490, 1) on the left.
  for (const int corner : {x, x + kInfoTabWidth - 2}) {
    demo::fillRect(picture, corner, y, 2, 1, demo::kColourKey);
    demo::setPixel(picture, corner == x ? x : x + kInfoTabWidth - 1, y + 1, demo::kColourKey);
  }
}

// A red rim with a dark edge on each side and red corner wedges, keyed
// where the counter shows through.
void drawOutOfSupplyFrame(BmpImage& picture) {
  constexpr Point kAt{270, 255};
  constexpr int kWidth = 42;
  constexpr int kHeight = 36;
  constexpr uint32_t kRed = 0xE83020;
  demo::frameRect(picture, kAt.x, kAt.y, kWidth, kHeight, 1, 0x601010);
  demo::frameRect(picture, kAt.x + 1, kAt.y + 1, kWidth - 2, kHeight - 2, 2, kRed);
  // The three rings are 4 pixels thick together, so the opening starts at (274, 259) and measures
  // 34 x 28. Nothing fills it, so it has to be colour key beforehand.
  demo::frameRect(picture, kAt.x + 3, kAt.y + 3, kWidth - 6, kHeight - 6, 1, 0x601010);
  // Puts a 4 x 4 block in each corner of the opening, at columns 274 and 304 and rows 259 and 283.
  for (const int left : {kAt.x + 4, kAt.x + kWidth - 8}) {
    for (const int top : {kAt.y + 4, kAt.y + kHeight - 8}) demo::fillRect(picture, left, top, 4, 4, kRed);
  }
}

void drawSeaLaneBox(BmpImage& picture) {
  demo::fillRect(picture, 559, 240, 17, 15, 0x2A4A78);
  demo::frameRect(picture, 559, 240, 17, 15, 1, 0xA0D0F0);
}

// A wooden crate with its planks crossed.
void drawCrate(BmpImage& picture, int x, int y, int side, uint32_t wood, uint32_t edge) {
  demo::fillRect(picture, x, y, side, side, wood);
  demo::frameRect(picture, x, y, side, side, 1, edge);
  // The inner frame sits two pixels in, leaving a ring of wood one pixel wide, and the diagonal
  // joins two of its corners. With a side of 20 it runs from (2, 2) to (17, 17) within the crate.
  demo::frameRect(picture, x + 2, y + 2, side - 4, side - 4, 1, edge);
  demo::drawLine(picture, {x + 2, y + 2}, {x + side - 3, y + side - 3}, 1, edge);
}

constexpr int kSupplyIconX = 611;
// Icons sit 37 rows apart, starting at rows 1, 38 and 112; the place between the last two, at row
// 75, is not drawn here.
constexpr int kSupplyIconSide = 36;
constexpr uint32_t kSupplyGreen = 0x2E6A2E;
constexpr uint32_t kCrateWood = 0xC08C48;
constexpr uint32_t kCrateEdge = 0x4A3010;

void drawSupplyIconGround(BmpImage& picture, int y, uint32_t face) {
  demo::fillRect(picture, kSupplyIconX, y, kSupplyIconSide, kSupplyIconSide, face);
  demo::frameRect(picture, kSupplyIconX, y, kSupplyIconSide, kSupplyIconSide, 1, kFrame);
}

void drawSupplyIcons(BmpImage& picture) {
  const int x = kSupplyIconX;
  drawSupplyIconGround(picture, 1, 0x505050);
  drawCrate(picture, x + 8, 1 + 8, 20, 0x8C8C84, 0x383838);
  // Comes after the grey crate so that the stroke crosses it out. In the coordinates the first
  // number is the icon's top row and the second the offset inside it.
  demo::drawLine(picture, {x + 5, 1 + 30}, {x + 30, 1 + 5}, 3, 0xE02020);
  drawSupplyIconGround(picture, 38, kSupplyGreen);
  drawCrate(picture, x + 8, 38 + 8, 20, kCrateWood, kCrateEdge);
  drawSupplyIconGround(picture, 112, kSupplyGreen);
  drawCrate(picture, x + 3, 112 + 19, 14, kCrateWood, kCrateEdge);
  drawCrate(picture, x + 19, 112 + 19, 14, kCrateWood, kCrateEdge);
  // The upper crate ends at offset 17 and the lower pair starts at 19, so they do not touch.
  drawCrate(picture, x + 11, 112 + 4, 14, kCrateWood, kCrateEdge);
}

void drawSupplyMarks(BmpImage& picture) {
  // The four marks form a block of two by two with one pixel between them, as 579 + 26 + 1 = 606
  // and 240 + 26 + 1 = 267.
  constexpr int kSide = 26;
  drawTextCell(picture, {579, 240, kSide, kSide}, {0xE0A030, kFrame, kFrame}, "DMP");
  drawTextCell(picture, {579, 267, kSide, kSide}, {0x40A040, kFrame, 0xFFFFFF}, "HQ");
  drawTextCell(picture, {606, 240, kSide, kSide}, {0x909088, kFrame, kFrame}, "R");
  demo::drawLine(picture, {606 + 5, 240 + 20}, {606 + 20, 240 + 5}, 2, 0xE02020);
  drawTextCell(picture, {606, 267, kSide, kSide}, {0x40A040, kFrame, 0xFFFFFF}, "R");
}

// The picture fills the left of the cell; the pale box at the right holds
// the number the page centres 38 pixels in.
void drawAntiAircraftGround(BmpImage& picture, int y) {
  constexpr int kX = 529;
  demo::fillRect(picture, kX, y, 47, 27, 0x3A4A5A);
  demo::frameRect(picture, kX, y, 47, 27, 1, kFrame);
  // The number box starts at column 29, so the symbols drawn on this ground have to stay to its
  // left.
  demo::fillRect(picture, kX + 29, y + 4, 17, 19, 0xD8D8C8);
  demo::frameRect(picture, kX + 29, y + 4, 17, 19, 1, kFrame);
}

void drawAntiAircraftCells(BmpImage& picture) {
  constexpr int kX = 529;
  // The defence: a gun raised toward the sky.
  drawAntiAircraftGround(picture, 258);
  demo::fillRect(picture, kX + 4, 258 + 18, 16, 5, 0x9AA08A);
  demo::drawLine(picture, {kX + 11, 258 + 18}, {kX + 23, 258 + 5}, 3, 0x9AA08A);
  // The fire: a burst.
  drawAntiAircraftGround(picture, 198);
  // The rays reach 9 pixels from the centre, columns 5 to 23 and rows 4 to 22 of the cell, short
  // of the number box.
  const Point centre{kX + 14, 198 + 13};
  for (const Point tip : {Point{-9, 0}, {9, 0}, {0, -9}, {0, 9}, {-6, -6}, {6, 6}, {-6, 6}, {6, -6}}) {
    demo::drawLine(picture, centre, {centre.x + tip.x, centre.y + tip.y}, 1, 0xF8C030);
  }
  // Drawn last to cover the point where the rays meet.
  demo::fillDisc(picture, centre, 3, 0xF86020);
}

// The word and face colour equal those of the penalty icon in data_pages_art.cpp but are written
// out separately, so a new look has to be set in both places.
void drawPenaltyIcon(BmpImage& picture) {
  drawTextCell(picture, {176, 447, 24, 9}, {0xD08030, kFrame, kFrame}, "ZOC");
}

// A grey road with a dashed middle line, on the movement icons' ground.
void drawRoadIcon(BmpImage& picture) {
  constexpr Point kAt{173, 312};
  demo::fillRect(picture, kAt.x, kAt.y, 26, 16, 0xF0F0E8);
  demo::frameRect(picture, kAt.x, kAt.y, 26, 16, 1, 0x208020);
  demo::fillRect(picture, kAt.x + 2, kAt.y + 5, 22, 6, 0x707070);
  // Dashes start at columns 4, 9, 14 and 19, and the last ends at 21, inside the road's columns 2
  // to 23.
  for (int dash = 0; dash < 4; ++dash) demo::fillRect(picture, kAt.x + 4 + 5 * dash, kAt.y + 7, 3, 2, 0xFFFFFF);
}

// A damaged step is half lost; a lost step is grey and crossed out.
void drawStepStateIcons(BmpImage& picture) {
  demo::fillRect(picture, 152, 127, 16, 26, 0xE8C860);
  // Repaints the lower 13 of the 26 rows; the frame follows, so that it runs unbroken around both
  // halves.
  demo::fillRect(picture, 152, 127 + 13, 16, 13, 0xC03020);
  demo::frameRect(picture, 152, 127, 16, 26, 1, kFrame);
  demo::fillRect(picture, 169, 127, 16, 26, 0x8C8C8C);
  demo::frameRect(picture, 169, 127, 16, 26, 1, kFrame);
  demo::drawLine(picture, {169 + 3, 127 + 4}, {169 + 12, 127 + 21}, 2, kFrame);
  demo::drawLine(picture, {169 + 12, 127 + 4}, {169 + 3, 127 + 21}, 2, kFrame);
}

}  // namespace

// Draws in place, so the picture must already be large enough: the supply icons reach column 646
// and the penalty icon row 455, which asks for at least 647 x 456.
void drawInfoPopupIconCells(BmpImage& picture) {
  for (const InfoTabLook& look : kInfoTabLooks) drawInfoTab(picture, look);
  drawOutOfSupplyFrame(picture);
  drawSeaLaneBox(picture);
  drawSupplyIcons(picture);
  drawSupplyMarks(picture);
  drawAntiAircraftCells(picture);
  drawPenaltyIcon(picture);
  drawRoadIcon(picture);
  drawStepStateIcons(picture);
}

}  // namespace vostrel::kit::art
