/*
 * Draws entries cut straight from a country's counter sheet: the blank counter with an optional
 * number, and a numbered picture with its strip, side tile and label. Both take the country and
 * surface from the caller and need no unit record. The picture entry first selects its cell with
 * selectCounterSheet, and the label later reads its class from that same current cell, so no other
 * selection may come between the two.
 */
#include <array>
#include <string>

#include "data/records/forces/country_record.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/unit_counters.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

constexpr SheetPoint kBlankNumberCentre{12, 6};
constexpr int32_t kBlankNumberFont = 0;
constexpr SheetPoint kEntryLabelOffset{50, 2};
constexpr int32_t kEntryLabelFont = 1;
constexpr int32_t kEntryLabelLineHeight = kBitmapFontLayouts[kEntryLabelFont].cellHeight;

// The editor's tag of each counter picture class.
constexpr std::array<const char*, 6> kClassTags{"", "(***)", "(Eng)", "(Art)", "(HQs)", "(Com)"};

// The label "block - row" with its class tag: one line of both in the
// label's font runs from the strip's middle into the side tile, so the tag
// stands on a line of its own under the numbers, both inside the strip.
void drawEntryLabel(GraphicsSystem& graphics, int16_t country, int16_t picture, int32_t surface, int32_t x, int32_t y) {
  const uint16_t edge = displayColour(graphics, 0, 255, 255);
  // Picture 23 gives "2 - 3": the tens are the block and the last digit is the row.
  const std::string numbers = std::to_string(counterBlock(picture)) + " - " + std::to_string(counterRow(picture));
  drawBlackFacedText(graphics, surface, numbers, x, y, kEntryLabelFont, edge, true, kBitmapAlignLeft);
  const int16_t pictureClass = counterPictureClass(country);
  // Class 0 means the marker pixel matched no class colour, so only the numbers are drawn; the
  // upper bound keeps the index inside the tags.
  if (pictureClass <= 0 || pictureClass >= static_cast<int16_t>(kClassTags.size())) return;
  drawBlackFacedText(graphics, surface, kClassTags[static_cast<size_t>(pictureClass)], x, y + kEntryLabelLineHeight,
                     kEntryLabelFont, edge, true, kBitmapAlignLeft);
}

}  // namespace

bool drawNationBlankCounter(int16_t country, int32_t surface, int32_t x, int32_t y, int32_t number) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const CountryRecord* record = countryRecord(country);
  // The sheet must have at least one whole block of eight counters, otherwise nothing is drawn.
  if (graphics == nullptr || record == nullptr || record->counterCellCount < kCountersPerBlock) return false;
  const bool drawn =
      copyCell(*graphics, counterSheetPicture(country), kBlankCounterCell, kCounterSide, kCounterSide, surface, x, y,
               false);
  // A number of 0 leaves the counter plain, and no number is drawn where the counter itself
  // failed.
  if (drawn && number != 0) {
    drawBlackFacedText(*graphics, surface, std::to_string(number), x + kBlankNumberCentre.x, y + kBlankNumberCentre.y,
                       kBlankNumberFont, displayColour(*graphics, 255, 255, 0), true, kBitmapAlignCentre);
  }
  return drawn;
}

bool drawCounterPictureEntry(int16_t country, int16_t picture, int32_t surface, int32_t x, int32_t y, bool withStrip,
                             bool withSideTile, bool withLabel) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || selectCounterSheet(country, picture, false) == 0) return false;
  const int32_t sheet = counterSheetPicture(country);
  const SheetPoint cell{currentCounterCell().x, currentCounterCell().y};
  // copyCell would draw part of a cell that the sheet's edge cuts, so a counter not wholly on the
  // sheet is refused here. The strip and side tile get no such check and may come out clipped.
  if (!sheetHoldsCell(*graphics, sheet, cell, kCounterSide, kCounterSide)) return false;
  const bool drawn = copyCell(*graphics, sheet, cell, kCounterSide, kCounterSide, surface, x, y, false);
  // The options nest: without the strip there is no side tile, and without the side tile no label.
  // The result tells only whether the counter itself was drawn.
  if (!withStrip) return drawn;
  copyCell(*graphics, sheet, {cell.x + kStripOffset.x, cell.y + kStripOffset.y}, kStripWidth, kCounterSide, surface,
           x + kStripOffset.x, y, false);
  if (!withSideTile) return drawn;
  copyCell(*graphics, sheet, {cell.x + kSideTileOffset.x, cell.y + kSideTileOffset.y}, kSideTileWidth, kCounterSide,
           surface, x + kSideTileOffset.x, y, false);
  if (withLabel) drawEntryLabel(*graphics, country, picture, surface, x + kEntryLabelOffset.x, y + kEntryLabelOffset.y);
  return drawn;
}

}  // namespace vostrel
