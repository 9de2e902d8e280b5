/*
 * Draws the unit panel's fire numbers and its attack and defence quality into the work picture.
 * Each value is turned into a cell or an icon with a digit, and a value of 0 leaves its place
 * empty. The two sections are independent and share nothing but the view.
 */
#include "game/panels/unit_info/unit_info_sections.h"
#include "game/panels/unit_info/unit_value_cells.h"
#include "rules/units/values/unit_quality.h"

namespace vostrel {

namespace {

constexpr SheetPoint kFireNumberPlace{34, 49};
constexpr SheetPoint kInfoDefensiveFirePlace{34, 78};
constexpr SheetPoint kArtilleryMarkPlace{15, 51};

constexpr SheetPoint kAttackIconPlace{68, 63};
constexpr SheetPoint kAttackDigitPlace{95, 62};
constexpr SheetPoint kDefenceIconPlace{70, 92};
constexpr SheetPoint kDefenceDigitPlace{95, 91};

void drawQualityDigit(const UnitPanelView& view, bool attack, int digit, SheetPoint place) {
  copyPanelPart(view, qualityDigitCell(attack, digit), kQualityDigitWidth, kQualityDigitHeight, place.x, place.y,
                true);
}

}  // namespace

void drawUnitPanelFireNumbers(const UnitPanelView& view) {
  const UnitRecord& unit = view.unit;
  int defensive = view.battlePanelOpen ? 0 : unit.dfDefense;
  // Overrides the line above, so a combat unit of unknown type gets kNeverHits even while the
  // battle panel is open.
  if (unit.unitType == kUnitTypeCombat && unit.unknownTypeActive != 0) defensive = kNeverHits;
  if (view.fireNumber == 0 && defensive == 0) return;
  if (isDieNumber(view.fireNumber)) {
    copyPanelPart(view, fireNumberCell(view.fireNumber, view.lit), kNumberCellWidth, kNumberCellHeight,
                  kFireNumberPlace.x, kFireNumberPlace.y, true);
    // The mark goes with the fire number: heavy artillery whose number fails isDieNumber shows no
    // mark.
    if (unit.artilleryType == kHeavyArtillery) {
      copyPanelPart(view, kArtilleryMark, kArtilleryMarkWidth, kArtilleryMarkHeight, kArtilleryMarkPlace.x,
                    kArtilleryMarkPlace.y, true);
    }
  }
  if (isDieNumber(defensive)) {
    copyPanelPart(view, defensiveFireCell(defensive), kNumberCellWidth, kNumberCellHeight, kInfoDefensiveFirePlace.x,
                  kInfoDefensiveFirePlace.y, true);
  }
}

void drawUnitPanelQuality(const UnitPanelView& view) {
  const int attack = unitAttackQuality(view.index, true, -1);
  if (attack != 0) {
    drawQualityIcon(view.graphics, view.unit, attackQualityIcon(view.unit), kPanelWorkPicture, kAttackIconPlace.x,
                    kAttackIconPlace.y);
    // The step modifier below uses the same icon and digit places, so it is asked for only when
    // the attack quality is 0.
    drawQualityDigit(view, true, attack, kAttackDigitPlace);
  } else if (const int modifier = unitStepQualityModifier(view.index, -1); modifier != 0) {
    drawQualityIcon(view.graphics, view.unit, kStepModifierIcon, kPanelWorkPicture, kAttackIconPlace.x,
                    kAttackIconPlace.y);
    drawQualityDigit(view, true, modifier, kAttackDigitPlace);
  }
  // The second argument chooses the side of the value: true gave the attack quality above, false
  // gives the defence.
  const int defence = unitAttackQuality(view.index, false, -1);
  if (defence == 0) return;
  drawQualityIcon(view.graphics, view.unit, defenceQualityIcon(view.unit), kPanelWorkPicture, kDefenceIconPlace.x,
                  kDefenceIconPlace.y);
  drawQualityDigit(view, false, defence, kDefenceDigitPlace);
}

}  // namespace vostrel
