/*
 * Adds the top bar's cells to a picture that the caller has already created and filled. The two
 * strips have the same size but differ in shape: one is a full rectangle, the other leaves its
 * corners to the background.
 */
#include "kit/art/panels/top_bar_art.h"

#include "kit/art/art_colours.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kStripWidth = 155;
constexpr int kStripHeight = 18;

void drawTitleStrip(BmpImage& picture) {
  demo::fillRect(picture, 203, 292, kStripWidth, kStripHeight, kLabelTan);
  demo::frameRect(picture, 203, 292, kStripWidth, kStripHeight, 1, 0x4A3A1A);
  // The light line lies at y 308, just inside the frame's bottom row at 309.
  demo::fillRect(picture, 204, 292 + kStripHeight - 2, kStripWidth - 2, 1, 0x806C48);
}

// Its corners stay keyed, so the strip shows rounded over the bar.
void drawPageStrip(BmpImage& picture) {
  constexpr int kX = 110;
  constexpr int kY = 1;
  // One rectangle is inset by 2 at the sides, the other by 2 at the top and bottom, so together
  // they miss a 2 x 2 square at each corner. The edge lines below keep the same inset; longer ones
  // would fill the corners.
  demo::fillRect(picture, kX + 2, kY, kStripWidth - 4, kStripHeight, kLabelSlate);
  demo::fillRect(picture, kX, kY + 2, kStripWidth, kStripHeight - 4, kLabelSlate);
  demo::fillRect(picture, kX + 2, kY, kStripWidth - 4, 1, 0x3A4A6A);
  demo::fillRect(picture, kX + 2, kY + kStripHeight - 1, kStripWidth - 4, 1, 0x3A4A6A);
  demo::fillRect(picture, kX, kY + 2, 1, kStripHeight - 4, 0x3A4A6A);
  demo::fillRect(picture, kX + kStripWidth - 1, kY + 2, 1, kStripHeight - 4, 0x3A4A6A);
}

void drawStrongPointSymbol(BmpImage& picture) {
  constexpr int kX = 567;
  constexpr int kY = 157;
  demo::fillRect(picture, kX, kY, 15, 12, 0x8C8278);
  demo::frameRect(picture, kX, kY, 15, 12, 1, kFrame);
  // The towers are 4 wide at offsets 0 and 11, flush with both ends of the 15-pixel wall.
  for (const int tower : {0, 11}) demo::fillRect(picture, kX + tower, kY, 4, 4, kFrame);
  demo::fillRect(picture, kX + 5, kY + 5, 5, 3, kFrame);
}

}  // namespace

void drawTopBarCells(BmpImage& picture) {
  drawTitleStrip(picture);
  drawPageStrip(picture);
  drawStrongPointSymbol(picture);
}

}  // namespace vostrel::kit::art
