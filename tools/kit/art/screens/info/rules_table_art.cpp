#include "kit/art/screens/info/rules_table_art.h"

#include <array>

#include "kit/art/art_colours.h"
#include "kit/art/map/marked_cell_art.h"
#include "kit/demo_battle/demo_canvas.h"
#include "screens/rules_tables/rules_table_cells.h"

namespace vostrel::kit::art {

namespace {

// The band's left half darkens the column it is blended over (a quarter of
// it shows); its right half stays the colour key.
constexpr uint32_t kTableBandShade = 0x201810;
constexpr CellLook kTableDieLook{0xF8F8F0, kFrame, 0x101010};
constexpr CellLook kModifierLabelLook{0xE0C050, 0x302010, 0x302010};
// From the last step, where the second die is surest, to the earlier ones.
constexpr std::array<uint32_t, kDoubleDiceStepTiles> kStepTileFaces = {0xD02818, 0xE06020, 0xE0A030, 0xC0B070,
                                                                   0x909088};

CellBox boxOf(const TablePictureCell& cell) { return {cell.x, cell.y, cell.width, cell.height}; }

void drawOverrunDot(BmpImage& picture) {
  const TablePictureCell& dot = kOverrunDotCell;
  demo::fillRect(picture, dot.x + 1, dot.y, dot.width - 2, dot.height, kMarkRed);
  demo::fillRect(picture, dot.x, dot.y + 1, dot.width, dot.height - 2, kMarkRed);
}

// A step tile with the two dice of the double-dice rule as two pips.
void drawStepTile(BmpImage& picture, int step) {
  const TablePictureCell cell = doubleDiceStepCell(step);
  drawTextCell(picture, boxOf(cell), {kStepTileFaces[static_cast<size_t>(step)], kFrame, kFrame}, "");
  const int middle = cell.x + cell.width / 2;
  demo::fillDisc(picture, {middle, cell.y + 8}, 2, 0xFFFFFF);
  demo::fillDisc(picture, {middle, cell.y + 17}, 2, 0xFFFFFF);
}

}  // namespace

void drawRulesTableCells(BmpImage& picture) {
  demo::fillRect(picture, kTableBandCell.x, kTableBandCell.y, kTableBandCell.width / 2, kTableBandCell.height,
                 kTableBandShade);
  drawOverrunDot(picture);
  for (int face = 1; face <= 6; ++face) drawDieCell(picture, boxOf(dieFaceCell(face)), kTableDieLook, face);
  drawTextCell(picture, boxOf(kModifierLabelCell), kModifierLabelLook, "MOD");
  for (int step = 0; step < kDoubleDiceStepTiles; ++step) drawStepTile(picture, step);
}

}  // namespace vostrel::kit::art
