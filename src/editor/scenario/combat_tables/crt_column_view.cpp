/*
 * Moves one column of a combat results table between the database, the view that the fields edit
 * and the edit copy, and draws it between its two neighbours. Loading fills the view from the
 * current table; the live sync writes changed results and the threshold back to that table and
 * repaints the middle column. Storing goes to the edit copy instead, and it alone carries the
 * retreat value out of the view. The texts are formatted from the database table, so an edit shows
 * once it has been written there.
 */
#include "editor/scenario/combat_tables/crt_column_view.h"

#include <algorithm>

#include "data/game_database.h"
#include "editor/scenario/combat_tables/combat_tables_state.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/battles/resolution/combat_table_texts.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_pictures.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kCrtLastColumn = kCrtOddsLevels - 1;
constexpr int32_t kCrtColumnTop = 105;
constexpr int32_t kCrtColumnBoxWidth = 100;
constexpr int32_t kCrtColumnBoxHeight = 320;
constexpr int32_t kCrtHeadingY = 110;
constexpr int32_t kCrtFirstCellY = 136;
constexpr int32_t kCrtCellPitch = 30;
constexpr int32_t kCrtColumnFont = 0;
// Centres of the column before, the selected one and the one after.
constexpr int32_t kCrtBeforeCentre = 69;
constexpr int32_t kCrtSelectedCentre = 409;
constexpr int32_t kCrtAfterCentre = 749;

// The box is cleared first because the texts are drawn without a background and would otherwise
// lie over the old ones. Row 2, for example, stands at 136 + 2 * 30 = 196.
void drawCrtColumnTexts(GraphicsSystem& graphics, const CrtColumnTexts& texts, int32_t centre) {
  const bool rgb555 = graphics.qvgsIsRgb555();
  const uint16_t black = packColour(rgb555, 0, 0, 0);
  clearScreenRect(centre - kCrtColumnBoxWidth / 2, kCrtColumnTop, kCrtColumnBoxWidth, kCrtColumnBoxHeight, true);
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, texts.heading.c_str(), centre, kCrtHeadingY,
                              packColour(rgb555, 192, 192, 192), black, kCrtColumnFont, true, kBitmapAlignCentre,
                              kNoBackground);
  for (size_t row = 0; row < texts.rows.size(); ++row) {
    const uint16_t colour = texts.overrun.at(row) ? packColour(rgb555, 0, 128, 0) : packColour(rgb555, 192, 192, 0);
    graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, texts.rows.at(row).c_str(), centre,
                                kCrtFirstCellY + kCrtCellPitch * static_cast<int32_t>(row), colour, black,
                                kCrtColumnFont, true, kBitmapAlignCentre, kNoBackground);
  }
}

// Writes the view's results and threshold into the table; whether any differed.
bool writeCrtColumnViewIntoTable(CrtRecord& table, const CrtColumnView& view, size_t column) {
  bool changed = false;
  // The comparison has to come before the store, and earlier differences are kept, so one changed
  // byte is enough to report a change.
  const auto write = [&changed](uint8_t& stored, uint8_t wanted) {
    changed = changed || stored != wanted;
    stored = wanted;
  };
  for (size_t row = 0; row < kCrtRows; ++row) {
    write(table.attackerResults.at(column).at(row), view.attacker.at(row));
    write(table.defenderResults.at(column).at(row), view.defender.at(row));
  }
  // The retreat value is not compared or written here, so a change to it alone neither reaches the
  // table nor causes a redraw.
  write(table.overrunThreshold.at(column), view.overrun);
  return changed;
}

}  // namespace

CrtColumnTexts crtColumnTexts(int16_t table, int16_t column, const char* missingHeading) {
  CrtColumnTexts texts;
  const CrtRecord* record = recordAt(gameDatabase().crts, table);
  const bool inTable = record != nullptr && column >= 0 && column <= kCrtLastColumn;
  texts.heading = inTable ? std::string(getCrtResultText(table, column)) : missingHeading;
  const uint8_t threshold = inTable ? record->overrunThreshold.at(static_cast<size_t>(column)) : 0;
  for (int16_t row = 0; row < kCrtRows; ++row) {
    std::string& cell = texts.rows.at(static_cast<size_t>(row));
    cell = "  .  ";
    // The cell text arrives in a shared buffer, so it is copied out before the next row is
    // formatted.
    if (inTable && formatCrtCell(table, column, row, 0, 0) != 0) cell = sharedTextBuffer();
    // The threshold counts rows from 1, and 0 means no overrun. A threshold of 3 marks row 2 and
    // the rows after it.
    texts.overrun.at(static_cast<size_t>(row)) = threshold != 0 && row >= threshold - 1;
  }
  return texts;
}

void loadCrtColumnView(int16_t column) {
  CombatTablesState& state = combatTablesState();
  state.column = column;
  // Without a current table the view keeps its old values; the drawing call below then clears the
  // three columns.
  if (const CrtRecord* table = recordAt(gameDatabase().crts, state.current)) {
    const auto at = static_cast<size_t>(column);
    CrtColumnView& view = state.columnView;
    view.attacker = table->attackerResults.at(at);
    view.defender = table->defenderResults.at(at);
    view.overrun = table->overrunThreshold.at(at);
    view.retreat = table->retreatLikelihood.at(at);
  }
  drawCrtNeighbourColumns(false);
}

void storeCrtColumnView() {
  CombatTablesState& state = combatTablesState();
  // The selected column must lie within the table, since at() throws for an index outside it.
  const auto at = static_cast<size_t>(state.column);
  CrtRecord& copy = state.editCopy;
  const CrtColumnView& view = state.columnView;
  copy.attackerResults.at(at) = view.attacker;
  copy.defenderResults.at(at) = view.defender;
  copy.overrunThreshold.at(at) = view.overrun;
  copy.retreatLikelihood.at(at) = view.retreat;
}

void syncCrtColumnView(bool live) {
  const CombatTablesState& state = combatTablesState();
  CrtRecord* table = recordAt(gameDatabase().crts, state.current);
  if (table == nullptr) return;
  // A live call with nothing changed ends here, so polling does not repaint the column each time.
  if (live && !writeCrtColumnViewIntoTable(*table, state.columnView, static_cast<size_t>(state.column))) return;
  // The whole table stands where the column would be drawn.
  if (state.editMode == 0) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // Only a live call takes the lock itself; otherwise the caller already holds it.
  const DisplayLockUnlessHeld lock(graphics, !live);
  drawCrtColumnTexts(*graphics, crtColumnTexts(state.current, state.column, ""), kCrtSelectedCentre);
  // A live call marks just this box as dirty. In the other case drawCrtNeighbourColumns shows the
  // whole screen again afterwards.
  if (live) {
    graphics->qvgsAddDirtyRect(kCrtSelectedCentre - kCrtColumnBoxWidth / 2, kCrtColumnTop, kCrtColumnBoxWidth,
                               kCrtColumnBoxHeight);
  }
}

void drawCrtNeighbourColumns(bool force) {
  CombatTablesState& state = combatTablesState();
  if (state.editMode == 0) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  if (!isValidCrtIndex(state.current)) {
    // Without a table no column is shown: the last table's go.
    const DisplayLock lock(graphics);
    for (const int32_t centre : {kCrtBeforeCentre, kCrtSelectedCentre, kCrtAfterCentre}) {
      clearScreenRect(centre - kCrtColumnBoxWidth / 2, kCrtColumnTop, kCrtColumnBoxWidth, kCrtColumnBoxHeight, true);
    }
    graphics->qvgsInvalidateScreen(0);
    return;
  }
  // The mark remembers a column but not its table, so after a change of table with the same column
  // `force` is needed to repaint.
  if (!force && state.drawnNeighbourColumn == state.column) return;
  state.drawnNeighbourColumn = state.column;
  const DisplayLock lock(graphics);
  // At column 0 this asks for column -1, which lies outside the table and gives the heading
  // "under" with blank cells; "over " does the same past the last column.
  drawCrtColumnTexts(*graphics, crtColumnTexts(state.current, static_cast<int16_t>(state.column - 1), "under"),
                     kCrtBeforeCentre);
  drawCrtColumnTexts(*graphics, crtColumnTexts(state.current, static_cast<int16_t>(state.column + 1), "over "),
                     kCrtAfterCentre);
  syncCrtColumnView(false);
  graphics->qvgsInvalidateScreen(0);
}

void stepCrtColumn(bool backwards) {
  const int16_t column = combatTablesState().column;
  // Stepping back from column 0 stays at 0, and the last column holds in the same way.
  loadCrtColumnView(static_cast<int16_t>(std::clamp(column + (backwards ? -1 : 1), 0, int{kCrtLastColumn})));
  setPageFieldsErase(1, 0);
}

}  // namespace vostrel
