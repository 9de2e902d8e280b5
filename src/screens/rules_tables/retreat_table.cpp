/*
 * Draws the retreat results of one combat table, or only a title saying that it has none. The old
 * drawing is wiped first, then the record is looked up and tested, and the shading, headings and
 * cells follow only if some column holds a retreat value. The column layout comes from the helpers
 * shared with the combat results table.
 */
#include "screens/rules_tables/retreat_table.h"

#include <algorithm>
#include <string>

#include "gfx/system/ready_graphics.h"
#include "rules/battles/resolution/combat_table_cells.h"
#include "screens/rules_tables/table_columns.h"
#include "screens/rules_tables/table_drawing.h"

namespace vostrel {

namespace {

constexpr int32_t kRetreatTitleHeight = 28;
constexpr int32_t kRetreatTitleWidth = 500;
constexpr int32_t kRetreatBodyHeight = 143;
constexpr int32_t kRetreatRowHeight = 20;
constexpr int32_t kRetreatFirstRowOffset = 8;
// A column that never retreats, and one whose retreat follows a rule of
// its own rather than the die.
constexpr uint8_t kNoRetreat = 0;
constexpr uint8_t kSpecialRetreat = 7;

// A null record counts as having no values, so a true answer also guarantees that the record can
// be dereferenced.
bool hasRetreatValues(const CrtRecord* record) {
  return record != nullptr && std::any_of(record->retreatLikelihood.begin(), record->retreatLikelihood.end(),
                                          [](uint8_t value) { return value != kNoRetreat; });
}

// The cell of a column for die result `roll` (1 to 6): the column's value is
// the lowest result that retreats.
std::string retreatCell(const CrtRecord& record, int16_t column, int32_t roll) {
  const auto index = static_cast<size_t>(column);
  const uint8_t value = record.retreatLikelihood[index];
  if (record.columnOdds[index] == 0 || value == kNoRetreat) return "***";
  // Tested before the comparison below, since no die result reaches 7 and the column would
  // otherwise read "-" throughout.
  if (value == kSpecialRetreat) return "*";
  // With a value of 4, results 1 to 3 give "-" and 4 to 6 give "R".
  return roll < value ? "-" : "R";
}

}  // namespace

void drawRetreatTable(int16_t table, int32_t x, int32_t y) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const int32_t left = x - kTableLeftMargin;
  // Both areas are restored before the record is looked at, so a table without retreats also
  // clears the one drawn before it.
  restoreTableBackground(*graphics, left, y - kRetreatTitleHeight, kRetreatTitleWidth, kRetreatTitleHeight);
  restoreTableBackground(*graphics, left, y, kTableWidth, kRetreatBodyHeight);
  const CrtRecord* record = combatTable(table);
  const bool retreats = hasRetreatValues(record);
  drawTableText(*graphics, retreats ? "Retreat Table" : "No Retreat Table", x + 164, y - kRetreatTitleHeight,
                tableTitleStyle());
  if (!retreats) return;

  shadeTableColumns(*graphics, x, y, kRetreatBodyHeight);
  drawTableHeadings(*graphics, table, x, y + 6, y + 2);
  const TableTextStyle heading = tableHeadingStyle();
  const TableTextStyle cell = tableCellStyle();
  for (int32_t roll = 1; roll <= 6; ++roll) {
    // The roll counts from 1, which leaves the first 28 pixels to the headings: roll 1 stands at y
    // + 28 and roll 6 at y + 128.
    const int32_t rowY = y + kRetreatFirstRowOffset + kRetreatRowHeight * roll;
    drawTableText(*graphics, std::to_string(roll), tableRollColumnCentre(x), rowY, heading);
    for (int16_t column = 0; column < kCrtOddsLevels; ++column) {
      drawTableText(*graphics, retreatCell(*record, column, roll), tableColumnCentre(x, column), rowY, cell);
    }
  }
}

}  // namespace vostrel
