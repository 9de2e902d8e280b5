/*
 * Draws the part of the page that is special to a headquarters: a row with flag, supply ratings
 * and die bonuses, then its power rating, movement penalties and a list of bonuses in words. The
 * four parts read the same unit record but pass nothing to each other. The die bonuses appear
 * twice, as small cells in the row and as sentences in the list, and the two follow different
 * limits. Text is olive throughout, and most values have a wording of their own for zero.
 */
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "game/counters/unit_counters.h"
#include "game/markers/side_markers.h"
#include "game/panels/unit_report/unit_report_parts.h"
#include "game/panels/unit_info/unit_value_cells.h"
#include "gfx/text/text_alignment.h"
#include "rules/formations/headquarters/hq_advantage.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

constexpr SheetPoint kBackground{309, 776};
constexpr int32_t kBackgroundWidth = 160;
constexpr int32_t kBackgroundHeight = 28;
// The same place as the lowest step row of a combat unit, x 57 and y 190.
constexpr SheetPoint kBackgroundPlace{57, 190};
constexpr SheetPoint kReportHqFlagPlace{59, 192};

constexpr SheetPoint kRatingDot{215, 569};
// The icon is 23 wide from x 92 and so ends at 115, just before the first dot at 116. The second
// rating follows the same rule with 153 plus 20 and a dot at 174, so a wider icon means moving the
// dots.
constexpr RatingLayout kReportRatingA{{57, 515}, 23, {92, 191}, {116, 194}};
constexpr RatingLayout kReportRatingB{{81, 515}, 20, {153, 194}, {174, 194}};

constexpr SheetPoint kReportIndirectBonusPlace{116, 207};
constexpr SheetPoint kReportDirectBonusPlace{174, 207};
constexpr int kMaxDieBonus = 6;

constexpr SheetPoint kPowerLabelPlace{57, 94};
constexpr SheetPoint kPowerPlace{170, 94};
constexpr SheetPoint kBonusesLabelPlace{57, 109};
constexpr int32_t kBonusLinesX = 170;
constexpr int32_t kFirstBonusLineY = 109;
constexpr int32_t kBonusLinePitch = 15;

constexpr SheetPoint kPenaltiesTitleCentre{468, 30};
constexpr SheetPoint kMechPenaltyCentre{424, 48};
constexpr SheetPoint kLegPenaltyCentre{534, 48};
constexpr int32_t kClassIconsY = 61;
// The row selects the movement class to draw, and x is an offset from the page origin; the icons
// share one y.
struct ClassIcon {
  int16_t row;
  int32_t x;
};
// Wheel, track and motorised leg under the mechanised penalty; leg, horse
// and supply under the leg penalty.
constexpr std::array<ClassIcon, 6> kClassIcons{
    {{kMoveClassTrack, 380}, {kMoveClassWheel, 411}, {kMoveClassMech, 442}, {kMoveClassLeg, 490},
     {kMoveClassHorse, 521}, {kMoveClassSupply, 552}}};

void drawRating(const UnitReportView& view, const RatingLayout& layout, int rating) {
  drawReportCell(view, layout.icon, layout.iconWidth, kRatingIconHeight, layout.iconPlace.x, layout.iconPlace.y, true);
  // A rating above kMaxRatingDots shows the full run of dots and no more. With a rating of 0 the
  // icon stands alone.
  const int dots = std::min(rating, kMaxRatingDots);
  for (int dot = 0; dot < dots; ++dot) {
    // These dots run rightwards, unlike the attack supply dots of a combat unit.
    drawReportCell(view, kRatingDot, kAttackDotWidth, kValueDotHeight, layout.firstDot.x + kValueDotPitch * dot,
                   layout.firstDot.y, true);
  }
}

void drawDieBonus(const UnitReportView& view, int bonus, bool shared, SheetPoint place) {
  // Values outside 1 to 6 draw no cell, but the list in words still prints them: an ifBonus of 7
  // leaves the place empty and reads "+7 to Die Roll for Indirect Fire".
  if (bonus < 1 || bonus > kMaxDieBonus) return;
  drawReportCell(view, dieBonusCell(bonus, shared), kDieBonusWidth, kDieBonusHeight, place.x, place.y, true);
}

void drawRow(const UnitReportView& view) {
  const UnitRecord& unit = view.unit;
  // The background comes first because the flag, the ratings and the bonuses all lie on it.
  drawReportCell(view, kBackground, kBackgroundWidth, kBackgroundHeight, kBackgroundPlace.x, kBackgroundPlace.y,
                 true);
  drawNationFlag(unit.country, view.surface, view.origin.x + kReportHqFlagPlace.x, view.origin.y + kReportHqFlagPlace.y,
                 false, 0);
  drawRating(view, kReportRatingA, unit.hqArtilleryResupply);
  drawRating(view, kReportRatingB, unit.hqCombatResupply);
  // Selects the shared form of the cell for both bonuses at once.
  const bool attached = unit.attachedToHq == kAttachedInRange;
  drawDieBonus(view, unit.ifBonus, attached, kReportIndirectBonusPlace);
  drawDieBonus(view, unit.dfBonus, attached, kReportDirectBonusPlace);
}

void drawPower(const UnitReportView& view) {
  const uint16_t olive = reportOlive(view);
  drawReportText(view, "Power Rating:", kPowerLabelPlace.x, kPowerLabelPlace.y, kReportTextFont, olive,
                 kBitmapAlignLeft);
  const int power = hqRangeWithAdvantage(view.index, 0);
  std::string text = std::to_string(power);
  if (view.unit.hqMobilePower != 0) {
    // The second value is a factor in tenths, and multiplying before dividing keeps its fraction:
    // 5 with 15 gives 75 / 10, shown as 7 because integer division drops the rest.
    text += "  ( Mobile " + std::to_string(power * hqRangeWithAdvantage(view.index, 1) / 10) + " )";
  }
  drawReportText(view, text, kPowerPlace.x, kPowerPlace.y, kReportTextFont, olive, kBitmapAlignLeft);
  drawReportText(view, "Bonuses", kBonusesLabelPlace.x, kBonusesLabelPlace.y, kReportTextFont, olive,
                 kBitmapAlignLeft);
}

// The penalty is held in tenths: 2 reads "-20%" and 0 reads "None".
std::string penaltyText(int penalty) { return penalty != 0 ? "-" + std::to_string(penalty * 10) + "%" : "None"; }

void drawPenalties(const UnitReportView& view) {
  const UnitRecord& unit = view.unit;
  // The block is left out when both penalties are zero. If one is set, the title and all six icons
  // appear and the other penalty reads "None".
  if (unit.mechMoveBonus == 0 && unit.legMoveBonus == 0) return;
  const uint16_t olive = reportOlive(view);
  drawReportText(view, "Unit Penalties", kPenaltiesTitleCentre.x, kPenaltiesTitleCentre.y, kReportTextFont, olive,
                 kBitmapAlignCentre);
  drawReportText(view, "Mech " + penaltyText(unit.mechMoveBonus), kMechPenaltyCentre.x, kMechPenaltyCentre.y,
                 kReportTextFont, olive, kBitmapAlignCentre);
  drawReportText(view, "Leg " + penaltyText(unit.legMoveBonus), kLegPenaltyCentre.x, kLegPenaltyCentre.y,
                 kReportTextFont, olive, kBitmapAlignCentre);
  for (const ClassIcon& icon : kClassIcons) {
    drawMovementClassIcon(unit, icon.row, view.surface, view.origin.x + icon.x, view.origin.y + kClassIconsY, -1);
  }
}

// A bonus line reads `with` around the value, or `without` when there is none.
struct BonusLine {
  std::string with;
  std::string after;
  std::string without;
};

void drawBonusLines(const UnitReportView& view) {
  const UnitRecord& unit = view.unit;
  // The order here is the order on the page, and the first line shares y 109 with the "Bonuses"
  // label that drawPower puts to its left.
  const std::array<std::pair<int, BonusLine>, 5> lines{{
      {unit.attackBonus, {"Attack +", " Shifts  ", "No Attack Shifts"}},
      {unit.hqRefitAttack, {"+", " Attack Supply when Refitting", "No Attack Supply when Refitting"}},
      {unit.ifBonus, {"+", " to Die Roll for Indirect Fire", "No Die Roll Bonus for Indirect Fire"}},
      {unit.dfBonus, {"+", " to Die Roll for Direct Attack", "No Die Roll Bonus for Direct Attack"}},
      {unit.hqStepRevival, {"", "0% Chance of Step Refit", "No Chance of Step Refit"}},
  }};
  int32_t y = kFirstBonusLineY;
  for (const auto& [value, line] : lines) {
    // The refit line holds its chance in tenths and its text supplies the last digit, so a value
    // of 3 followed by "0% Chance of Step Refit" reads as 30%.
    const std::string text = value != 0 ? line.with + std::to_string(value) + line.after : line.without;
    drawReportText(view, text, kBonusLinesX, y, kReportTextFont, reportOlive(view), kBitmapAlignLeft);
    // Five lines from y 109 at 15 apart put the last at 169, above the row that starts at 190; a
    // sixth would start at 184 and run into it.
    y += kBonusLinePitch;
  }
}

}  // namespace

void drawHeadquartersReport(const UnitReportView& view) {
  drawRow(view);
  drawPower(view);
  drawPenalties(view);
  drawBonusLines(view);
}

}  // namespace vostrel
