/*
 * Provides the drawing steps shared by the counter code: clipped copies and blends of sheet cells,
 * a check that a cell fits its sheet, display colours and black-faced text. Copies and blends
 * first run through one clipping helper, which asks for the sizes of both pictures and trims the
 * rectangle, so a blit is issued only for an area inside both. Coordinates passed in may therefore
 * lie partly outside either picture.
 */
#include "game/counters/sheet_drawing.h"

#include "gfx/colour_packing.h"
#include "gfx/pictures/picture_surface.h"
#include "gfx/rect_clipping.h"
#include "gfx/system/graphics_system.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"

namespace vostrel {

namespace {

struct ClippedCopy {
  int32_t sx = 0;
  int32_t sy = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t dx = 0;
  int32_t dy = 0;
};

// Cuts the copy to the source picture, then to the destination picture; false
// when nothing is left.
// Only the sizes are kept: loading one picture may evict the other.
bool clipToBothPictures(GraphicsSystem& graphics, int32_t sheet, int32_t surface, ClippedCopy& copy) {
  int32_t fromWidth = 0;
  int32_t fromHeight = 0;
  int32_t toWidth = 0;
  int32_t toHeight = 0;
  // If either size cannot be had, there is nothing to clip against and the copy is given up.
  if (!graphics.qvgsGetPictureDims(sheet, fromWidth, fromHeight) ||
      !graphics.qvgsGetPictureDims(surface, toWidth, toHeight)) {
    return false;
  }
  qvgsClipBlitToRect(0, 0, fromWidth, fromHeight, copy.sx, copy.sy, copy.width, copy.height, copy.dx, copy.dy);
  // The same clip with source and destination swapped, so that a cut at the surface's edge also
  // moves the source start. A 26-pixel cell drawn at x = -5 becomes 21 pixels wide, read from 5
  // pixels further into the cell.
  qvgsClipBlitToRect(0, 0, toWidth, toHeight, copy.dx, copy.dy, copy.width, copy.height, copy.sx, copy.sy);
  return copy.width > 0 && copy.height > 0;
}

}  // namespace

bool copyCell(GraphicsSystem& graphics, int32_t sheet, SheetPoint cell, int32_t width, int32_t height,
              int32_t surface, int32_t x, int32_t y, bool keyed) {
  ClippedCopy copy{cell.x, cell.y, width, height, x, y};
  if (!clipToBothPictures(graphics, sheet, surface, copy)) return false;
  return keyed ? graphics.qvgsTrans(sheet, copy.sx, copy.sy, copy.width, copy.height, surface, copy.dx, copy.dy)
               : graphics.qvgsBlit(sheet, copy.sx, copy.sy, copy.width, copy.height, surface, copy.dx, copy.dy);
}

bool blendCell(GraphicsSystem& graphics, int32_t sheet, SheetPoint cell, int32_t width, int32_t height,
               int32_t surface, int32_t x, int32_t y, bool keyed, int32_t level) {
  ClippedCopy copy{cell.x, cell.y, width, height, x, y};
  if (!clipToBothPictures(graphics, sheet, surface, copy)) return false;
  return graphics.qvgsBlendBlit(sheet, copy.sx, copy.sy, copy.width, copy.height, surface, copy.dx, copy.dy,
                                keyed ? 1 : 0, level);
}

bool sheetHoldsCell(GraphicsSystem& graphics, int32_t sheet, SheetPoint cell, int32_t width, int32_t height) {
  int32_t sheetWidth = 0;
  int32_t sheetHeight = 0;
  // The last fitting position counts: on a sheet 100 wide a 26-wide cell may start at x = 74. A
  // sheet smaller than the cell gives a negative limit, which no accepted coordinate meets.
  return graphics.qvgsGetPictureDims(sheet, sheetWidth, sheetHeight) && cell.x >= 0 && cell.y >= 0 &&
         cell.x <= sheetWidth - width && cell.y <= sheetHeight - height;
}

uint16_t displayColour(const GraphicsSystem& graphics, uint8_t red, uint8_t green, uint8_t blue) {
  // The packing depends on the display's pixel layout, so a colour is worked out when needed and
  // not held as a constant.
  return packColour(graphics.qvgsIsRgb555(), red, green, blue);
}

void clearWorkToColourKey(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t width, int32_t height) {
  // Full red and blue without green is the key colour, packed for the running display.
  graphics.qvgsFillRect(kScreenWorkPicture, displayColour(graphics, 255, 0, 255), x, y, width, height, 0);
}

void drawBlackFacedText(GraphicsSystem& graphics, int32_t surface, const std::string& text, int32_t x, int32_t y,
                        int32_t font, uint16_t edge, bool shadow, int32_t alignment) {
  // Only the edge colour is the caller's choice, and it is passed on unconverted, so it must
  // already be a display pixel.
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, surface, text.c_str(), x, y, displayColour(graphics, 0, 0, 0), edge,
                              font, shadow, alignment, kNoBackground);
}

}  // namespace vostrel
