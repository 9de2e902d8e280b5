/*
 * Turns unit values into cells of the picture sheets. The functions returning a SheetPoint only
 * compute the corner of a source cell and leave copying, size and place to the caller, while
 * drawQualityIcon and drawUnitStrip do the copying themselves. Most cells come from a base
 * coordinate plus a pitch times the value, so a caller has to pass values within the ranges given
 * in the header.
 */
#include "game/panels/unit_info/unit_value_cells.h"

#include <array>
#include <cstddef>

#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

constexpr int32_t kAttackDotRow = 569;
constexpr int32_t kLitAttackDotColumn = 207;
constexpr int32_t kUnlitAttackDotColumn = 239;
constexpr int32_t kEmptyDotShift = 16;
// The used and empty shifts add up, giving four cells 8 pixels apart: lit 207 full, 215 used, 223
// empty, 231 empty and used; the unlit ones follow in the same order from 239.
constexpr int32_t kUsedDotShift = 8;

constexpr int32_t kSupplyDotRow = 581;
constexpr int32_t kOverCapacityDotColumn = 314;
constexpr int32_t kEmptySupplyDotColumn = 332;

constexpr int32_t kNumberFirstRow = 414;
constexpr int32_t kNumberRowPitch = 27;
constexpr int32_t kLitFireColumn = 435;
constexpr int32_t kUnlitFireColumn = 555;
constexpr SheetPoint kNeverHitsFireCell{464, 412};
constexpr int32_t kDefensiveFireColumn = 483;
constexpr SheetPoint kNeverHitsDefensiveCell{488, 412};

constexpr SheetPoint kHalfTrackAttackIcon{493, 178};
constexpr SheetPoint kAttackIcon{331, 165};
constexpr uint8_t kHalfTrackIcon = 2;
constexpr std::array<int32_t, 3> kDefenceIconColumns{331, 385, 439};
constexpr int32_t kDefenceIconRow = 178;
constexpr int32_t kAttackDigitColumn = 239;
constexpr int32_t kDefenceDigitColumn = 255;
constexpr int32_t kDigitBaseRow = 531;
constexpr int32_t kDigitRowPitch = 13;

constexpr int32_t kLowShiftColumn = 293;
constexpr int32_t kHighShiftColumn = 271;
constexpr int32_t kFadedShiftOffset = 44;
constexpr std::array<int32_t, 4> kShiftRows{554, 529, 504, 479};

constexpr int32_t kSharedBonusColumn = 140;
constexpr int32_t kOwnBonusColumn = 166;
constexpr int32_t kBonusFirstRow = 504;
constexpr int32_t kBonusRowPitch = 13;

}  // namespace

// Dots count from 0, and the points to be used are the first ones. A lit unit with 3 points, 2 of
// them used, gets column 215 for dots 0 and 1, 207 for dot 2 and 223 for dot 3.
SheetPoint attackSupplyDotCell(const UnitRecord& unit, int32_t dot, bool lit, bool allFull) {
  int32_t column = lit ? kLitAttackDotColumn : kUnlitAttackDotColumn;
  if (!allFull && dot >= unit.bullets) column += kEmptyDotShift;
  if (!allFull && dot < unit.bulletsUsed) column += kUsedDotShift;
  return {column, kAttackDotRow};
}

// With 8 points dots 0 and 1 show the excess and 2 to 5 are full; with 4 points dots 0 to 3 are
// full and the rest empty. From 12 points on, all six show the excess.
SheetPoint supplyDotCell(int32_t dot, int32_t points) {
  const int32_t overCapacity = points > kMaxValueDots ? points - kMaxValueDots : 0;
  if (dot < overCapacity) return {kOverCapacityDotColumn, kSupplyDotRow};
  return dot >= points ? SheetPoint{kEmptySupplyDotColumn, kSupplyDotRow} : kFullSupplyDot;
}

SheetPoint fireNumberCell(int number, bool lit) {
  // The never-hits cell lies off the regular grid and has no unlit form, so `lit` does not matter
  // for it. Number 3 is on the grid at row 414 + 81 = 495.
  if (number == kNeverHits) return kNeverHitsFireCell;
  return {lit ? kLitFireColumn : kUnlitFireColumn, kNumberFirstRow + kNumberRowPitch * number};
}

SheetPoint defensiveFireCell(int number) {
  if (number == kNeverHits) return kNeverHitsDefensiveCell;
  return {kDefensiveFireColumn, kNumberFirstRow + kNumberRowPitch * number};
}

SheetPoint attackQualityIcon(const UnitRecord& unit) {
  return unit.tankDefense == kHalfTrackIcon ? kHalfTrackAttackIcon : kAttackIcon;
}

SheetPoint defenceQualityIcon(const UnitRecord& unit) {
  const uint8_t kind = unit.tankDefense;
  // Kinds 1 to 3 index the table from 1, so kind 2 gives column 385. Kind 0 and kinds above 3 take
  // the last column, which keeps the index inside the table.
  const int32_t column =
      kind >= 1 && kind <= kDefenceIconColumns.size() ? kDefenceIconColumns[kind - 1u] : kDefenceIconColumns.back();
  return {column, kDefenceIconRow};
}

SheetPoint qualityDigitCell(bool attack, int digit) {
  // Digits run upwards on the sheet: 0 is at row 531, 3 at row 492.
  return {attack ? kAttackDigitColumn : kDefenceDigitColumn, kDigitBaseRow - kDigitRowPitch * digit};
}

void drawQualityIcon(GraphicsSystem& graphics, const UnitRecord& unit, SheetPoint icon, int32_t surface, int32_t x,
                     int32_t y) {
  // A country byte beyond the table has no sheet of its own.
  if (countryRecord(unit.country) == nullptr) return;
  // The strong-point sheets are numbered consecutively by country, so the country is the offset
  // from the first.
  copyCell(graphics, kFirstStrongPointSheetPicture + unit.country, icon, kQualityIconWidth, kQualityIconHeight,
           surface, x, y, true);
}

// Two columns of four rows, counted from the bottom up. Shift 6 takes column 271, or 315 when
// faded, and index (6 - 1) % 4 = 1, row 529. The shift must be at least 1, because 0 would give a
// negative index.
SheetPoint attackShiftCell(int shift, bool faded) {
  const int32_t column = (shift <= 4 ? kLowShiftColumn : kHighShiftColumn) + (faded ? kFadedShiftOffset : 0);
  return {column, kShiftRows[static_cast<size_t>((shift - 1) % 4)]};
}

SheetPoint dieBonusCell(int bonus, bool shared) {
  // Bonus 2 lies at row 504 + 26 = 530.
  return {shared ? kSharedBonusColumn : kOwnBonusColumn, kBonusFirstRow + kBonusRowPitch * bonus};
}

void drawUnitStrip(GraphicsSystem& graphics, const UnitRecord& unit, int32_t surface, int32_t x, int32_t y) {
  // The selection has to succeed before currentCounterCell is read, since the strip is found by
  // its offset from the selected counter's cell. A result of 0 draws nothing.
  if (selectCounterSheet(unit.country, unit.counterSymbol, false) == 0) return;
  const SheetPoint strip{currentCounterCell().x + kStripOffset.x, currentCounterCell().y + kStripOffset.y};
  copyCell(graphics, counterSheetPicture(unit.country), strip, kStripWidth, kCounterSide, surface, x, y, false);
}

}  // namespace vostrel
