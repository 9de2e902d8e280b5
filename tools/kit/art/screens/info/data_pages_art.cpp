/*
 * Adds the data pages' cells to pictures that already hold other cells. The buttons picture is
 * copied into a new, possibly larger one and its added cells are drawn unconditionally. The
 * counter work and battle parts pictures keep their size, and a cell is drawn there only if a scan
 * finds nothing but the colour key in it. Cell positions come from data_page_cells.h, so the
 * drawing follows any change made there.
 */
#include "kit/art/screens/info/data_pages_art.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "kit/art/buttons/button_face_art.h"
#include "kit/art/map/marked_cell_art.h"
#include "kit/demo_battle/demo_canvas.h"
#include "screens/data_pages/data_page_cells.h"

namespace vostrel::kit::art {

namespace {

constexpr uint32_t kDataFrameRim = 0x303828;
constexpr uint32_t kDataFrameLitRim = 0x30C030;
constexpr uint32_t kDataStripFace = 0xF0E070;
constexpr uint32_t kDataIconInk = 0x202020;
constexpr uint32_t kDataPenaltyFace = 0xD08030;
constexpr uint32_t kDataNormalFace = 0x40A040;
constexpr uint32_t kDataHalvedFace = 0xE0C040;
constexpr uint32_t kDataHexsidePlain = 0x808078;
constexpr uint32_t kDataHexsideMarked = 0xE03020;

// One pixel off the key is enough to make a cell count as taken, and so is a cell that runs past
// the right or bottom edge. Only those two edges are tested, so cells must not start at negative
// coordinates. Pixels are compared as colours, not as palette indexes.
bool dataCellIsClear(const BmpImage& picture, const DataCell& cell) {
  for (int y = cell.y; y < cell.y + cell.height; ++y) {
    for (int x = cell.x; x < cell.x + cell.width; ++x) {
      if (x >= picture.width || y >= picture.height) return false;
      if (picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)] !=
          demo::kColourKey) {
        return false;
      }
    }
  }
  return true;
}

// Draws only the two-pixel rim; the inside keeps what the picture holds.
void drawDataRowFrameCell(BmpImage& picture, const DataCell& cell, uint32_t rim) {
  demo::frameRect(picture, cell.x, cell.y, cell.width, cell.height, 2, rim);
}

void drawDataButton(BmpImage& picture, const DataCell& cell, std::string_view label) {
  drawButtonFace(picture, {cell.x, cell.y, cell.width, cell.height, label});
}

void drawDataTextIcon(BmpImage& picture, const DataCell& cell, uint32_t face, std::string_view text) {
  if (!dataCellIsClear(picture, cell)) return;
  drawTextCell(picture, {cell.x, cell.y, cell.width, cell.height}, {face, kDataIconInk, kDataIconInk}, text);
}

}  // namespace

BmpImage withDataPagesButtons(const BmpImage& utilButtons) {
  // Taking the larger of each pair means the source is never cropped, and a picture that is
  // already big enough keeps its size.
  const int width = std::max(utilButtons.width, kDataButtonsWidth);
  const int height = std::max(utilButtons.height, kDataButtonsHeight);
  BmpImage picture = demo::blankPicture(width, height, demo::kColourKey);
  for (int y = 0; y < utilButtons.height; ++y) {
    for (int x = 0; x < utilButtons.width; ++x) {
      // Copying to the same coordinates keeps the source's cells where they were. Only pixels are
      // carried over; other fields, such as the bit count, are those blankPicture sets.
      demo::setPixel(picture, x, y,
                     utilButtons.pixels[static_cast<size_t>(y) * static_cast<size_t>(utilButtons.width) +
                                        static_cast<size_t>(x)]);
    }
  }
  // No clear test guards these cells, so their places must not meet cells the source picture uses.
  drawDataRowFrameCell(picture, kDataRowFrameCell, kDataFrameRim);
  drawDataRowFrameCell(picture, kDataRowLitFrameCell, kDataFrameLitRim);
  const DataCell& strip = kDataHighlightStripCell;
  demo::fillRect(picture, strip.x, strip.y, strip.width, strip.height, kDataStripFace);
  drawDataButton(picture, kGoodWeatherButtonCell, "G");
  drawDataButton(picture, kBadWeatherButtonCell, "B");
  drawDataButton(picture, kNextDropButtonCell, ">>");
  drawDataButton(picture, kPreviousDropButtonCell, "<<");
  return picture;
}

BmpImage withDataPagesIcons(BmpImage counterWork) {
  const DataCell& range = kRangeIconCell;
  // The whole cell is tested before the first stroke, since the frame itself would make it count
  // as taken.
  if (dataCellIsClear(counterWork, range)) {
    demo::frameRect(counterWork, range.x, range.y, range.width, range.height, 1, kDataIconInk);
    demo::fillRect(counterWork, range.x + 2, range.y + range.height / 2, range.width - 4, 1, kDataIconInk);
  }
  return counterWork;
}

BmpImage withDataPagesBattleParts(BmpImage battleParts) {
  drawDataTextIcon(battleParts, kPenaltyIconCell, kDataPenaltyFace, "ZOC");
  drawDataTextIcon(battleParts, kNormalCombatCell, kDataNormalFace, "1");
  drawDataTextIcon(battleParts, kHalvedCombatCell, kDataHalvedFace, "1/2");
  for (int side = 0; side < kAttackHexsideCells; ++side) {
    for (const bool marked : {false, true}) {
      const DataCell cell = attackHexsideCell(side, marked);
      // Each side has a plain and a marked cell, tested separately, so a taken cell is skipped
      // without holding back the others.
      if (!dataCellIsClear(battleParts, cell)) continue;
      // Leaves a one-pixel margin of colour key around the bar.
      demo::fillRect(battleParts, cell.x + 1, cell.y + 1, cell.width - 2, cell.height - 2,
                     marked ? kDataHexsideMarked : kDataHexsidePlain);
    }
  }
  return battleParts;
}

}  // namespace vostrel::kit::art
