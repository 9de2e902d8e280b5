/*
 * Copies flags, banners and panel pictures from the nation and side sheets to a given surface.
 * Each drawing first selects its sheet and gives up with false if the selection answers 0, then
 * copies, doubles or blends a fixed cell with the colour key left out. None of these functions
 * takes the display lock itself. Blending a doubled flag needs an extra step through the counter
 * work picture, which overwrites a fixed area there.
 */
#include <string>

#include "data/records/record_constants.h"
#include "game/counters/counter_sheet_cells.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/pictures/side_symbols.h"

namespace vostrel {

namespace {

constexpr SheetPoint kSideFlagCell{132, 33};
// A doubled flag is blended from the counter work picture, where it is
// first drawn on the colour key.
constexpr SheetPoint kDoubledFlagPlace{203, 422};

constexpr SheetPoint kBannerCell{1, 143};
// The highlighted banner lies 19 pixels below the plain one: the height of 18 and one pixel
// between them.
constexpr SheetPoint kHighlightedBannerCell{1, 162};
constexpr int32_t kBannerWidth = 77;
constexpr int32_t kBannerHeight = 18;
// Offset from the banner's top left corner; 38 is half the width of 77, rounded down.
constexpr SheetPoint kBannerTextCentre{38, 4};
constexpr int32_t kBannerFont = 1;

constexpr SheetPoint kSidePanelPictureCell{495, 1};
constexpr int32_t kSidePanelPictureWidth = 163;
constexpr int32_t kSidePanelPictureHeight = 118;

// Any side but the Axis gets the Allied sheet, so callers rule out unknown sides through
// selectSideSheet or a test of their own.
int32_t sideSheetPicture(int16_t side) { return side == kSideAxis ? kAxisSymbolSheet : kAlliedSymbolSheet; }

// A flag cell blended, doubled or plain, colour-keyed in each case.
bool drawFlagCell(GraphicsSystem& graphics, int32_t sheet, SheetPoint cell, int32_t surface, int32_t x, int32_t y,
                  bool zoom2x, int16_t blend) {
  // Blending is tested first and works at single size, so zoom2x has an effect here just at blend
  // 0. drawNationFlag deals with a doubled blend before it gets this far.
  if (blend != 0) return blendCell(graphics, sheet, cell, kFlagWidth, kFlagHeight, surface, x, y, true, blend);
  if (zoom2x) return graphics.qvgsZoomTransBlit(sheet, cell.x, cell.y, kFlagWidth, kFlagHeight, surface, x, y);
  return copyCell(graphics, sheet, cell, kFlagWidth, kFlagHeight, surface, x, y, true);
}

}  // namespace

bool drawNationFlag(int16_t country, int32_t surface, int32_t x, int32_t y, bool zoom2x, int16_t blend) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || selectNationSheet(country) == 0) return false;
  const int32_t sheet = counterSheetPicture(country);
  // Everything but a doubled and blended flag can be drawn straight from the sheet.
  if (!zoom2x || blend == 0) return drawFlagCell(*graphics, sheet, kNationFlagCell, surface, x, y, zoom2x, blend);
  const int32_t width = 2 * kFlagWidth;
  const int32_t height = 2 * kFlagHeight;
  // The doubling skips transparent pixels, so without this fill the flag drawn here before would
  // show through the gaps. The key colour left around the new flag is then skipped by the blend.
  graphics->qvgsFillRect(kCounterWorkPicture, displayColour(*graphics, 255, 0, 255), kDoubledFlagPlace.x,
                         kDoubledFlagPlace.y, width, height, 0);
  graphics->qvgsZoomTransBlit(sheet, kNationFlagCell.x, kNationFlagCell.y, kFlagWidth, kFlagHeight,
                              kCounterWorkPicture, kDoubledFlagPlace.x, kDoubledFlagPlace.y);
  // The result reports this last blend alone, not the doubling before it.
  return blendCell(*graphics, kCounterWorkPicture, kDoubledFlagPlace, width, height, surface, x, y, true, blend);
}

bool drawSideFlag(int16_t side, int32_t surface, int32_t x, int32_t y, bool zoom2x, int16_t blend) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || selectSideSheet(side) == 0) return false;
  return drawFlagCell(*graphics, sideSheetPicture(side), kSideFlagCell, surface, x, y, zoom2x, blend);
}

void drawSideFlagPlain(int16_t side, int32_t surface, int32_t x, int32_t y) {
  drawSideFlag(side, surface, x, y, false, 0);
}

bool drawSideBanner(int16_t side, bool highlighted, int32_t surface, int32_t x, int32_t y, const char* text,
                    bool small) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  // An unknown side must be refused here, because the swap below would turn it into the Axis and
  // pass the sheet check.
  if (graphics == nullptr || (side != kSideAxis && side != kSideAllied)) return false;
  // Each side's banner is drawn on the other side's sheet.
  const int16_t sheetSide = side == kSideAxis ? kSideAllied : kSideAxis;
  if (selectSideSheet(sheetSide) == 0) return false;
  const SheetPoint full = highlighted ? kHighlightedBannerCell : kBannerCell;
  // The small form is the full banner less its outer ring of pixels.
  const int32_t inset = small ? 1 : 0;
  // For a small plain banner the cell moves from (1, 143) to (2, 144) and shrinks to 75 x 16. The
  // target moves by the same pixel, so both forms line up and the text centre needs no change.
  const SheetPoint cell{full.x + inset, full.y + inset};
  const bool drawn = copyCell(*graphics, sideSheetPicture(sheetSide), cell, kBannerWidth - 2 * inset,
                              kBannerHeight - 2 * inset, surface, x + inset, y + inset, true);
  // The text is written even if the copy failed; the result speaks for the banner picture alone.
  if (text != nullptr) {
    drawBlackFacedText(*graphics, surface, text, x + kBannerTextCentre.x, y + kBannerTextCentre.y, kBannerFont,
                       displayColour(*graphics, 255, 255, 255), false, kBitmapAlignCentre);
  }
  return drawn;
}

bool drawSidePanelPicture(int16_t side, int32_t surface, int32_t x, int32_t y) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  // An unknown side that has no record stops here, as selectSideSheet then answers 0.
  if (graphics == nullptr || selectSideSheet(side) == 0) return false;
  return copyCell(*graphics, sideSheetPicture(side), kSidePanelPictureCell, kSidePanelPictureWidth,
                  kSidePanelPictureHeight, surface, x, y, true);
}

}  // namespace vostrel
