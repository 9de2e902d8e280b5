/*
 * Draws one small unit counter in layers: first the face from the country's counter sheet, then
 * marks from the buttons picture. Whether the unit stands ready in an OMA decides between a solid
 * and a blended face. Withdrawal is tested before the countdown, and either one ends the drawing
 * early; otherwise the step dots and the bar follow.
 */
#include "screens/reinforcements/reinforcement_mini_counter.h"

#include "data/game_database.h"
#include "game/counters/counter_marks.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "gfx/system/graphics_system.h"
#include "screens/reinforcements/reinforcement_cells.h"

namespace vostrel {

namespace {

constexpr int32_t kMiniCounterButtonsPicture = 13;
constexpr int32_t kMiniCounterFadeLevel = 10;
// The cross lets the faded counter show through it.
constexpr int32_t kMiniCounterCrossLevel = 4;
constexpr uint8_t kMiniCounterNeverArrives = 99;
constexpr int32_t kMiniCounterDotsTop = 11;
constexpr int32_t kMiniCounterBarAbove = 5;
constexpr int32_t kMiniCounterMaxDots = 4;

// All conditions must hold together. omaIndex counts from 1 here, so 0 fails the test, and a unit
// whose countdown is still 1 is drawn faded although it already has its OMA.
bool standsReadyInOma(const UnitRecord& unit) {
  return unit.onMap == 0 && unit.withdrawn == 0 && unit.omaIndex >= 1 && unit.omaIndex <= kOmasPerSide &&
         unit.arrivalTurn == 0;
}

// The sheet is selected before currentCounterCell is read, since the cell belongs to that
// selection. False can mean that the unit has no symbol or its country no sheet; the caller
// ignores it and goes on to the marks.
bool drawMiniCounterFace(GraphicsSystem& graphics, const UnitRecord& unit, int32_t surface, int32_t x, int32_t y) {
  if (unit.counterSymbol == 0) return false;
  selectCounterSheet(unit.country, unit.counterSymbol, false);
  if (!counterSheetPresent(unit.country)) return false;
  const SheetPoint face = typeSymbolCell({currentCounterCell().x, currentCounterCell().y});
  const int32_t sheet = counterSheetPicture(unit.country);
  if (standsReadyInOma(unit)) {
    return copyCell(graphics, sheet, face, kTypeSymbolWidth, kTypeSymbolHeight, surface, x, y, true);
  }
  return blendCell(graphics, sheet, face, kTypeSymbolWidth, kTypeSymbolHeight, surface, x, y, true,
                   kMiniCounterFadeLevel);
}

// The dots stand centred under the counter: the first at +6, +4, +2 or +0
// for 1 to 4 dots.
int32_t miniCounterFirstDotX(int32_t dots) { return 2 * (kMiniCounterMaxDots - dots); }

// The dot's picture by the step's value: 1; 2 or 3; more.
int32_t miniCounterDotCellX(uint8_t stepValue) {
  // A value of 3 gives column 1, one pitch right of the first dot cell. Zero would also land
  // there, but drawMiniCounterDots skips it.
  const int32_t column = stepValue == 1 ? 0 : (stepValue <= 3 ? 1 : 2);
  return kReinforcementDotCell.x + kReinforcementDotPitch * column;
}

// Counts first, because the starting position depends on the total. Lost steps leave no gap:
// states 1, 0, 2 draw two dots, the first at x + 4 and the next one pitch further.
void drawMiniCounterDots(GraphicsSystem& graphics, const UnitRecord& unit, int32_t surface, int32_t x, int32_t y) {
  int32_t dots = 0;
  for (const uint8_t step : unit.stepStates) dots += step != 0 ? 1 : 0;
  if (dots == 0) return;
  int32_t dotX = x + miniCounterFirstDotX(dots);
  const ReinforcementCell& dot = kReinforcementDotCell;
  for (const uint8_t step : unit.stepStates) {
    if (step == 0) continue;
    graphics.qvgsTrans(kMiniCounterButtonsPicture, miniCounterDotCellX(step), dot.y, dot.width, dot.height, surface,
                       dotX, y + kMiniCounterDotsTop);
    dotX += kReinforcementDotPitch;
  }
}

}  // namespace

void drawReinforcementMiniCounter(GraphicsSystem& graphics, const UnitRecord& unit, int32_t surface, int32_t x,
                                  int32_t y, int16_t bar) {
  drawMiniCounterFace(graphics, unit, surface, x, y);
  if (unit.withdrawn != 0) {
    const ReinforcementCell& cross = kReinforcementCrossCell;
    graphics.qvgsBlendBlit(kMiniCounterButtonsPicture, cross.x, cross.y, cross.width, cross.height, surface, x, y, 1,
                           kMiniCounterCrossLevel);
    return;
  }
  if (unit.arrivalTurn == kMiniCounterNeverArrives) return;
  if (unit.unitType == kUnitTypeCombat) drawMiniCounterDots(graphics, unit, surface, x, y);
  if (bar == 1 || bar == 2) {
    const ReinforcementCell& barCell = kReinforcementBarCell;
    // Bar 1 takes the first bar cell and bar 2 the one a pitch below it in the picture.
    graphics.qvgsTrans(kMiniCounterButtonsPicture, barCell.x, barCell.y + kReinforcementBarPitch * (bar - 1),
                       barCell.width, barCell.height, surface, x, y - kMiniCounterBarAbove);
  }
}

}  // namespace vostrel
