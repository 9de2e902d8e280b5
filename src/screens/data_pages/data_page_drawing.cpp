/*
 * Draws text and picture cells of the data pages at layout positions, adding the origin kept in
 * the shared page state. The origin has to be set before the first draw, which openDataPagesScreen
 * does. Positions move but sizes do not: with an origin of 100, x 20 becomes 120 and a width of 60
 * stays 60.
 */
#include "screens/data_pages/data_page_drawing.h"

#include "game/counters/sheet_drawing.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "screens/data_pages/data_pages_state.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

int32_t dataScreenX(int32_t x) { return x + dataPagesState().originX; }
int32_t dataScreenY(int32_t y) { return y + dataPagesState().originY; }

void drawDataText(GraphicsSystem& graphics, const std::string& text, int32_t x, int32_t y,
                  const DataTextStyle& style) {
  // Empty text never reaches the graphics call, so callers can pass a blank value without testing
  // it.
  if (text.empty()) return;
  graphics.qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, text.c_str(), dataScreenX(x),
                                  dataScreenY(y), style.colour, uiColours().colourBlack.packed, style.font,
                                  style.shadow, style.alignment, kNoBackground);
}

void clearDataArea(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t width, int32_t height) {
  clearWorkToColourKey(graphics, dataScreenX(x), dataScreenY(y), width, height);
}

void copyDataCell(GraphicsSystem& graphics, int32_t picture, int32_t cellX, int32_t cellY, int32_t width,
                  int32_t height, int32_t x, int32_t y) {
  copyCell(graphics, picture, {cellX, cellY}, width, height, kScreenWorkPicture, dataScreenX(x), dataScreenY(y),
           true);
}

uint16_t dataColour(GraphicsSystem& graphics, uint8_t red, uint8_t green, uint8_t blue) {
  return displayColour(graphics, red, green, blue);
}

}  // namespace vostrel
