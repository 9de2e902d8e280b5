#pragma once

#include <cstdint>
#include <string>

#include "gfx/system/graphics_system.h"
#include "screens/rules_tables/rules_table_cells.h"

namespace vostrel {

// How one text of the rules tables is drawn with the bitmap fonts: face and
// edge colours as display pixels.
struct TableTextStyle {
  int16_t font = 1;
  uint16_t colour = 0;
  uint16_t edge = 0;
  bool shadow = true;
  int32_t alignment = 0;
};

// The tables' titles: large black letters edged in yellow, centred.
TableTextStyle tableTitleStyle();
// Column and row headings: yellow, centred, with a shadow.
TableTextStyle tableHeadingStyle();
// Results and legends: light grey with a shadow, centred.
TableTextStyle tableCellStyle();

void drawTableText(GraphicsSystem& graphics, const std::string& text, int32_t x, int32_t y,
                   const TableTextStyle& style);

// A cell of `picture` copied to (x, y) of the foreground without its
// colour-key pixels.
void copyTablePicture(GraphicsSystem& graphics, int32_t picture, const TablePictureCell& cell, int32_t x, int32_t y);

}  // namespace vostrel
