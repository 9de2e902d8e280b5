/*
 * Keeps two pieces of shared state, the current sheet cell and the number style, each in a
 * function-local static handed out by reference. A select call overwrites the cell, so callers
 * must read or copy it before the next selection.
 */
#include "game/counters/counter_sheets.h"

#include "data/records/forces/country_record.h"
#include "game/counters/counter_sheet_cells.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

constexpr uint16_t kWhitePixel = 0xFFFF;
constexpr int16_t kDefaultNumberFont = 1;
constexpr int32_t kKeepValue = -1;

void makeCurrent(int32_t picture, SheetPoint origin) {
  currentCounterCell() = {picture, static_cast<int16_t>(origin.x), static_cast<int16_t>(origin.y)};
}

// Block 0 and row 0 name no cell; the editor makes blocks from 1 and rows
// from 1, so such a number can only come from a damaged file.
bool namesCell(int16_t picture) { return counterBlock(picture) >= 1 && counterRow(picture) >= 1; }

}  // namespace

CurrentCounterCell& currentCounterCell() {
  static CurrentCounterCell cell;
  return cell;
}

CounterNumberStyle& counterNumberStyle() {
  static CounterNumberStyle style;
  return style;
}

void setCounterNumberStyle(int16_t font, int32_t colour) {
  CounterNumberStyle& style = counterNumberStyle();
  // Must come before the single tests below, which would read two -1 values as keeping both.
  if (font == kKeepValue && colour == kKeepValue) {
    style = {kDefaultNumberFont, kWhitePixel};
    return;
  }
  if (font != kKeepValue) style.font = font;
  // White as 0xFFFF arrives as 65535 in the wider parameter, so it stays distinct from -1.
  if (colour != kKeepValue) style.edgeColour = static_cast<uint16_t>(colour);
}

bool counterSheetPresent(int16_t country) {
  const CountryRecord* record = countryRecord(country);
  return record != nullptr && record->counterSheetLoaded != 0;
}

uint8_t selectCounterSheet(int16_t country, int16_t picture, bool alt) {
  // Set before the checks, so that a refused picture leaves the blank counter's cell current and
  // not the previous caller's.
  makeCurrent(counterSheetPicture(country), kBlankCounterCell);
  const CountryRecord* record = countryRecord(country);
  if (record == nullptr || alt || picture <= 0 || !namesCell(picture)) return 0;
  // Picture 23 lies in block 2 and so needs at least 16 cells on the sheet; its cell is then (164,
  // 55).
  if (kCountersPerBlock * counterBlock(picture) > record->counterCellCount) return 0;
  makeCurrent(counterSheetPicture(country), counterCell(picture));
  // This may still be 0 when the sheet is not loaded, with the picture's own cell already current.
  return record->counterSheetLoaded;
}

bool nationCounterCellOrigin(int16_t country, int16_t picture, int16_t& x, int16_t& y) {
  if (selectCounterSheet(country, picture, false) == 0) return false;
  x = currentCounterCell().x;
  y = currentCounterCell().y;
  return true;
}

uint8_t selectNationSheet(int16_t country) {
  makeCurrent(counterSheetPicture(country), kSheetSelectionOrigin);
  const CountryRecord* record = countryRecord(country);
  return record != nullptr ? record->counterSheetLoaded : 0;
}

}  // namespace vostrel
