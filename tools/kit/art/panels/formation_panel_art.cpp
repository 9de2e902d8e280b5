/*
 * Paints the cells of one panel into a larger picture that the caller has already created and
 * filled. The drawers work independently at fixed positions; within each, plates go down first and
 * frames, rings and marks over them, so the order of calls inside a drawer decides what stays
 * visible.
 */
#include "kit/art/panels/formation_panel_art.h"

#include <array>

#include "kit/art/art_colours.h"
#include "kit/art/pixel_text.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

// The plain faces stand 25 apart and end at y 304, so the selected copies, 100 lower, start clear
// of them at y 306.
constexpr int kSlotX = 496;
constexpr int kSlotWidth = 25;
constexpr int kSlotHeight = 24;
constexpr int kSelectedOffset = 100;

void drawBackground(BmpImage& picture) {
  constexpr int kX = 1;
  constexpr int kY = 441;
  constexpr int kWidth = 203;
  constexpr int kHeight = 73;
  demo::fillRect(picture, kX, kY, kWidth, kHeight, 0xD8D0B0);
  // This band covers x 3 to 166 and the next one x 167 to 201, so they meet without overlapping
  // and stay inside the frame.
  demo::fillRect(picture, kX + 2, kY + 37, 164, 34, 0xC4BC98);  // icons and member symbols
  demo::fillRect(picture, kX + 166, kY + 2, 35, 69, 0xB8B090);  // the two counters
  demo::frameRect(picture, kX, kY, kWidth, kHeight, 1, kFrame);
  demo::fillRect(picture, kX + 1, kY + 14, 164, 1, 0x8C8468);
}

// A plate in the area state's colour with its letter; the selected slot is
// ringed in white.
void drawAreaSlotFaces(BmpImage& picture) {
  const struct {
    int y;
    uint32_t colour;
    char letter;
  } faces[] = {{206, 0x40A040, 'A'}, {231, 0xE8C830, 'C'}, {256, 0x8C8C8C, 'O'}, {281, 0x4070C0, 'N'}};
  const GlyphStyle style{.edge = 0, .ink = kFrame};
  for (const auto& face : faces) {
    for (const int offset : {0, kSelectedOffset}) {
      const int y = face.y + offset;
      demo::fillRect(picture, kSlotX, y, kSlotWidth, kSlotHeight, face.colour);
      demo::frameRect(picture, kSlotX, y, kSlotWidth, kSlotHeight, 1, kFrame);
      // The offset doubles as the selected flag. The ring is set one pixel in, which keeps the
      // dark frame visible round it.
      if (offset != 0) demo::frameRect(picture, kSlotX + 1, y + 1, kSlotWidth - 2, kSlotHeight - 2, 2, 0xFFFFFF);
      const char text[] = {face.letter, '\0'};
      stampCentredText(picture, kSlotX + kSlotWidth / 2, y + 8, text, style, 1);
    }
  }
}

void drawSlotHoverFrame(BmpImage& picture) {
  // Uses the slot's own size so that it fits exactly over a face; nothing is painted inside the
  // edge.
  demo::frameRect(picture, 468, 264, kSlotWidth, kSlotHeight, 2, 0xF8E020);
}

// A ring round a dot: the group's reach.
void drawRadiusIcon(BmpImage& picture) {
  // The discs must shrink from call to call: each covers the middle of the one before, which
  // leaves a dark ring, a pale field and a red dot. Radius 6 round (395, 565) spans the 13 pixels
  // from 389 to 401.
  demo::fillDisc(picture, {389 + 6, 559 + 6}, 6, kFrame);
  demo::fillDisc(picture, {389 + 6, 559 + 6}, 4, 0xF0F0E0);
  demo::fillDisc(picture, {389 + 6, 559 + 6}, 1, 0xC02020);
}

// A star-like crown for the group's lead, a tick for a member in range.
void drawMemberIcons(BmpImage& picture) {
  demo::fillRect(picture, 207, 583, 13, 11, 0xE8C830);
  demo::frameRect(picture, 207, 583, 13, 11, 1, kFrame);
  // The peaks end at y 588, right on top of the bar, whose 9 pixels run from the first peak to the
  // last.
  for (const int peak : {209, 213, 217}) demo::fillRect(picture, peak, 585, 1, 4, kFrame);
  demo::fillRect(picture, 209, 589, 9, 2, kFrame);
  // The two strokes meet at (226, 592). No plate lies under the tick, so the rest of its cell
  // keeps the fill.
  demo::drawLine(picture, {223, 589}, {226, 592}, 1, 0x208020);
  demo::drawLine(picture, {226, 592}, {232, 585}, 1, 0x208020);
}

}  // namespace

void drawFormationPanelCells(BmpImage& picture) {
  drawBackground(picture);
  drawAreaSlotFaces(picture);
  drawSlotHoverFrame(picture);
  drawRadiusIcon(picture);
  drawMemberIcons(picture);
}

}  // namespace vostrel::kit::art
