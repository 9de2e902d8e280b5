/*
 * Finishes the unit report with three independent pieces, each placed relative to the report's
 * origin. Only the supply dots depend on the rest of the page: they take a step slot, such as
 * drawUnitReportValues returns, and stand beside that row. The naval lane and sea flags change
 * what is drawn, so a unit on a lane gets no dots, and one on a lane or at sea shows an icon
 * without a class name.
 */
#include <algorithm>
#include <string>

#include "game/counters/unit_counters.h"
#include "game/panels/unit_report/unit_report_parts.h"
#include "game/panels/unit_info/unit_value_cells.h"
#include "gfx/text/text_alignment.h"
#include "rules/battles/resolution/combat_table_texts.h"

namespace vostrel {

namespace {

constexpr int32_t kFirstSupplyDotX = 333;
constexpr int32_t kSupplyDotDrop = 2;

constexpr SheetPoint kClassNameCentre{281, 48};
constexpr SheetPoint kClassIconPlace{269, 61};
constexpr SheetPoint kSeaIconPlace{265, 61};
constexpr int16_t kNavalIconRow = 6;
constexpr int16_t kEmbarkedIconRow = 8;
constexpr int16_t kCombatColourGroup = 0;
constexpr int16_t kOtherColourGroup = 1;

constexpr SheetPoint kVictoryPointsPlace{539, 231};

void drawSupplyDots(const UnitReportView& view, int supplySlot) {
  const UnitRecord& unit = view.unit;
  if (unit.onNavalLane != 0 || unit.unitType == kUnitTypeHeadquarters) return;
  const int32_t y = reportStepRow(supplySlot) + kSupplyDotDrop;
  // The cap bounds the row whatever the record holds; a supplyMax of 0 draws nothing.
  const int32_t dots = std::min<int32_t>(unit.supplyMax, kMaxValueDots);
  for (int32_t dot = 0; dot < dots; ++dot) {
    // An enemy unit shows full dots throughout, so its maximum can be read but not what it
    // carries.
    const SheetPoint cell = view.enemy ? kFullSupplyDot : supplyDotCell(dot, unit.carriedSupply);
    drawReportCell(view, cell, kSupplyDotWidth, kValueDotHeight, kFirstSupplyDotX - kValueDotPitch * dot, y, true);
  }
}

void drawMovementClass(const UnitReportView& view) {
  const UnitRecord& unit = view.unit;
  // The lane is tested first, so a unit with both flags set gets the naval row, without a colour
  // group.
  if (unit.onNavalLane != 0) {
    drawMovementClassIcon(unit, kNavalIconRow, view.surface, view.origin.x + kSeaIconPlace.x,
                          view.origin.y + kSeaIconPlace.y, -1);
  } else if (unit.atSea != 0) {
    const int16_t group = unit.unitType == kUnitTypeCombat ? kCombatColourGroup : kOtherColourGroup;
    drawMovementClassIcon(unit, kEmbarkedIconRow, view.surface, view.origin.x + kSeaIconPlace.x,
                          view.origin.y + kSeaIconPlace.y, group);
  } else {
    drawReportText(view, movementClassName(unit.moveClass), kClassNameCentre.x, kClassNameCentre.y, kReportTextFont,
                   reportOlive(view), kBitmapAlignCentre);
    drawMovementClassIcon(unit, unit.moveClass, view.surface, view.origin.x + kClassIconPlace.x,
                          view.origin.y + kClassIconPlace.y, -1);
  }
}

void drawVictoryPoints(const UnitReportView& view) {
  const uint8_t points = view.unit.victoryPoints;
  // Zero is worded, while 1 still reads "1 VPs".
  drawReportText(view, points != 0 ? std::to_string(points) + " VPs" : std::string{"no VPs"}, kVictoryPointsPlace.x,
                 kVictoryPointsPlace.y, kReportTextFont, reportOlive(view), kBitmapAlignLeft);
}

}  // namespace

void drawUnitReportStatus(const UnitReportView& view, int supplySlot) {
  drawSupplyDots(view, supplySlot);
  drawMovementClass(view);
  drawVictoryPoints(view);
}

}  // namespace vostrel
