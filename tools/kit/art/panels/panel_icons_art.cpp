/*
 * Paints many small cells into a picture that the caller has already created and filled. Most are
 * plates with a short text, placed by formulas on the digit they show; dots, bridges and a few
 * icons are put together from plain shapes. The formulas and the header's list describe the same
 * layout, so a change to one has to be made in the other. Text, pips and plates share the frame
 * colour, while lit and unlit twins differ in their other colours.
 */
#include "kit/art/panels/panel_icons_art.h"

#include <array>
#include <string>

#include "kit/art/art_colours.h"
#include "kit/art/map/marked_cell_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

using demo::Point;

// The pitch is one more than the height, so a keyed row parts the numbers of a column.
constexpr int kNumberWidth = 23;
constexpr int kNumberHeight = 26;
constexpr int kNumberPitch = 27;

// A shell-shaped dot: full, used (dark), empty (an outline), or both.
void drawDot(BmpImage& picture, Point at, int width, uint32_t fill, uint32_t rim, bool hollow) {
  // The framed body is 9 high and starts 2 down, under a cap one pixel narrower on each side: 11
  // in all. A hollow dot skips the fill, so its middle keeps the background and the fill colour
  // passed for it has no effect.
  demo::frameRect(picture, at.x, at.y + 2, width, 9, 1, rim);
  demo::fillRect(picture, at.x + 1, at.y, width - 2, 2, rim);
  if (!hollow) demo::fillRect(picture, at.x + 1, at.y + 3, width - 2, 7, fill);
}

// The unlit dots are drawn with a grey rim, so every state reads apart from its lit twin.
void drawDots(BmpImage& picture) {
  for (const bool lit : {true, false}) {
    // Four dots at a pitch of 8 take 32 pixels, so the unlit row starts at 239, right where a
    // fifth lit dot would be.
    const int x = lit ? 207 : 239;
    const uint32_t rim = lit ? kFrame : 0x606058;
    drawDot(picture, {x, 569}, 7, lit ? 0xE0A030 : 0xA08050, rim, false);
    drawDot(picture, {x + 8, 569}, 7, 0x504030, rim, false);
    drawDot(picture, {x + 16, 569}, 7, 0, rim, true);
    drawDot(picture, {x + 24, 569}, 7, 0x808080, rim, false);
  }
  drawDot(picture, {314, 581}, 8, 0x3070E0, kFrame, false);
  drawDot(picture, {323, 581}, 8, 0x40B040, kFrame, false);
  drawDot(picture, {332, 581}, 8, 0, kFrame, true);
}

// One column of the numbers 1 to 6: its left edge and the look its cells share.
struct NumberColumn {
  int x;
  CellLook look;
};

void drawNumbers(BmpImage& picture) {
  constexpr std::array<NumberColumn, 4> kColumns = {{{435, {0xD03020, kFrame, 0xFFFFFF}},
                                                     {459, {0xE09030, kFrame, 0x000000}},
                                                     {483, {0x3060C0, kFrame, 0xFFFFFF}},
                                                     {555, {0x808078, kFrame, 0xE0E0E0}}}};
  for (const NumberColumn& column : kColumns) {
    for (int n = 1; n <= 6; ++n) {
      // n starts at 1, so the first number is at y 441 and the sixth at y 576.
      drawTextCell(picture, {column.x, 414 + kNumberPitch * n, kNumberWidth, kNumberHeight}, column.look,
                   std::to_string(n));
    }
  }
  // The question marks borrow the looks of the first and third columns by index, so reordering
  // kColumns would recolour them. They end at y 437, above the first number.
  drawTextCell(picture, {464, 412, kNumberWidth, kNumberHeight}, kColumns[0].look, "?");
  drawTextCell(picture, {488, 412, kNumberWidth, kNumberHeight}, kColumns[2].look, "?");
  drawTextCell(picture, {411, 412, kNumberWidth, kNumberHeight}, {0xF0D040, kFrame, 0x000000}, "SUP");
  drawTextCell(picture, {435, 412, kNumberWidth, kNumberHeight}, {0x909088, kFrame, 0x404040}, "-");
}

void drawSmallFigures(BmpImage& picture) {
  // These stacks grow upward: 1 is at y 518 and 4 at y 479.
  for (int n = 1; n <= 4; ++n) {
    drawTextCell(picture, {239, 531 - 13 * n, 15, 12}, {0xF0C8C0, kFrame, 0xA01010}, std::to_string(n));
    drawTextCell(picture, {255, 531 - 13 * n, 15, 12}, {0xC0D0F0, kFrame, 0x102080}, std::to_string(n));
  }
  // These grow downward. 504 + 13 n and (n - 1) 13 + 517 are the same y, so the bonus and the die
  // for one n stand side by side, 1 at y 517 and 6 at y 582.
  for (int n = 1; n <= 6; ++n) {
    drawTextCell(picture, {140, 504 + 13 * n, 12, 10}, {0xE0E0D0, kFrame, 0x000000}, "+" + std::to_string(n));
    drawTextCell(picture, {166, 504 + 13 * n, 12, 10}, {0xF0E020, kFrame, 0x000000}, "+" + std::to_string(n));
    drawDieCell(picture, {153, (n - 1) * 13 + 517, 12, 12}, {0xF0C0B0, kFrame, 0xA01010}, n);
    drawDieCell(picture, {179, (n - 1) * 13 + 517, 12, 12}, {0xC0D8F0, kFrame, 0x102080}, n);
  }
  for (int s = 1; s <= 8; ++s) {
    // Values 5 to 8 reuse the four rows in a column further left. For 6, (6 - 1) mod 4 is 1, which
    // gives y 529 at x 271, with the dull twin at x 315. The four columns are 22 apart and 21
    // wide, so they interleave without touching.
    const int x = s <= 4 ? 293 : 271;
    const int y = 554 - 25 * ((s - 1) % 4);
    drawTextCell(picture, {x, y, 21, 24}, {0xF0E020, kFrame, 0x000000}, std::to_string(s));
    drawTextCell(picture, {x + 44, y, 21, 24}, {0xA0A070, kFrame, 0x202020}, std::to_string(s));
  }
}

void drawBridge(BmpImage& picture, Point at, bool blown) {
  demo::fillRect(picture, at.x, at.y, 20, 19, 0xE8E0C0);
  demo::frameRect(picture, at.x, at.y, 20, 19, 1, kFrame);
  demo::fillRect(picture, at.x + 2, at.y + 6, 16, 3, 0x606060);
  for (const int pier : {4, 14}) demo::fillRect(picture, at.x + pier, at.y + 9, 2, 7, 0x606060);
  if (!blown) return;
  // The blown bridge is the whole one with a hole in it: the plate's colour wipes 4 columns from
  // the middle of the deck, one row beyond it above and below, and the red stroke goes over the
  // gap. It has to follow the deck and piers.
  demo::fillRect(picture, at.x + 8, at.y + 5, 4, 5, 0xE8E0C0);
  demo::drawLine(picture, {at.x + 4, at.y + 3}, {at.x + 15, at.y + 15}, 2, 0xD02818);
}

void drawIcons(BmpImage& picture) {
  // The artillery mark: a shell with a red nose.
  demo::fillRect(picture, 104, 521, 8, 15, 0x8A8A86);
  // The nose is one pixel narrower than the shell on each side and ends at y 520, directly above
  // the frame round the body.
  demo::fillRect(picture, 105, 516, 6, 5, 0xD02818);
  demo::frameRect(picture, 104, 521, 8, 15, 1, kFrame);
  drawTextCell(picture, {1, 515, 27, 11}, {0x3070C0, kFrame, 0xFFFFFF}, "NAV");
  drawTextCell(picture, {29, 515, 27, 11}, {0x405060, kFrame, 0xA0A0A0}, "NAV");
  drawTextCell(picture, {57, 515, 23, 19}, {0xD03020, kFrame, 0xF8E020}, "A");
  drawBridge(picture, {81, 515}, false);
  // The second bridge is 20 rows lower for a height of 19, so one keyed row stays between them.
  drawBridge(picture, {81, 535}, true);
  drawTextCell(picture, {361, 491, 20, 20}, {0x40A040, kFrame, 0xFFFFFF}, "+");
  drawTextCell(picture, {382, 491, 20, 20}, {0xE0C020, kFrame, 0x000000}, "+");
  drawTextCell(picture, {361, 512, 20, 18}, {0xC8A868, kFrame, 0x000000}, "S");
  drawTextCell(picture, {361, 531, 13, 18}, {0x40A040, kFrame, 0xFFFFFF}, "R");
  // The refit icon: a spanner across a cog. The headquarters' refit chance
  // is written over the cog in black edged olive, so the cog is dark enough
  // for the olive to stand out from it.
  demo::fillDisc(picture, {193 + 13, 834 + 13}, 12, 0x585858);
  // A smaller pale disc over the dark one makes the cog's hub. The spanner comes last because it
  // crosses both.
  demo::fillDisc(picture, {193 + 13, 834 + 13}, 5, 0xE8E0C0);
  demo::drawLine(picture, {193 + 4, 834 + 22}, {193 + 22, 834 + 4}, 3, 0xF0E020);
  drawTextCell(picture, {581, 528, 25, 28}, {0x3070C0, kFrame, 0xFFFFFF}, "SEA");
  drawTextCell(picture, {581, 557, 25, 28}, {0x807060, kFrame, 0xD02818}, "X");
}

}  // namespace

// The picture must have its background before this call: the hollow dots and the gaps between
// cells are left as they are found.
void drawPanelIcons(BmpImage& picture) {
  drawDots(picture);
  drawNumbers(picture);
  drawSmallFigures(picture);
  drawIcons(picture);
}

}  // namespace vostrel::kit::art
