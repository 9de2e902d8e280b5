/*
 * Draws the whole page on one unit by collecting what the parts need into a UnitReportView and
 * handing it to them in a fixed order. The view carries the surface, the page origin, the enemy
 * flag and the step states to show, so the parts work in offsets from the page corner. The text
 * and cell helpers here add the origin themselves; calls that go straight to other drawing
 * functions must add it at the call. The values part must run before the status part, which takes
 * its result, and the alert comes last.
 */
#include "game/panels/unit_report/unit_report.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "data/game_database.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/panels/unit_report/unit_report_parts.h"
#include "game/panels/unit_info/unit_value_cells.h"
#include "game/screen/main_screen_state.h"
#include "gfx/system/ready_graphics.h"
#include "rules/units/values/unit_quality.h"

namespace vostrel {

namespace {

// Indexed by step slot, with slot 0 lowest on the page at 190 and slot 3 at 94; rows are 32 apart.
constexpr std::array<int32_t, kUnitStepCount> kStepRows{190, 158, 126, 94};
constexpr uint8_t kLostStep = 3;

constexpr int32_t kDefenceHalfColumn = 162;
constexpr std::array<int32_t, 3> kDefenceFaceRows{631, 660, 689};  // by ReportDefenceFace
constexpr int32_t kDefenceHalfX = 237;
constexpr int32_t kDefenceHalfWidth = 146;
constexpr int32_t kDefenceHalfHeight = 27;
constexpr int32_t kDefenceIconX = 300;
constexpr int32_t kDefenceDigitX = 325;

// Among the eliminated units every step the unit had is shown lost.
StepBytes shownSteps(const UnitRecord& unit) {
  // The change is made on a copy, so the unit's record keeps its real step states.
  StepBytes steps = unit.stepStates;
  if (mainScreenState().eliminatedUnitsViewOn == 0) return steps;
  for (uint8_t& state : steps) {
    // State 0 marks a slot the unit has no step in and must stay 0, or the page would gain rows:
    // {1, 1, 2, 0} becomes {3, 3, 3, 0}.
    if (state != 0) state = kLostStep;
  }
  return steps;
}

}  // namespace

// A slot outside the table is clamped to the nearest end, so -1 gives row 190 just as slot 0 does.
int32_t reportStepRow(int slot) { return kStepRows[static_cast<size_t>(std::clamp(slot, 0, kUnitStepCount - 1))]; }

void drawReportText(const UnitReportView& view, const std::string& text, int32_t x, int32_t y, int32_t font,
                    uint16_t edge, int32_t alignment) {
  drawBlackFacedText(view.graphics, view.surface, text, view.origin.x + x, view.origin.y + y, font, edge, true,
                     alignment);
}

void drawReportCell(const UnitReportView& view, SheetPoint cell, int32_t width, int32_t height, int32_t x, int32_t y,
                    bool keyed) {
  copyCell(view.graphics, kPanelPartsPicture, cell, width, height, view.surface, view.origin.x + x,
           view.origin.y + y, keyed);
}

uint16_t reportColour(const UnitReportView& view, uint8_t red, uint8_t green, uint8_t blue) {
  return displayColour(view.graphics, red, green, blue);
}

uint16_t reportOlive(const UnitReportView& view) { return reportColour(view, 192, 192, 0); }

void drawReportDefenceHalf(const UnitReportView& view, int32_t row, ReportDefenceFace face) {
  // The face is used as an index without a range check, so a new ReportDefenceFace value needs its
  // own row in the table.
  const int32_t faceRow = kDefenceFaceRows[static_cast<size_t>(face)];
  drawReportCell(view, {kDefenceHalfColumn, faceRow}, kDefenceHalfWidth, kDefenceHalfHeight, kDefenceHalfX, row,
                 false);
}

void drawReportDefenceQuality(const UnitReportView& view, int32_t row, int drawnSteps) {
  const int quality = unitAttackQuality(view.index, false, drawnSteps);
  if (quality == 0) return;
  // drawQualityIcon takes surface coordinates, hence the origin is added here but not in the cell
  // call below.
  drawQualityIcon(view.graphics, view.unit, defenceQualityIcon(view.unit), view.surface, view.origin.x + kDefenceIconX,
                  view.origin.y + row + kReportIconDrop);
  drawReportCell(view, qualityDigitCell(false, quality), kQualityDigitWidth, kQualityDigitHeight, kDefenceDigitX,
                 row + kReportDigitDrop, true);
}

void drawReportAttackSupplyDots(const UnitReportView& view, int32_t x, int32_t y) {
  const UnitRecord& unit = view.unit;
  const bool lit = unit.canAct == 2;
  const int32_t count = std::min<int32_t>(unit.bulletsMax, kMaxValueDots);
  // The dots run leftwards from x: three dots stand at x, x minus one pitch and x minus two
  // pitches. More than kMaxValueDots are not drawn.
  for (int32_t dot = 0; dot < count; ++dot) {
    drawReportCell(view, attackSupplyDotCell(unit, dot, lit, view.enemy), kAttackDotWidth, kValueDotHeight,
                   x - kValueDotPitch * dot, y, true);
  }
}

// Gives "+1 Hex" for 1 and "+2 Hexes" for 2. Zero would read "+0 Hexes", so the ability and header
// code test for it before calling.
std::string extraHexesText(int count) { return "+" + std::to_string(count) + (count == 1 ? " Hex" : " Hexes"); }

int16_t drawUnitReport(int16_t unit, int32_t surface, int32_t x, int32_t y, int32_t backdrop) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  // Both pointers are dereferenced to build the view, so this test has to come first.
  if (graphics == nullptr || record == nullptr) return 0;
  const UnitReportView view{*graphics,   unit,
                            *record,     surface,
                            {x, y},      record->side != gameState().sideToMove,
                            shownSteps(*record)};
  drawUnitReportHeader(view);
  drawUnitReportAbilities(view);
  const int supplySlot = drawUnitReportValues(view);
  drawUnitReportStatus(view, supplySlot);
  // The box blends over the area from (57, 94) where the step rows lie, so it must follow the
  // parts that draw there or they would cover it.
  drawUnitReportAlert(view, backdrop);
  return 1;
}

}  // namespace vostrel
