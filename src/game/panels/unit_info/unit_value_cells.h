#pragma once

#include <cstdint>

#include "data/records/forces/unit_record.h"
#include "game/counters/counter_sheet_cells.h"

namespace vostrel {

class GraphicsSystem;

// The cells that show a unit's values, shared by the unit information panel
// and the unit report: dots, fire numbers, qualities, attack shifts and die
// bonuses of the panel parts picture, the quality icons of the unit's
// country's strong-point sheet, and the counter's strip.

// Attack supply and supply points: six dots at most, 8 pixels apart.
inline constexpr int32_t kMaxValueDots = 6;
inline constexpr int32_t kValueDotPitch = 8;
inline constexpr int32_t kAttackDotWidth = 7;
inline constexpr int32_t kSupplyDotWidth = 8;
inline constexpr int32_t kValueDotHeight = 11;
// Attack supply dot `dot`: the lit or unlit dot, empty when the point is not
// in hand, marked when the next attack uses it; `allFull` shows every point
// in hand and unused (what the enemy is shown).
SheetPoint attackSupplyDotCell(const UnitRecord& unit, int32_t dot, bool lit, bool allFull);
// Supply dot `dot` of a unit holding `points`: beyond six the first dots show
// the points over capacity.
SheetPoint supplyDotCell(int32_t dot, int32_t points);
inline constexpr SheetPoint kFullSupplyDot{323, 581};

// Fire numbers 1..6, and 7 (never hits), in 23 x 26 cells.
inline constexpr int kNeverHits = 7;
inline constexpr int32_t kNumberCellWidth = 23;
inline constexpr int32_t kNumberCellHeight = 26;
constexpr bool isDieNumber(int number) { return number >= 1 && number <= kNeverHits; }
// `number` 1..7; unlit shows the grey numbers.
SheetPoint fireNumberCell(int number, bool lit);
SheetPoint defensiveFireCell(int number);

// Quality icons (26 x 12, the country's strong-point sheet) and digits
// (15 x 12, the panel parts picture).
inline constexpr int32_t kQualityIconWidth = 26;
inline constexpr int32_t kQualityIconHeight = 12;
inline constexpr int32_t kQualityDigitWidth = 15;
inline constexpr int32_t kQualityDigitHeight = 12;
inline constexpr SheetPoint kStepModifierIcon{385, 165};
SheetPoint attackQualityIcon(const UnitRecord& unit);
SheetPoint defenceQualityIcon(const UnitRecord& unit);
SheetPoint qualityDigitCell(bool attack, int digit);
void drawQualityIcon(GraphicsSystem& graphics, const UnitRecord& unit, SheetPoint icon, int32_t surface, int32_t x,
                     int32_t y);

// The mark of heavy artillery (artilleryType 1), 12 x 22.
inline constexpr uint8_t kHeavyArtillery = 1;
inline constexpr SheetPoint kArtilleryMark{102, 515};
inline constexpr int32_t kArtilleryMarkWidth = 12;
inline constexpr int32_t kArtilleryMarkHeight = 22;

// A headquarters' ratings: at most four dots beside an icon 19 pixels high;
// where the icon comes from, and where it and its first dot go.
inline constexpr int32_t kMaxRatingDots = 4;
inline constexpr int32_t kRatingIconHeight = 19;
struct RatingLayout {
  SheetPoint icon;
  int32_t iconWidth;
  SheetPoint iconPlace;
  SheetPoint firstDot;
};

// A headquarters' attack shift s (1..8), 21 x 24; the faded one for a unit
// not attached to it.
inline constexpr int32_t kAttackShiftWidth = 21;
inline constexpr int32_t kAttackShiftHeight = 24;
inline constexpr int kMaxAttackShift = 8;
SheetPoint attackShiftCell(int shift, bool faded);

// Die bonus n of 12 x 10; `shared` for the bonus an attached unit gets.
inline constexpr int32_t kDieBonusWidth = 12;
inline constexpr int32_t kDieBonusHeight = 10;
SheetPoint dieBonusCell(int bonus, bool shared);

// The unit's strip beside its counter on its country's counter sheet, opaque.
void drawUnitStrip(GraphicsSystem& graphics, const UnitRecord& unit, int32_t surface, int32_t x, int32_t y);

}  // namespace vostrel
