/*
 * Draws one movement icon out of rectangles, discs and short lines. The ground and frame go down
 * first for whatever row is asked, and the switch then adds the picture, so a row without a case
 * ends as an empty framed icon. The foot and lorry rows share the figure, the two wheeled ones the
 * wheel, and the two sea ones the hull and waves.
 */
#include "kit/art/map/movement_icon_art.h"

#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

using demo::Point;

constexpr uint32_t kGround = 0xF0F0E8;

// The hub is a single pixel of ground colour, so it has to be set after the disc.
void drawWheel(BmpImage& picture, Point centre, uint32_t colour) {
  demo::fillDisc(picture, centre, 3, colour);
  demo::setPixel(picture, centre.x, centre.y, kGround);
}

// Here x is the figure's middle column, not its left edge. The feet end at y + 11, so callers pass
// the icon's top plus 2 to keep them off the frame.
void drawFigure(BmpImage& picture, int x, int y, uint32_t colour) {
  demo::fillDisc(picture, {x, y + 2}, 1, colour);
  demo::fillRect(picture, x - 1, y + 4, 3, 4, colour);
  demo::drawLine(picture, {x - 1, y + 8}, {x - 2, y + 11}, 1, colour);
  demo::drawLine(picture, {x + 1, y + 8}, {x + 2, y + 11}, 1, colour);
}

// Takes the icon's corner, unlike drawFigure, and adds its own offsets.
void drawHull(BmpImage& picture, int x, int y, uint32_t colour) {
  demo::fillRect(picture, x + 4, y + 6, 18, 3, colour);
  demo::fillRect(picture, x + 6, y + 9, 14, 1, colour);
  demo::fillRect(picture, x + 11, y + 3, 4, 3, colour);
}

void drawWaves(BmpImage& picture, int x, int y, uint32_t colour) {
  // Each crest rises and falls over five columns and the next starts in the column after it, so
  // the four make an unbroken line from x + 3 to x + 22.
  for (int crest = 0; crest < 4; ++crest) {
    demo::drawLine(picture, {x + 3 + 5 * crest, y + 13}, {x + 5 + 5 * crest, y + 11}, 1, colour);
    demo::drawLine(picture, {x + 5 + 5 * crest, y + 11}, {x + 7 + 5 * crest, y + 13}, 1, colour);
  }
}

}  // namespace

void drawMovementIcon(BmpImage& picture, int x, int y, int row, uint32_t colour) {
  demo::fillRect(picture, x, y, kMovementIconWidth, kMovementIconHeight, kGround);
  demo::frameRect(picture, x, y, kMovementIconWidth, kMovementIconHeight, 1, colour);
  switch (row) {
    case 0:
      demo::frameRect(picture, x + 8, y + 4, 10, 8, 1, colour);
      demo::drawLine(picture, {x + 8, y + 4}, {x + 17, y + 11}, 1, colour);
      break;
    case 1: drawFigure(picture, x + 13, y + 2, colour); break;
    case 2:
      demo::fillRect(picture, x + 7, y + 6, 11, 4, colour);
      demo::fillRect(picture, x + 17, y + 3, 3, 4, colour);
      for (const int leg : {8, 10, 14, 16}) demo::fillRect(picture, x + leg, y + 10, 1, 4, colour);
      break;
    case 3:
      demo::fillRect(picture, x + 5, y + 4, 16, 5, colour);
      drawWheel(picture, {x + 8, y + 10}, colour);
      drawWheel(picture, {x + 18, y + 10}, colour);
      break;
    case 4:
      demo::frameRect(picture, x + 4, y + 8, 18, 5, 1, colour);
      demo::fillRect(picture, x + 8, y + 4, 10, 4, colour);
      // The dots show because the track is only an outline, with ground colour inside it.
      for (const int wheel : {7, 11, 15, 19}) demo::setPixel(picture, x + wheel, y + 10, colour);
      break;
    case 5:
      drawFigure(picture, x + 6, y + 2, colour);
      demo::fillRect(picture, x + 11, y + 4, 11, 5, colour);
      drawWheel(picture, {x + 13, y + 10}, colour);
      drawWheel(picture, {x + 20, y + 10}, colour);
      break;
    case 6:
      drawHull(picture, x, y, colour);
      drawWaves(picture, x, y, colour);
      break;
    case 8:
      // Raising the hull one pixel puts its deck at y + 5, right under the cargo box, whose last
      // row is y + 4.
      drawHull(picture, x, y - 1, colour);
      demo::frameRect(picture, x + 5, y + 2, 5, 3, 1, colour);  // the unit as deck cargo
      drawWaves(picture, x, y, colour);
      break;
    default: break;
  }
}

}  // namespace vostrel::kit::art
