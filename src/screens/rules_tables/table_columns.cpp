/*
 * Provides the column layout work shared by the tables with odds columns: wiping the area, shading
 * alternate columns and writing the headings. Callers restore the background first, because the
 * shading is blended into what is already there and would darken or build up if laid twice.
 */
#include "screens/rules_tables/table_columns.h"

#include <string>

#include "game/counters/counter_sheets.h"
#include "rules/battles/resolution/combat_table_texts.h"
#include "screens/rules_tables/rules_table_cells.h"
#include "screens/rules_tables/table_drawing.h"

namespace vostrel {

namespace {

// A quarter of the band over three quarters of what lies under it; the
// band's keyed half leaves the column beside it alone.
constexpr int32_t kTableBandBlendLevel = 12;
constexpr uint8_t kTableBandKeyed = 1;

}  // namespace

void restoreTableBackground(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t width, int32_t height) {
  graphics.qvgsBlit(kScreenBackgroundPicture, x, y, width, height, kScreenWorkPicture, x, y);
}

void shadeTableColumns(GraphicsSystem& graphics, int32_t x, int32_t top, int32_t height) {
  // Here column 0 is the label column, so the shaded halves fall on the labels and then on odds
  // columns 1, 3 and so on. Seven bands of 88 pixels make up kTableWidth, 616.
  for (int16_t column = 0; column < kCrtOddsLevels; column += 2) {
    graphics.qvgsBlendBlit(kBattlePartsPicture, kTableBandCell.x, kTableBandCell.y, kTableBandCell.width, height,
                           kScreenWorkPicture, x - kTableLeftMargin + 44 * column, top, kTableBandKeyed,
                           kTableBandBlendLevel);
  }
}

void drawTableHeadings(GraphicsSystem& graphics, int16_t table, int32_t x, int32_t rollY, int32_t oddsY) {
  const TableTextStyle heading = tableHeadingStyle();
  drawTableText(graphics, "Roll", tableRollColumnCentre(x), rollY, heading);
  for (int16_t column = 0; column < kCrtOddsLevels; ++column) {
    // Tables count from 1 for callers but from 0 in this lookup.
    const std::string name(getCrtResultText(static_cast<int16_t>(table - 1), column));
    drawTableText(graphics, name, tableColumnCentre(x, column), oddsY, heading);
  }
}

}  // namespace vostrel
