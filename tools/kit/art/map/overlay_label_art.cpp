/*
 * Paints the strength label backgrounds, the shell icons and the range icon at fixed places in a
 * picture the caller supplies. The three groups lie in separate columns and do not overlap, so
 * their order is free. Within a cell the face is filled first, as it would cover everything else.
 */
#include "kit/art/map/overlay_label_art.h"

#include "kit/art/art_colours.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kLabelX = 472;
constexpr int kLabelWidth = 36;
constexpr int kLabelHeight = 16;
// Labels are 16 high and set 17 apart, so 34 is two steps: the entrenched pair at 717 and 734
// directly follows the plain pair at 683 and 700.
constexpr int kEntrenchedOffset = 34;

// The text goes on the right; the quality symbol at the left (6 from the
// label's edge) and the dig-in icon beside it stay on the plain face.
void drawLabel(BmpImage& picture, int y, uint32_t face, bool armoured, bool entrenched) {
  demo::fillRect(picture, kLabelX, y, kLabelWidth, kLabelHeight, face);
  demo::frameRect(picture, kLabelX, y, kLabelWidth, kLabelHeight, 1, kFrame);
  // Both strips are inset by one pixel to leave the frame whole; they take rows 1 and 2 and rows
  // 13 and 14 of the 16, so a label can carry both.
  if (armoured) demo::fillRect(picture, kLabelX + 1, y + 1, kLabelWidth - 2, 2, 0x505050);  // a track
  if (entrenched) demo::fillRect(picture, kLabelX + 1, y + kLabelHeight - 3, kLabelWidth - 2, 2, 0x6E4B28);
}

void drawLabels(BmpImage& picture) {
  constexpr uint32_t kAttack = 0xF0A090;
  constexpr uint32_t kDefence = 0xA0C0F0;
  drawLabel(picture, 649, kAttack, true, false);
  drawLabel(picture, 666, kAttack, false, false);
  // The offset doubles as the flag: any shift from zero means entrenched.
  for (const int offset : {0, kEntrenchedOffset}) {
    drawLabel(picture, 683 + offset, kDefence, true, offset != 0);
    drawLabel(picture, 700 + offset, kDefence, false, offset != 0);
  }
}

void drawShellIcons(BmpImage& picture) {
  constexpr int kX = 531;
  for (int k = 0; k < 6; ++k) {
    const int y = 441 + 27 * k;
    demo::fillRect(picture, kX, y, 23, 26, 0xE8E0C8);
    demo::frameRect(picture, kX, y, 23, 26, 1, kFrame);
    demo::fillRect(picture, kX + 3, y + 6, 7, 16, 0xB08030);  // the shell
    // The disc is as wide as the 7-pixel body and centred on its top row, which rounds the tip.
    demo::fillDisc(picture, {kX + 6, y + 6}, 3, 0xB08030);
    // Dots fill two columns row by row: k = 4 draws five, two full rows and one on the left of the
    // third.
    for (int dot = 0; dot <= k; ++dot) {
      demo::fillRect(picture, kX + 13 + 5 * (dot % 2), y + 3 + 4 * (dot / 2), 3, 3, 0xC02020);
    }
  }
}

// Two arrow heads apart: how far the guns reach.
void drawRangeIcon(BmpImage& picture) {
  constexpr int kX = 361;
  constexpr int kY = 566;
  demo::fillRect(picture, kX, kY, 26, 23, 0xE8E0C8);
  demo::frameRect(picture, kX, kY, 26, 23, 1, kFrame);
  demo::fillRect(picture, kX + 4, kY + 10, 18, 2, kFrame);
  // Both heads have their tips at the ends of the bar and their strokes run inward, so the arrows
  // point outward.
  demo::drawLine(picture, {kX + 4, kY + 11}, {kX + 8, kY + 7}, 1, kFrame);
  demo::drawLine(picture, {kX + 4, kY + 11}, {kX + 8, kY + 15}, 1, kFrame);
  demo::drawLine(picture, {kX + 21, kY + 11}, {kX + 17, kY + 7}, 1, kFrame);
  demo::drawLine(picture, {kX + 21, kY + 11}, {kX + 17, kY + 15}, 1, kFrame);
}

}  // namespace

void drawOverlayLabelCells(BmpImage& picture) {
  drawLabels(picture);
  drawShellIcons(picture);
  drawRangeIcon(picture);
}

}  // namespace vostrel::kit::art
