#include "screens/rules_tables/crt_table.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/game_database.h"
#include "game/counters/counter_sheets.h"
#include "game/hexes/ground/hex_ground.h"
#include "game/hexes/marker_sheet.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/battles/resolution/combat_table_cells.h"
#include "rules/battles/resolution/combat_table_texts.h"
#include "screens/rules_tables/rules_table_cells.h"
#include "screens/rules_tables/table_columns.h"
#include "screens/rules_tables/table_drawing.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kCrtBodyTop = 142;
constexpr int32_t kCrtBodyHeight = 220;
constexpr int32_t kCrtHeadingOffset = 148;
constexpr int32_t kCrtRowsOffset = 150;
constexpr int32_t kCrtRowHeight = 20;
constexpr int16_t kCrtModifierLabelFont = 3;
// The die results 1 to 6 come from the die alone; 0 and 7 to 9 only with a
// modifier, which the labels at the left name.
constexpr int16_t kFirstPlainRoll = 1;
constexpr int16_t kLastPlainRoll = 6;
// The two dice over the double-dice steps show a pair of sixes.
constexpr int32_t kDoubleDiceFace = 6;

struct CrtModifierLabel {
  const char* text;
  int32_t offset;
};
constexpr std::array<CrtModifierLabel, 4> kCrtModifierLabels = {{{"-1", 170}, {"+1", 310}, {"+2", 330}, {"+3", 350}}};

int32_t crtRowY(int32_t y, int16_t row) { return y + kCrtRowsOffset + kCrtRowHeight * (row + 1); }

std::string crtRollLabel(int16_t row) {
  const std::string number = std::to_string(row);
  return row >= kFirstPlainRoll && row <= kLastPlainRoll ? number : "'" + number + "'";
}

void drawCrtFrame(GraphicsSystem& graphics, int16_t table, int32_t x, int32_t y) {
  restoreTableBackground(graphics, x - kTableLeftMargin, y + kCrtBodyTop, kTableWidth, kCrtBodyHeight);
  shadeTableColumns(graphics, x, y + kCrtBodyTop, kCrtBodyHeight);
  const UiColourTable& colours = uiColours();
  const TableTextStyle modifier{kCrtModifierLabelFont, colours.colourBlack.packed, colours.colourWhite.packed, true,
                                kBitmapAlignLeft};
  for (const CrtModifierLabel& label : kCrtModifierLabels) {
    copyTablePicture(graphics, kBattlePartsPicture, kModifierLabelCell, x - 90, y + label.offset);
    drawTableText(graphics, label.text, x - 52, y + label.offset, modifier);
  }
  TableTextStyle legend = tableCellStyle();
  legend.alignment = kBitmapAlignLeft;
  copyTablePicture(graphics, kBattlePartsPicture, kOverrunDotCell, x - 20, y + 127);
  drawTableText(graphics, "means that result is an overrun", x - 10, y + 124, legend);
  drawTableHeadings(graphics, table, x, y + kCrtHeadingOffset, y + kCrtHeadingOffset);
  const TableTextStyle heading = tableHeadingStyle();
  for (int16_t row = 0; row < kCrtRows; ++row) {
    drawTableText(graphics, crtRollLabel(row), tableRollColumnCentre(x), crtRowY(y, row), heading);
  }
}

// The residue chances that the table sets, each under its label with its
// chance picture 44 pixels right of the label's centre; two share the
// width, one stands in the middle.
void drawResidueChances(GraphicsSystem& graphics, const CrtRecord& record, int32_t x, int32_t y) {
  struct Residue {
    const char* label;
    uint8_t chance;
  };
  std::array<Residue, 2> residues{{{"Standard", record.residueStandard}, {"Overrun", record.residueOnOverrun}}};
  const auto last = std::remove_if(residues.begin(), residues.end(), [](const Residue& r) { return r.chance == 0; });
  const auto count = static_cast<size_t>(last - residues.begin());
  if (count == 0) return;
  drawTableText(graphics, "Residue Chance", x + 164, y - 80, tableTitleStyle());
  const std::array<int32_t, 2> pairCentres = {x + 94, x + 204};
  for (size_t shown = 0; shown < count; ++shown) {
    const int32_t centre = count == 1 ? x + 164 : pairCentres[shown];
    drawTableText(graphics, residues[shown].label, centre, y - 55, tableHeadingStyle());
    copyTablePicture(graphics, kPanelPartsPicture, residueChanceCell(residues[shown].chance), centre + 44, y - 60);
  }
}

void drawShiftBonus(GraphicsSystem& graphics, const CrtRecord& record, int32_t x, int32_t y) {
  drawTableText(graphics, "Shift Bonus", x + 164, y - 20, tableTitleStyle());
  // The 38 x 32 hex stands in the middle of its 42 x 36 icon.
  const CellOrigin hex = pictureCellOrigin(kShiftBonusHexCell, kMarkerSheetColumns);
  graphics.qvgsCopyHexTransparent(kMarkerSheetPicture, hex.x, hex.y, kScreenWorkPicture, x + 148, y - 2);
  const UiColourTable& colours = uiColours();
  const TableTextStyle shift{0, colours.colourBlack.packed, colours.colourGreen.packed, false, kBitmapAlignCentre};
  const std::string text = record.tacticalShift != 0 ? "-" + std::to_string(record.tacticalShift) : "-";
  drawTableText(graphics, text, x + 167, y + 7, shift);
}

// The count of double-dice steps stands under their tiles (y + 67 to y + 92),
// where it reads whole, not over their light faces and the gaps between them.
constexpr int32_t kStepCountY = 96;

// One step tile per double-dice step, counted back from the last: the last
// step shows the first tile, the one before it the second, and so on, every
// step before the fifth from the end showing the fifth.
void drawDoubleDiceSteps(GraphicsSystem& graphics, const CrtRecord& record, int32_t x, int32_t y) {
  const int32_t steps = record.twoDiceSteps;
  if (steps == 0) return;
  drawTableText(graphics, "Double Dice Odds", x + 164, y + 38, tableTitleStyle());
  copyTablePicture(graphics, kBattlePartsPicture, dieFaceCell(kDoubleDiceFace), x + 25, y + 59);
  copyTablePicture(graphics, kBattlePartsPicture, dieFaceCell(kDoubleDiceFace), x + 48, y + 70);
  for (int32_t step = 0; step < steps; ++step) {
    const int32_t fromLast = std::min(steps - 1 - step, kDoubleDiceStepTiles - 1);
    copyTablePicture(graphics, kBattlePartsPicture, doubleDiceStepCell(fromLast), x + 95 + 17 * step, y + 67);
  }
  TableTextStyle count = tableCellStyle();
  count.alignment = kBitmapAlignLeft;
  drawTableText(graphics, std::to_string(steps) + (steps == 1 ? " Step" : " Steps"), x + 100, y + kStepCountY, count);
}

void drawCrtResults(GraphicsSystem& graphics, int16_t table, const CrtRecord& record, int32_t x, int32_t y) {
  const TableTextStyle cell = tableCellStyle();
  for (int16_t column = 0; column < kCrtOddsLevels; ++column) {
    const bool used = record.columnOdds[static_cast<size_t>(column)] != 0;
    const int32_t threshold = crtOverrunThreshold(&record, column);
    const int32_t centre = tableColumnCentre(x, column);
    for (int16_t row = 0; row < kCrtRows; ++row) {
      const int32_t rowY = crtRowY(y, row);
      if (formatCrtCell(static_cast<int16_t>(table - 1), column, row, 0, 0) != 0) {
        drawTableText(graphics, sharedTextBuffer(), centre, rowY, cell);
      }
      if (used && threshold != 0 && row > threshold - 2) {
        copyTablePicture(graphics, kBattlePartsPicture, kOverrunDotCell, centre + 15, rowY + 4);
      }
    }
  }
}

}  // namespace

void drawCrtTable(int16_t table, int32_t x, int32_t y) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  drawCrtFrame(*graphics, table, x, y);
  const CrtRecord* record = combatTable(table);
  if (record == nullptr) return;
  const TableTextStyle cell = tableCellStyle();
  drawTableText(*graphics, "Name", x + 164, y - 170, tableTitleStyle());
  drawTableText(*graphics, record->name, x + 164, y - 150, cell);
  drawResidueChances(*graphics, *record, x, y);
  drawShiftBonus(*graphics, *record, x, y);
  drawDoubleDiceSteps(*graphics, *record, x, y);
  drawCrtResults(*graphics, table, *record, x, y);
}

}  // namespace vostrel
