/*
 * Draws one hex-shaped symbol from a side's sheet into a picture, with an optional number on top.
 * drawSideSymbolCell first checks through sideSheetPresent that the side has a sheet, then makes
 * sure the sheet is loaded, and only then copies or blends the cell.
 */
#include "rules/map/pictures/side_symbols.h"

#include <string>

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

constexpr int32_t kNumberFont = 1;
// Offsets from the cell's top-left corner; 19 is half the cell width of 38, which suits the
// centred text.
constexpr int32_t kNumberOffsetX = 19;
constexpr int32_t kNumberOffsetY = 8;

// Every side but the Axis gets the Allied sheet, so callers must have ruled out other sides first.
int32_t sheetOfSide(int side) { return side == kSideAxis ? kAxisSymbolSheet : kAlliedSymbolSheet; }

void drawCellNumber(GraphicsSystem& graphics, int32_t picture, int32_t x, int32_t y, int32_t number) {
  const std::string text = std::to_string(number);
  const uint16_t black = packColour(graphics.qvgsIsRgb555(), 0, 0, 0);
  const uint16_t cyan = packColour(graphics.qvgsIsRgb555(), 0, 255, 255);
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, picture, text.c_str(), x + kNumberOffsetX, y + kNumberOffsetY,
                              black, cyan, kNumberFont, true, kBitmapAlignCentre, kNoBackground);
}

}  // namespace

bool sideSheetPresent(int side) {
  if (side != kSideAxis && side != kSideAllied) return false;
  const SideRecord* record = sideRecord(side);
  return record != nullptr && record->sidePictureLoaded != 0;
}

bool drawSideSymbolCell(int side, int32_t cell, int32_t picture, int32_t x, int32_t y, int32_t blend,
                        int32_t number) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || !sideSheetPresent(side)) return false;
  const int32_t sheet = sheetOfSide(side);
  // The hex copies do not load pictures, and the sheet may have been evicted.
  if (!graphics->qvgsEnsurePicture(sheet)) return false;
  // Cell 104 is row 1, column 4, so its corner lies at x 114, y 0.
  const SymbolCellCorner corner = symbolCellCorner(cell);
  const bool drawn = blend != 0 ? graphics->qvgsBlendHex(sheet, corner.x, corner.y, picture, x, y, blend)
                                : graphics->qvgsCopyHexTransparent(sheet, corner.x, corner.y, picture, x, y);
  // The number goes on last, or the symbol would cover it, and is left out when the symbol could
  // not be drawn.
  if (drawn && number != 0) drawCellNumber(*graphics, picture, x, y, number);
  return drawn;
}

}  // namespace vostrel
