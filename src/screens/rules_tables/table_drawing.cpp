/*
 * Holds the text styles of the rules tables and the two calls through which text and small
 * pictures reach the work picture. The styles are built from the current interface colours on each
 * call, and a caller may change its copy, for instance the alignment, without affecting others.
 */
#include "screens/rules_tables/table_drawing.h"

#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

TableTextStyle tableTitleStyle() {
  const UiColourTable& colours = uiColours();
  return {0, colours.colourBlack.packed, colours.colourYellow.packed, false, kBitmapAlignCentre};
}

TableTextStyle tableHeadingStyle() {
  const UiColourTable& colours = uiColours();
  return {1, colours.colourYellow.packed, colours.colourBlack.packed, true, kBitmapAlignCentre};
}

TableTextStyle tableCellStyle() {
  const UiColourTable& colours = uiColours();
  return {1, colours.colourLightGrey.packed, colours.colourBlack.packed, true, kBitmapAlignCentre};
}

// The style's alignment decides whether x is the left end, the centre or the right edge of the
// text.
void drawTableText(GraphicsSystem& graphics, const std::string& text, int32_t x, int32_t y,
                   const TableTextStyle& style) {
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, text.c_str(), x, y, style.colour, style.edge,
                              style.font, style.shadow, style.alignment, kNoBackground);
}

void copyTablePicture(GraphicsSystem& graphics, int32_t picture, const TablePictureCell& cell, int32_t x, int32_t y) {
  graphics.qvgsTrans(picture, cell.x, cell.y, cell.width, cell.height, kScreenWorkPicture, x, y);
}

}  // namespace vostrel
