#include "rules/map/pictures/side_symbols.h"
#include "kit/demo_battle/demo_canvas.h"
#include "kit/demo_battle/demo_pictures.h"

namespace vostrel::kit::demo {

namespace {

constexpr uint32_t kMarkerGround = 0xF0F0E0;
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kDarkGrey = 0x404040;
constexpr uint32_t kYellow = 0xE0C020;
constexpr uint32_t kRed = 0xC03020;
constexpr uint32_t kFortBrown = 0x8B5A2B;
constexpr uint32_t kShade = 0x303030;

Point cellOrigin(int number) {
  const SymbolCellCorner corner = symbolCellCorner(number);
  return {corner.x, corner.y};
}

Point cellCentre(int number) {
  const Point origin = cellOrigin(number);
  return {origin.x + kHexCentre.x, origin.y + kHexCentre.y};
}

void drawArrow(BmpImage& sheet, Point centre, uint32_t colour) {
  drawLine(sheet, {centre.x - 9, centre.y}, {centre.x + 8, centre.y}, 3, colour);
  drawLine(sheet, {centre.x + 8, centre.y}, {centre.x + 3, centre.y - 5}, 3, colour);
  drawLine(sheet, {centre.x + 8, centre.y}, {centre.x + 3, centre.y + 5}, 3, colour);
}

// Marker picture m (1..24) is cell {206, 306, 406}[(m - 1) / 8] + (m - 1) % 8.
// Each row serves one kind of supply point (square sources, crates for dumps,
// a canopy for drop zones) in six states, then an OMA's active and closed arrows.
void drawMarker(BmpImage& sheet, int marker, uint32_t sideColour) {
  const int row = (marker - 1) / 8;
  const int state = (marker - 1) % 8;
  const int cell = 206 + 100 * row + state;
  const uint32_t stateColours[8] = {sideColour, kGrey,     kYellow,    mixColours(sideColour, kBlack, 40),
                                    kDarkGrey,  kRed,      sideColour, kGrey};
  const uint32_t colour = stateColours[state];
  const Point origin = cellOrigin(cell);
  const Point centre = cellCentre(cell);
  fillHex(sheet, origin.x, origin.y, kMarkerGround);
  outlineHex(sheet, origin.x, origin.y, sideColour);
  if (state >= 6) {
    drawArrow(sheet, centre, colour);
  } else if (row == 0) {
    fillRect(sheet, centre.x - 7, centre.y - 7, 14, 14, colour);
  } else if (row == 1) {
    fillRect(sheet, centre.x - 9, centre.y, 8, 7, colour);
    fillRect(sheet, centre.x + 1, centre.y, 8, 7, colour);
    fillRect(sheet, centre.x - 4, centre.y - 7, 8, 6, colour);
  } else {
    fillDisc(sheet, {centre.x, centre.y - 2}, 8, colour);
    fillRect(sheet, centre.x - 8, centre.y - 2, 17, 9, kMarkerGround);
    drawLine(sheet, {centre.x - 7, centre.y - 2}, {centre.x, centre.y + 9}, 1, colour);
    drawLine(sheet, {centre.x + 7, centre.y - 2}, {centre.x, centre.y + 9}, 1, colour);
  }
}

// The town markers 504..509 (icons #1 to #6 of the side): a shield of the
// side's colour with a house on it and the icon's number in pips below.
void drawTownIcon(BmpImage& sheet, int cell, uint32_t sideColour) {
  const Point centre = cellCentre(cell);
  fillRect(sheet, centre.x - 9, centre.y - 11, 19, 17, kBlack);
  fillRect(sheet, centre.x - 8, centre.y - 10, 17, 15, sideColour);
  fillRect(sheet, centre.x - 4, centre.y - 3, 9, 6, kMarkerGround);
  for (int step = 0; step < 5; ++step) fillRect(sheet, centre.x - step, centre.y - 8 + step, 1 + 2 * step, 1, kRed);
  const int pips = cell - 503;
  const int left = centre.x - (4 * pips - 1) / 2;
  for (int pip = 0; pip < pips; ++pip) {
    fillRect(sheet, left + 4 * pip, centre.y + 8, 3, 3, kBlack);
    fillRect(sheet, left + 4 * pip + 1, centre.y + 9, 1, 1, kYellow);
  }
}

// Arrival markers 510..513: arriving in 1..4 turns, an arrow over as many bars.
void drawArrivalMarker(BmpImage& sheet, int cell, uint32_t sideColour) {
  const Point centre = cellCentre(cell);
  drawArrow(sheet, {centre.x, centre.y - 4}, sideColour);
  const int bars = cell - 509;
  for (int bar = 0; bar < bars; ++bar) fillRect(sheet, centre.x - 8 + 5 * bar, centre.y + 4, 3, 6, sideColour);
}

// Minefields 401..403, by level: rows of mines, one row a level.
void drawMinefield(BmpImage& sheet, int cell) {
  const Point centre = cellCentre(cell);
  const int level = cell - 400;
  for (int row = 0; row < level; ++row) {
    const int y = centre.y - 3 * (level - 1) + 6 * row;
    for (int mine = -2; mine <= 2; ++mine) {
      fillDisc(sheet, {centre.x + 6 * mine, y}, 2, kBlack);
      setPixel(sheet, centre.x + 6 * mine, y - 3, kBlack);
    }
  }
}

void drawHexCells(BmpImage& sheet, uint32_t sideColour) {
  // 104: the shade laid over hexes outside a scenario's area; 105: the fortification ring.
  fillHex(sheet, cellOrigin(kBlankHexSymbolCell).x, cellOrigin(kBlankHexSymbolCell).y, kShade);
  fillHex(sheet, cellOrigin(105).x, cellOrigin(105).y, kFortBrown);
  fillDisc(sheet, cellCentre(105), 9, kColourKey);
  for (int marker = 1; marker <= 24; ++marker) drawMarker(sheet, marker, sideColour);
  for (int cell = 401; cell <= 403; ++cell) drawMinefield(sheet, cell);
  for (int cell = 504; cell <= 509; ++cell) drawTownIcon(sheet, cell, sideColour);
  for (int cell = 510; cell <= 513; ++cell) drawArrivalMarker(sheet, cell, sideColour);
  for (int cell = 604; cell <= 610; ++cell) {
    outlineHex(sheet, cellOrigin(cell).x, cellOrigin(cell).y, sideColour);
    fillDisc(sheet, cellCentre(cell), cell - 602, sideColour);
  }
}

// Stack counts 2..4: as many counter edges, each offset down and right.
void drawStackCounts(BmpImage& sheet, uint32_t sideColour) {
  for (int count = 2; count <= 4; ++count) {
    const int x = 29 * (count - 2) + 1;
    for (int edge = count - 1; edge >= 0; --edge) {
      fillRect(sheet, x + 2 * edge, 1 + 2 * edge, 22, 24, sideColour);
      frameRect(sheet, x + 2 * edge, 1 + 2 * edge, 22, 24, 1, kBlack);
    }
  }
}

void drawBanners(BmpImage& sheet, uint32_t sideColour) {
  fillRect(sheet, 1, 143, 77, 18, sideColour);
  frameRect(sheet, 1, 143, 77, 18, 1, kBlack);
  // The highlighted banner stands out by its yellow frame alone: its word is
  // black letters edged in white, which a lighter banner left below 3 to 1.
  fillRect(sheet, 1, 162, 77, 18, sideColour);
  frameRect(sheet, 1, 162, 77, 18, 1, kYellow);
}

}  // namespace

// The flag, the banners and the other pictures lie in hex cells that no
// symbol uses, so drawing the cells spoils none of them.
BmpImage drawSideSheet(uint32_t sideColour) {
  BmpImage sheet = blankPicture(kSideSheetWidth, kSideSheetHeight, kColourKey);
  fillRect(sheet, 1, 33, 38, 32, sideColour);  // the side colour swatch, read at (2, 33)
  drawStackCounts(sheet, sideColour);
  fillRect(sheet, 88, 1, 16, 26, sideColour);  // strong-point step tile
  frameRect(sheet, 88, 1, 16, 26, 1, kBlack);
  fillRect(sheet, 132, 33, 30, 9, sideColour);  // flag
  fillRect(sheet, 132, 42, 30, 9, kWhite);
  frameRect(sheet, 132, 33, 30, 18, 1, kBlack);
  drawBanners(sheet, sideColour);
  fillRect(sheet, 495, 1, 163, 118, mixColours(sideColour, kBlack, 30));  // side panel picture
  fillDisc(sheet, {495 + 81, 1 + 59}, 40, sideColour);
  frameRect(sheet, 495, 1, 163, 118, 2, kBlack);
  drawHexCells(sheet, sideColour);
  return sheet;
}

}  // namespace vostrel::kit::demo
