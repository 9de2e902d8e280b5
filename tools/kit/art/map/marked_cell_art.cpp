/*
 * Draws small framed cells holding centred text, a left-hand label or die pips. Each public
 * function first lays down the face and frame through drawFramedFace, then puts its ink on top, so
 * a cell can be redrawn over old contents.
 */
#include "kit/art/map/marked_cell_art.h"

#include <algorithm>
#include <array>

#include "kit/art/pixel_text.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kGlyphHeight = 7;
constexpr int kLabelInset = 3;

void drawFramedFace(BmpImage& picture, const CellBox& box, const CellLook& look) {
  demo::fillRect(picture, box.x, box.y, box.width, box.height, look.face);
  demo::frameRect(picture, box.x, box.y, box.width, box.height, 1, look.frame);
}

// Centres the 7-row glyphs; an odd spare row goes above them. A cell 16 high gives (16 - 7 + 1) /
// 2 = 5, which leaves 5 rows above and 4 below.
int labelY(const CellBox& box) { return box.y + (box.height - kGlyphHeight + 1) / 2; }

}  // namespace

void drawTextCell(BmpImage& picture, const CellBox& box, const CellLook& look, std::string_view text) {
  drawFramedFace(picture, box, look);
  const GlyphStyle style{.edge = 0, .ink = look.ink};
  stampCentredText(picture, box.x + box.width / 2, labelY(box), text, style, 1);
}

void drawLeftLabelCell(BmpImage& picture, const CellBox& box, const CellLook& look, std::string_view text) {
  drawFramedFace(picture, box, look);
  const GlyphStyle style{.edge = 0, .ink = look.ink};
  stampText(picture, box.x + kLabelInset, labelY(box), text, style, 1);
}

void drawDieCell(BmpImage& picture, const CellBox& box, const CellLook& look, int value) {
  // One row per value, its nine places read left to right and then down: a two fills places 0 and
  // 8, opposite corners.
  constexpr std::array<std::array<int, 9>, 6> kPlaces = {{{0, 0, 0, 0, 1, 0, 0, 0, 0},
                                                         {1, 0, 0, 0, 0, 0, 0, 0, 1},
                                                         {1, 0, 0, 0, 1, 0, 0, 0, 1},
                                                         {1, 0, 1, 0, 0, 0, 1, 0, 1},
                                                         {1, 0, 1, 0, 1, 0, 1, 0, 1},
                                                         {1, 0, 1, 1, 0, 1, 1, 0, 1}}};
  drawFramedFace(picture, box, look);
  // Other values keep the blank framed face, and the table index below stays in range.
  if (value < 1 || value > 6) return;
  // The pips grow with the cell; the grid keeps a pip's width from the frame.
  const int pip = std::max(2, std::min(box.width, box.height) / 6);
  // The space inside the frame that three pips leave is split into four gaps, and a step is one
  // gap plus one pip. A 20-pixel cell has pips of 3, a step of (18 - 9) / 4 + 3 = 5 and its first
  // pip 3 pixels in from the cell's edge.
  const int stepX = (box.width - 2 - 3 * pip) / 4 + pip;
  const int stepY = (box.height - 2 - 3 * pip) / 4 + pip;
  const int left = box.x + 1 + (box.width - 2 - 2 * stepX - pip) / 2;
  const int top = box.y + 1 + (box.height - 2 - 2 * stepY - pip) / 2;
  for (int place = 0; place < 9; ++place) {
    if (kPlaces[static_cast<size_t>(value - 1)][static_cast<size_t>(place)] == 0) continue;
    demo::fillRect(picture, left + stepX * (place % 3), top + stepY * (place / 3), pip, pip, look.ink);
  }
}

}  // namespace vostrel::kit::art
