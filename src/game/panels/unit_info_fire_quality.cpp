/*
 * Draws the fire numbers and the attack and defence qualities over rows already in the panel work
 * picture. The fire numbers depend on what earlier steps left in the view: the value row must have
 * set the fire number, and the readiness step the lit flag. The qualities are asked from the rules
 * by unit index at the time of drawing. In both functions a value of 0 means there is nothing to
 * show, and the place keeps its background.
 */
#include <array>

#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/panels/unit_info_sections.h"
#include "rules/units/unit_quality.h"

namespace vostrel {

namespace {

// Fire numbers 1..6 of 23 x 26 at row 414 + 27n; 7 (never hits) has its own cell.
constexpr int32_t kNeverHits = 7;
constexpr int32_t kFireNumberFirstRow = 414;
constexpr int32_t kFireNumberRowPitch = 27;
constexpr int32_t kFireNumberWidth = 23;
constexpr int32_t kFireNumberHeight = 26;
constexpr int32_t kLitFireColumn = 435;
constexpr int32_t kUnlitFireColumn = 555;
constexpr SheetPoint kNeverHitsFireCell{464, 412};
constexpr int32_t kDefensiveFireColumn = 483;
constexpr SheetPoint kNeverHitsDefensiveCell{488, 412};
constexpr SheetPoint kFireNumberPlace{34, 49};
constexpr SheetPoint kDefensiveFirePlace{34, 78};
constexpr SheetPoint kArtilleryMark{102, 515};
constexpr SheetPoint kArtilleryMarkPlace{15, 51};
constexpr int32_t kArtilleryMarkWidth = 12;
constexpr int32_t kArtilleryMarkHeight = 22;
constexpr uint8_t kHeavyArtillery = 1;

// Quality icons of the strong-point sheet (26 x 12) and digits of the panel
// parts (15 x 12, digit n at row 531 - 13n).
constexpr int32_t kQualityIconWidth = 26;
constexpr int32_t kQualityIconHeight = 12;
constexpr SheetPoint kHalfTrackAttackIcon{493, 178};
constexpr SheetPoint kAttackIcon{331, 165};
constexpr SheetPoint kStepModifierIcon{385, 165};
constexpr std::array<int32_t, 3> kDefenceIconColumns{331, 385, 439};
constexpr int32_t kDefenceIconRow = 178;
// Compared with the record's tankDefense, the same field that chooses the defence icon.
constexpr uint8_t kHalfTrackIcon = 2;
constexpr int32_t kAttackDigitColumn = 239;
constexpr int32_t kDefenceDigitColumn = 255;
constexpr int32_t kDigitBaseRow = 531;
constexpr int32_t kDigitRowPitch = 13;
constexpr int32_t kDigitWidth = 15;
constexpr int32_t kDigitHeight = 12;
constexpr SheetPoint kAttackIconPlace{68, 63};
constexpr SheetPoint kAttackDigitPlace{95, 62};
constexpr SheetPoint kDefenceIconPlace{70, 92};
constexpr SheetPoint kDefenceDigitPlace{95, 91};

// Lets through only numbers that have a cell, so 0 and values above 7 never reach the row
// arithmetic.
bool isDieNumber(int number) { return number >= 1 && number <= kNeverHits; }

// Country sheets follow one another from the first strong-point sheet, so the unit's country
// selects the picture. The icon is keyed to keep the row visible around it.
void drawQualityIcon(const UnitPanelView& view, SheetPoint icon, SheetPoint place) {
  copyCell(view.graphics, kFirstStrongPointSheetPicture + view.unit.country, icon, kQualityIconWidth,
           kQualityIconHeight, kPanelWorkPicture, place.x, place.y, true);
}

void drawQualityDigit(const UnitPanelView& view, int32_t column, int digit, SheetPoint place) {
  // Higher digits lie further up the sheet: digit 4 is at row 531 - 52 = 479.
  copyPanelPart(view, {column, kDigitBaseRow - kDigitRowPitch * digit}, kDigitWidth, kDigitHeight, place.x, place.y,
                true);
}

}  // namespace

// The two numbers are independent: the fire number goes into the value row, the defensive one into
// the bottom row, and either may be absent.
void drawUnitPanelFireNumbers(const UnitPanelView& view) {
  const UnitRecord& unit = view.unit;
  // With the battle panel open, copyOut cuts the panel off above the bottom row, where this number
  // would stand.
  int defensive = view.battlePanelOpen ? 0 : unit.dfDefense;
  // A combat unit of unknown type shows the never-hits number whatever its record holds. This
  // comes after the battle panel test and so overrides the 0 set there.
  if (unit.unitType == kUnitTypeCombat && unit.unknownTypeActive != 0) defensive = kNeverHits;
  if (view.fireNumber == 0 && defensive == 0) return;
  if (isDieNumber(view.fireNumber)) {
    const SheetPoint cell =
        view.fireNumber == kNeverHits
            ? kNeverHitsFireCell
            : SheetPoint{view.lit ? kLitFireColumn : kUnlitFireColumn,
                         kFireNumberFirstRow + kFireNumberRowPitch * view.fireNumber};
    copyPanelPart(view, cell, kFireNumberWidth, kFireNumberHeight, kFireNumberPlace.x, kFireNumberPlace.y, true);
    // The mark accompanies a fire number, so heavy artillery without one gets no mark.
    if (unit.artilleryType == kHeavyArtillery) {
      copyPanelPart(view, kArtilleryMark, kArtilleryMarkWidth, kArtilleryMarkHeight, kArtilleryMarkPlace.x,
                    kArtilleryMarkPlace.y, true);
    }
  }
  if (isDieNumber(defensive)) {
    const SheetPoint cell =
        defensive == kNeverHits
            ? kNeverHitsDefensiveCell
            : SheetPoint{kDefensiveFireColumn, kFireNumberFirstRow + kFireNumberRowPitch * defensive};
    copyPanelPart(view, cell, kFireNumberWidth, kFireNumberHeight, kDefensiveFirePlace.x, kDefensiveFirePlace.y, true);
  }
}

// The attack side has room for one icon and digit, which the attack quality takes first; the step
// modifier is asked for only when that quality is 0. The defence side is settled separately below.
void drawUnitPanelQuality(const UnitPanelView& view) {
  const int attack = unitAttackQuality(view.index, true, -1);
  if (attack != 0) {
    const SheetPoint icon = view.unit.tankDefense == kHalfTrackIcon ? kHalfTrackAttackIcon : kAttackIcon;
    drawQualityIcon(view, icon, kAttackIconPlace);
    drawQualityDigit(view, kAttackDigitColumn, attack, kAttackDigitPlace);
  } else if (const int modifier = unitStepQualityModifier(view.index, -1); modifier != 0) {
    // Uses the same places as the attack quality, with its own icon to tell the two apart, and
    // takes its digit from the attack column.
    drawQualityIcon(view, kStepModifierIcon, kAttackIconPlace);
    drawQualityDigit(view, kAttackDigitColumn, modifier, kAttackDigitPlace);
  }
  // The same rule function gives the defence quality when its second argument is false.
  const int defence = unitAttackQuality(view.index, false, -1);
  if (defence == 0) return;
  const uint8_t kind = view.unit.tankDefense;
  // Kind 1 gives column 331, 2 gives 385 and 3 gives 439; other kinds also get 439, so the index
  // stays within the three entries.
  const int32_t column = kind >= 1 && kind <= kDefenceIconColumns.size() ? kDefenceIconColumns[kind - 1u]
                                                                        : kDefenceIconColumns.back();
  drawQualityIcon(view, {column, kDefenceIconRow}, kDefenceIconPlace);
  drawQualityDigit(view, kDefenceDigitColumn, defence, kDefenceDigitPlace);
}

}  // namespace vostrel
