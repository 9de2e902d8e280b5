#include "kit/art/screens/battle/battle_parts_art.h"

#include <array>

#include "kit/art/art_colours.h"
#include "kit/art/map/landscape_art.h"
#include "kit/art/map/marked_cell_art.h"
#include "kit/art/pixel_text.h"
#include "kit/art/screens/battle/battle_dice_art.h"
#include "kit/art/screens/battle/close_up_parts_art.h"
#include "kit/art/screens/info/rules_table_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

using demo::Point;

constexpr int kWidth = 656;
constexpr int kHeight = 620;
constexpr uint32_t kPanel = 0x6E6A54;
constexpr uint32_t kInset = 0x4E4A3A;
constexpr uint32_t kReachable = 0xF0E020;
constexpr int kDefenceCentre = 234;
constexpr int kAttackCentre = 321;
// Inside the background's 3-pixel frame.
constexpr int kLabelTop = 3;

void drawInset(BmpImage& picture, int x, int y, int width, int height, uint32_t colour) {
  demo::fillRect(picture, x, y, width, height, colour);
  demo::frameRect(picture, x, y, width, height, 1, demo::mixColours(colour, demo::kBlack, 40));
}

// The defenders stand at the left, the dice lie in the middle under the two
// strengths, the attacking country's flag and special attack at the right.
void drawBattlePanelBackground(BmpImage& picture) {
  const Point at{1, 477};
  drawPlainPanel(picture, at.x, at.y, 592, 142, kPanel);
  drawInset(picture, at.x + 4, at.y + 4, 156, 114, kInset);
  drawInset(picture, at.x + 198, at.y + 40, 116, 42, 0x3A5A34);
  drawInset(picture, at.x + 196, at.y + 82, 310, 32, kInset);
  // The two strengths are written over this background 11 rows below its
  // top edge, centred under their labels; the labels stay above them.
  const GlyphStyle label{.edge = 0, .ink = 0xE8E0C0};
  stampCentredText(picture, at.x + kDefenceCentre, at.y + kLabelTop, "DEF", label, 1);
  stampCentredText(picture, at.x + kAttackCentre, at.y + kLabelTop, "ATT", label, 1);
}

void drawHexViewBackground(BmpImage& picture) {
  const Point at{1, 332};
  drawPlainPanel(picture, at.x, at.y, 227, 142, kPanel);
  demo::frameRect(picture, at.x + 6, at.y + 7, 101, 101, 2, 0x202020);
  demo::fillRect(picture, at.x + 8, at.y + 9, 97, 97, demo::kColourKey);
  drawInset(picture, at.x + 113, at.y + 0, 108, 107, kInset);
}

void drawTableBoxParts(BmpImage& picture) {
  for (const int y : {245, 252}) {
    demo::fillRect(picture, 445, y, 205, 6, kBrass);
    demo::fillRect(picture, 445, y + 2, 205, 2, 0x6A5A30);
  }
  for (const int x : {355, 362}) {
    demo::fillRect(picture, x, 74, 6, 216, kBrass);
    demo::fillRect(picture, x + 2, 74, 2, 216, 0x6A5A30);
  }
  demo::frameRect(picture, 513, 300, 141, 116, 2, kReachable);
  demo::frameRect(picture, 601, 418, 53, 116, 2, kReachable);
  const std::array<uint32_t, 2> kOverrunFaces = {0x30A030, 0x3070C0};
  for (size_t kind = 0; kind < kOverrunFaces.size(); ++kind) {
    const int y = 535 + 18 * static_cast<int>(kind);
    drawTextCell(picture, {621, y, 33, 17}, {kOverrunFaces[kind], 0x202020, 0xFFFFFF}, "OVR");
    drawTextCell(picture, {621, y + 36, 33, 17}, {demo::mixColours(kOverrunFaces[kind], 0x808080, 70), 0x404040, 0xC0C0C0},
                 "OVR");
  }
}

void drawBattleMarks(BmpImage& picture) {
  // The strong point: a grey keep with battlements.
  demo::fillRect(picture, 268, 171, 19, 14, 0x8A8A86);
  for (int merlon = 0; merlon < 4; ++merlon) demo::fillRect(picture, 268 + 5 * merlon, 166, 4, 5, 0x8A8A86);
  demo::frameRect(picture, 268, 171, 19, 14, 1, 0x303030);
  demo::fillRect(picture, 275, 177, 5, 8, 0x303030);
  // A defender that changes the strengths: an orange warning badge.
  drawTextCell(picture, {47, 255, 19, 19}, {0xF09030, 0x602000, 0x000000}, "!");
  // Defensive fire: a pale target when it missed, a red burst when it hit.
  drawTextCell(picture, {330, 39, 16, 26}, {0xE8E0C0, 0x404040, 0x404040}, "o");
  drawTextCell(picture, {347, 39, 16, 26}, {0xD03020, 0x401010, 0xF8E020}, "*");
  // A step of a unit's strength, which the unknown unit types page stands in
  // a row per step: a green block with a light top, its corners keyed.
  demo::fillRect(picture, 115, 139, 14, 26, 0x2A6A2A);
  demo::fillRect(picture, 114, 140, 16, 24, 0x2A6A2A);
  demo::fillRect(picture, 116, 141, 12, 3, 0x7AC07A);
  demo::frameRect(picture, 115, 140, 14, 24, 1, 0x0E2A0E);
  // A country's special attack: a yellow lightning bolt on dark red.
  constexpr Point kSpecialAttack{47, 275};
  demo::fillRect(picture, kSpecialAttack.x, kSpecialAttack.y, 27, 27, 0x8A1A10);
  demo::frameRect(picture, kSpecialAttack.x, kSpecialAttack.y, 27, 27, 1, kFrame);
  const auto bolt = [&](int x, int y) { return Point{kSpecialAttack.x + x, kSpecialAttack.y + y}; };
  demo::drawLine(picture, bolt(17, 3), bolt(9, 14), 3, 0xF8E020);
  demo::drawLine(picture, bolt(9, 14), bolt(18, 13), 3, 0xF8E020);
  demo::drawLine(picture, bolt(18, 13), bolt(10, 23), 3, 0xF8E020);
}

// A lost step's tile in the battle panel's losses strip is darkened by the
// shade, blended over it without a key, then framed by the frame's rim while
// the frame's keyed inside lets the tile show through.
void drawLostTileParts(BmpImage& picture) {
  demo::fillRect(picture, 335, 254, 16, 26, demo::kBlack);
  demo::frameRect(picture, 372, 253, 18, 28, 1, 0xB02018);
}

}  // namespace

BmpImage drawBattlePartsPicture() {
  BmpImage picture = demo::blankPicture(kWidth, kHeight, demo::kColourKey);
  drawBattlePanelBackground(picture);
  drawHexViewBackground(picture);
  drawTableBoxParts(picture);
  drawBattleMarks(picture);
  drawLostTileParts(picture);
  drawBattleDice(picture);
  drawCloseUpParts(picture);
  drawRulesTableCells(picture);
  return picture;
}

}  // namespace vostrel::kit::art
