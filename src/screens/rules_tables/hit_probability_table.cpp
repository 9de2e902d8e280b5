/*
 * Draws a fixed chart of six rows, one per die face, pairing the one-die chance with the chance
 * for two dice. The percentages are constants, so nothing depends on the loaded game.
 */
#include "screens/rules_tables/hit_probability_table.h"

#include <array>
#include <string>

#include "game/counters/counter_sheets.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "screens/rules_tables/rules_table_cells.h"
#include "screens/rules_tables/table_drawing.h"

namespace vostrel {

namespace {

// The chances in whole percent that one die, and that both of two dice,
// show n or more, for n = 1 to 6.
constexpr std::array<int32_t, 6> kOneDieChances = {100, 83, 67, 50, 33, 17};
// Both dice must succeed, so the one-die chance is squared: for n = 5 it is 2/6 x 2/6 = 4/36,
// rounded to 11.
constexpr std::array<int32_t, 6> kTwoDiceChances = {100, 69, 44, 25, 11, 3};
constexpr int32_t kHitRowsTop = 30;
constexpr int32_t kHitRowHeight = 19;

}  // namespace

void drawHitProbabilityTable(int32_t x, int32_t y) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  drawTableText(*graphics, "Hit Probability", x + 105, y, tableTitleStyle());
  TableTextStyle chance = tableCellStyle();
  // With right-edge alignment the x given below is where the text ends, so "100%" and "17%" line
  // up at their percent signs.
  chance.alignment = kBitmapAlignRightEdge;
  for (int32_t face = 1; face <= 6; ++face) {
    const auto index = static_cast<size_t>(face - 1);
    const int32_t rowY = y + kHitRowsTop + kHitRowHeight * (face - 1);
    copyTablePicture(*graphics, kBattlePartsPicture, dieFaceCell(face), x + 11, rowY);
    drawTableText(*graphics, std::to_string(kOneDieChances[index]) + "%", x + 85, rowY, chance);
    copyTablePicture(*graphics, kBattlePartsPicture, dieFaceCell(face), x + 130, rowY);
    copyTablePicture(*graphics, kBattlePartsPicture, dieFaceCell(face), x + 147, rowY);
    drawTableText(*graphics, std::to_string(kTwoDiceChances[index]) + "%", x + 221, rowY, chance);
  }
}

}  // namespace vostrel
