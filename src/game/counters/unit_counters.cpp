#include "game/counters/unit_counters.h"

#include <optional>
#include <string>

#include "data/game_database.h"
#include "game/counters/counter_marks.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/mark_colours.h"
#include "game/hexes/contents/hex_contents.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

// The 38 x 32 hex of the counter work picture in which a counter is composed
// before it is tinted onto a hex, and the counter's place inside it.
constexpr SheetPoint kScratchHex{124, 157};
constexpr SheetPoint kScratchCounter{130, 161};
constexpr SheetPoint kCounterInHex{6, 4};
constexpr int32_t kFormationTintLevel = 6;

constexpr SheetPoint kNumberCentre{13, 6};
// The two outlines that show a unit of the selected unit's sub-group.
constexpr SheetPoint kSubGroupShadowOffset{3, 16};
constexpr SheetPoint kSubGroupOutlineOffset{2, 15};
constexpr int32_t kSubGroupOutlineWidth = 14;
constexpr int32_t kSubGroupOutlineHeight = 9;

// How the highlight of a formation shows a unit: not at all, or tinted.
struct FormationHighlight {
  bool shown = false;
  uint32_t colour = 0;
};

// Commanders of the highlighted formation are white, its units yellow, and
// its attached units blue while inside their headquarters' range, else cyan.
FormationHighlight formationHighlightOf(const UnitRecord& unit) {
  const int16_t formation = getCurrentFormation();
  if (formation < 0) return {};
  if (isHqUnderHighlightedFormation(unit)) return {true, tintColour(kWhite)};
  if (unit.formationIndex != formation) return {};
  if (unit.attachedToHq == kAttachedInRange) return {true, unit.inHqRange != 0 ? tintColour(kBlue) : tintColour(kCyan)};
  return {true, tintColour(kYellow)};
}

// Selects the unit's sheet at the picture's cell (the blank counter's for a
// block beyond the sheet or with alt); none when nothing can be drawn.
std::optional<SheetPoint> selectDrawableCell(const UnitRecord& unit, int16_t picture, bool alt) {
  selectCounterSheet(unit.country, picture, alt);
  if (!counterSheetPresent(unit.country) || picture == 0) return std::nullopt;
  return SheetPoint{currentCounterCell().x, currentCounterCell().y};
}

// The tinted forms hide the identity whatever view the map shows.
int16_t tintedCounterPicture(const UnitRecord& unit) {
  return unit.genericCounter != 0 ? kGenericCounterPicture : unit.counterSymbol;
}

bool counterMarksShown(const UnitRecord& unit, bool alt) {
  return !identityHiddenInView(unit) && unit.graphicSuppressed == 0 && !alt &&
         unit.unitType != kUnitTypeHeadquarters;
}

void copyCounter(GraphicsSystem& graphics, const UnitRecord& unit, SheetPoint cell, int32_t surface, int32_t x,
                 int32_t y, bool keyed) {
  copyCell(graphics, counterSheetPicture(unit.country), cell, kCounterSide, kCounterSide, surface, x, y, keyed);
}

// Copies the counter (the generic one while the identity is hidden) into the
// work picture's scratch hex; none when nothing can be drawn.
std::optional<SheetPoint> composeScratchCounter(GraphicsSystem& graphics, const UnitRecord& unit) {
  const std::optional<SheetPoint> cell = selectDrawableCell(unit, tintedCounterPicture(unit), false);
  if (cell) copyCounter(graphics, unit, *cell, kCounterWorkPicture, kScratchCounter.x, kScratchCounter.y, false);
  return cell;
}

bool tintScratchHex(GraphicsSystem& graphics, int32_t surface, int32_t x, int32_t y, int32_t level, uint32_t colour) {
  return graphics.qvgsTintHex(kCounterWorkPicture, kScratchHex.x, kScratchHex.y, surface, x, y, level, colour);
}

// Outlines the units of the selected lead unit's sub-group, so that the
// player sees which counters move and fight with it.
void drawSubGroupOutline(GraphicsSystem& graphics, const UnitRecord& unit, int32_t surface, int32_t x, int32_t y) {
  if (unit.formationKey == 0 || unit.subFormation == 0) return;
  const UnitRecord* lead = recordAt(gameDatabase().units, firstSelectedUnit());
  if (lead == nullptr || lead->unitType == kUnitTypeHeadquarters || lead->subFormation != unit.subFormation) return;
  graphics.qvgsFrameRectColor(surface, x + kSubGroupShadowOffset.x, y + kSubGroupShadowOffset.y,
                              kSubGroupOutlineWidth, kSubGroupOutlineHeight, tintColour(kBlack));
  graphics.qvgsFrameRectColor(surface, x + kSubGroupOutlineOffset.x, y + kSubGroupOutlineOffset.y,
                              kSubGroupOutlineWidth, kSubGroupOutlineHeight, tintColour(kRed));
}

void drawCounterNumber(GraphicsSystem& graphics, int32_t surface, int32_t x, int32_t y, int32_t number) {
  const CounterNumberStyle& style = counterNumberStyle();
  drawBlackFacedText(graphics, surface, std::to_string(number), x + kNumberCentre.x, y + kNumberCentre.y, style.font,
                     style.edgeColour, false, kBitmapAlignCentre);
}

}  // namespace

bool drawUnitCounter(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y, int32_t number, bool alt) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return false;
  const std::optional<SheetPoint> cell = selectDrawableCell(unit, shownCounterPicture(unit), alt);
  if (!cell) return false;
  const FormationHighlight highlight = formationHighlightOf(unit);
  if (highlight.shown) {
    drawUnitCounterHighlighted(unit, surface, x - kCounterInHex.x, y - kCounterInHex.y, kFormationTintLevel,
                               highlight.colour);
  } else {
    copyCounter(*graphics, unit, *cell, surface, x, y, true);
  }
  if (counterMarksShown(unit, alt)) drawCounterMarks(*graphics, unit, *cell, surface, x, y);
  drawPositionClass(*graphics, unit, surface, x, y, true);
  if (number >= 0) drawCounterNumber(*graphics, surface, x, y, number);
  return true;
}

bool drawUnitCounterByIndex(int16_t unitIndex, int32_t surface, int32_t x, int32_t y, int32_t number, bool alt) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  return unit != nullptr && drawUnitCounter(*unit, surface, x, y, number, alt);
}

bool drawUnitCounterHighlighted(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y, int16_t level,
                                uint32_t colour) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const std::optional<SheetPoint> cell =
      graphics != nullptr ? composeScratchCounter(*graphics, unit) : std::optional<SheetPoint>{};
  if (!cell) return false;
  tintScratchHex(*graphics, surface, x, y, level, colour);
  const int32_t counterX = x + kCounterInHex.x;
  const int32_t counterY = y + kCounterInHex.y;
  const FormationHighlight highlight = formationHighlightOf(unit);
  if (highlight.shown) {
    tintScratchHex(*graphics, surface, x, y, kFormationTintLevel, highlight.colour);
  } else {
    copyCounter(*graphics, unit, *cell, surface, counterX, counterY, true);
  }
  if (counterMarksShown(unit, false)) {
    drawCounterMarks(*graphics, unit, *cell, surface, counterX, counterY);
    drawSubGroupOutline(*graphics, unit, surface, counterX, counterY);
  }
  drawPositionClass(*graphics, unit, surface, counterX, counterY, true);
  return true;
}

bool drawUnitCounterTinted(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y, int16_t level,
                           uint32_t colour) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const std::optional<SheetPoint> cell =
      graphics != nullptr ? composeScratchCounter(*graphics, unit) : std::optional<SheetPoint>{};
  if (!cell) return false;
  // The counter and its marks are tinted as one; a fort frame would reach
  // outside the counter and is left off.
  drawPositionClass(*graphics, unit, kCounterWorkPicture, kScratchCounter.x, kScratchCounter.y, false);
  if (unit.genericCounter == 0 && unit.unitType != kUnitTypeHeadquarters) {
    drawCounterMarks(*graphics, unit, *cell, kCounterWorkPicture, kScratchCounter.x, kScratchCounter.y);
  }
  return tintScratchHex(*graphics, surface, x, y, level, colour);
}

}  // namespace vostrel
