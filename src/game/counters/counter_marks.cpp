/*
 * Chooses the picture that stands for a unit's counter and lays the smaller signs over it: badge
 * or type symbol, size marker, held overlay, and dug-in overlay or fort frame. The two drawing
 * functions do not draw the counter's face, so it must already be on the surface at the same x and
 * y.
 */
#include "game/counters/counter_marks.h"

#include "data/records/forces/unit_record.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/unit_counters.h"
#include "rules/map/map_view_services.h"

namespace vostrel {

namespace {

constexpr SheetPoint kMarkOffset{2, 2};
constexpr SheetPoint kSizeMarkerOffset{17, 19};
constexpr uint8_t kHeldState = 1;
constexpr uint8_t kDugIn = 1;
constexpr uint8_t kInFort = 2;
constexpr int32_t kFortFrameMargin = 2;

}  // namespace

bool identityHiddenInView(const UnitRecord& unit) {
  // The unit's flag hides its identity except while the eliminated units view is on, when its own
  // symbol is shown.
  return unit.genericCounter != 0 && !mapView().isEliminatedUnitsViewOn();
}

int16_t shownCounterPicture(const UnitRecord& unit) {
  return identityHiddenInView(unit) ? kGenericCounterPicture : unit.counterSymbol;
}

void drawCounterMarks(GraphicsSystem& graphics, const UnitRecord& unit, SheetPoint cell, int32_t surface, int32_t x,
                      int32_t y) {
  const int32_t sheet = counterSheetPicture(unit.country);
  // The formation badge takes the type symbol's place at the same offset, so a counter carries one
  // or the other.
  if (unit.formationKey != 0) {
    drawUnitFormationBadge(unit, surface, x + kMarkOffset.x, y + kMarkOffset.y, false, false, false);
  } else {
    copyCell(graphics, sheet, typeSymbolCell(cell), kTypeSymbolWidth, kTypeSymbolHeight, surface, x + kMarkOffset.x,
             y + kMarkOffset.y, true);
  }
  if (unit.unitSize != 0) {
    copyCell(graphics, sheet, sizeMarkerCell(unit.unitSize), kSizeMarkerWidth, kSizeMarkerHeight, surface,
             x + kSizeMarkerOffset.x, y + kSizeMarkerOffset.y, true);
  }
  // This overlay spans the whole counter, so it is copied last, over the badge and the size
  // marker.
  if (unit.arrivalStatus == kHeldState) {
    copyCell(graphics, sheet, kHeldOverlayCell, kCounterSide, kCounterSide, surface, x, y, true);
  }
}

void drawPositionClass(GraphicsSystem& graphics, const UnitRecord& unit, int32_t surface, int32_t x, int32_t y,
                       bool withFortFrame) {
  const int32_t sheet = counterSheetPicture(unit.country);
  if (unit.entrenchClass == kDugIn) {
    copyCell(graphics, sheet, kDugInOverlayCell, kCounterSide, kCounterSide, surface, x, y, true);
  } else if (unit.entrenchClass == kInFort && withFortFrame) {
    // The frame starts outside the counter: for a counter at x 100 it begins at 98. Without
    // withFortFrame a unit in a fort gets no sign, while the dug-in overlay does not depend on it.
    copyCell(graphics, sheet, kFortFrameCell, kFortFrameSide, kFortFrameSide, surface, x - kFortFrameMargin,
             y - kFortFrameMargin, true);
  }
}

}  // namespace vostrel
