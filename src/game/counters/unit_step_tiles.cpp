/*
 * Draws units together with the state of their steps: as a small type symbol with dots, as a side
 * tile, or as a full counter with a tile and perhaps a refit pip for each occupied step. Each of
 * these forms selects the unit's counter sheet and then reads the shared current counter cell, so
 * no other selection may come between the two. A step state of 0 marks an empty slot and is
 * skipped; 1 is a full step and higher values are damaged ones.
 */
#include <array>
#include <cstddef>

#include "data/game_database.h"
#include "game/counters/counter_marks.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/side_tile_shade.h"
#include "game/counters/unit_counters.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/map_view_services.h"

namespace vostrel {

namespace {

// The lost tile and the hit overlay of the panel parts picture.
constexpr SheetPoint kLostStepTile{35, 603};
constexpr SheetPoint kHitStepTile{1, 603};
// Tiles start this far left of their slot, while the refit pip is placed from the slot itself.
constexpr int32_t kStepTileShift = 4;

// The refit pip's shadow is made in the panel parts picture.
constexpr SheetPoint kRefitShadowPlace{205, 34};
constexpr int32_t kRefitShadowLevel = 8;
constexpr SheetPoint kRefitShadowOffset{-3, 1};
constexpr SheetPoint kRefitPipOffset{-5, -1};

constexpr int32_t kOnMapLevel = 0;
constexpr int32_t kWithdrawnSymbolLevel = 12;
constexpr int32_t kAwaySymbolLevel = 10;
// A unit with this arrival turn gets its type symbol but neither step dots nor a bar.
constexpr uint8_t kNoArrival = 99;

// The step dots under a type symbol, by step state: full, damaged, worse.
constexpr int32_t kStepDotRow = 559;
constexpr int32_t kStepDotSide = 3;
constexpr int32_t kStepDotsTop = 11;
// Where the first dot stands for 0 to 4 occupied steps, so the row is centred.
constexpr std::array<int32_t, kUnitStepCount + 1> kStepDotsLeft{0, 6, 4, 2, 0};
constexpr std::array<SheetPoint, 2> kSymbolBars{{{361, 552}, {377, 552}}};
constexpr int32_t kSymbolBarHeight = 4;
constexpr int32_t kSymbolBarAbove = 5;

constexpr SheetPoint kMarkedTileCell{510, 420};
constexpr int32_t kMarkedTileLevel = 8;

// States 2 and 3 share the middle dot and anything above 3 takes the last one. State 0 would also
// give the middle dot, so the caller has to skip empty steps first.
constexpr int32_t stepDotX(uint8_t state) {
  if (state == 1) return 361;
  return state <= 3 ? 365 : 369;
}

int32_t occupiedSteps(const UnitRecord& unit) {
  int32_t count = 0;
  for (const uint8_t state : unit.stepStates) count += state != 0 ? 1 : 0;
  return count;
}

void drawStepDots(GraphicsSystem& graphics, const UnitRecord& unit, int32_t surface, int32_t x, int32_t y) {
  // The count chooses the starting point, but each dot is then placed by its slot index. With
  // slots 0 and 1 occupied the count is 2, so the dots start at x + 4 and x + 8.
  const int32_t left = x + kStepDotsLeft[static_cast<size_t>(occupiedSteps(unit))];
  for (size_t step = 0; step < unit.stepStates.size(); ++step) {
    const uint8_t state = unit.stepStates[step];
    if (state == 0) continue;
    copyCell(graphics, kPanelPartsPicture, {stepDotX(state), kStepDotRow}, kStepDotSide, kStepDotSide, surface,
             left + 4 * static_cast<int32_t>(step), y + kStepDotsTop, false);
  }
}

}  // namespace

void drawRefitPip(GraphicsSystem& graphics, int32_t sheet, int32_t surface, int32_t x, int32_t y) {
  // The pip's shape is first filled with black in a working spot of the panel parts picture, which
  // each call overwrites. The shadow is blended from there, and the pip is copied last so that it
  // covers the part of the shadow beneath it.
  graphics.qvgsSilhouetteBlit(sheet, kRefitPipCell.x, kRefitPipCell.y, kRefitPipSide, kRefitPipSide,
                              kPanelPartsPicture, kRefitShadowPlace.x, kRefitShadowPlace.y,
                              displayColour(graphics, 0, 0, 0));
  blendCell(graphics, kPanelPartsPicture, kRefitShadowPlace, kRefitPipSide, kRefitPipSide, surface,
            x + kRefitShadowOffset.x, y + kRefitShadowOffset.y, true, kRefitShadowLevel);
  copyCell(graphics, sheet, kRefitPipCell, kRefitPipSide, kRefitPipSide, surface, x + kRefitPipOffset.x,
           y + kRefitPipOffset.y, true);
}

bool drawUnitTypeSymbol(int16_t unitIndex, int32_t surface, int32_t x, int32_t y, int16_t bar) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (graphics == nullptr || unit == nullptr || unit->counterSymbol == 0) return false;
  selectCounterSheet(unit->country, unit->counterSymbol, false);
  if (!counterSheetPresent(unit->country)) return false;
  const int32_t sheet = counterSheetPicture(unit->country);
  const SheetPoint symbol = typeSymbolCell({currentCounterCell().x, currentCounterCell().y});
  // Units away from the map are shown faded, the withdrawn the most.
  int32_t level = kOnMapLevel;
  // The withdrawn flag affects the fading only while the unit is off the map; both levels differ
  // from kOnMapLevel, which is what selects the blend below.
  if (unit->onMap == 0) level = unit->withdrawn != 0 ? kWithdrawnSymbolLevel : kAwaySymbolLevel;
  const bool drawn = level == kOnMapLevel
                         ? copyCell(*graphics, sheet, symbol, kTypeSymbolWidth, kTypeSymbolHeight, surface, x, y, true)
                         : blendCell(*graphics, sheet, symbol, kTypeSymbolWidth, kTypeSymbolHeight, surface, x, y,
                                     true, level);
  if (unit->withdrawn != 0 || unit->arrivalTurn == kNoArrival) return drawn;
  if (unit->unitType == kUnitTypeCombat) drawStepDots(*graphics, *unit, surface, x, y);
  // Bars are numbered from 1: bar 1 uses the cell at x 361 and bar 2 the one at 377, while 0 or
  // any other number draws none. The bar fills rows y - 5 to y - 2, leaving one row free above the
  // symbol.
  if (bar >= 1 && bar <= static_cast<int16_t>(kSymbolBars.size())) {
    copyCell(*graphics, kPanelPartsPicture, kSymbolBars[static_cast<size_t>(bar - 1)], kTypeSymbolWidth,
             kSymbolBarHeight, surface, x, y - kSymbolBarAbove, true);
  }
  return drawn;
}

void drawUnitSideTile(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y, bool shaded, bool marked) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || unit.counterSymbol == 0) return;
  selectCounterSheet(unit.country, unit.counterSymbol, false);
  if (!counterSheetPresent(unit.country)) return;
  const SheetPoint tile{currentCounterCell().x + kSideTileOffset.x, currentCounterCell().y + kSideTileOffset.y};
  copyCell(*graphics, counterSheetPicture(unit.country), tile, kSideTileWidth, kCounterSide, surface, x, y, false);
  // Shading comes before the mark, so the mark is blended over the already shaded tile.
  if (shaded) shadeSideTile(*graphics, surface, x, y);
  if (marked) {
    blendCell(*graphics, kBattlePartsPicture, kMarkedTileCell, kSideTileWidth, kCounterSide, surface, x, y, true,
              kMarkedTileLevel);
  }
}

bool drawUnitWithSteps(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || unit.counterSymbol == 0) return false;
  const bool drawn = drawUnitCounter(unit, surface, x, y, -1, false);
  // The sheet is selected again because drawUnitCounter may have moved the current cell: for a
  // unit of the highlighted formation it composes the tinted picture, which can differ from the
  // shown one. Without this the side tiles could come from the wrong counter.
  selectCounterSheet(unit.country, shownCounterPicture(unit), false);
  const int32_t sheet = counterSheetPicture(unit.country);
  const SheetPoint sideTile{currentCounterCell().x + kSideTileOffset.x, currentCounterCell().y + kSideTileOffset.y};
  const bool eliminatedView = mapView().isEliminatedUnitsViewOn();
  for (size_t step = 0; step < unit.stepStates.size(); ++step) {
    const uint8_t state = unit.stepStates[step];
    if (state == 0) continue;
    const int32_t offset = kStepTileOffsets[step];
    const int32_t tileX = x - kStepTileShift + offset;
    // In this view each occupied step gets the lost tile, whatever its state, and hit marks are
    // left out.
    if (eliminatedView) {
      copyCell(*graphics, kPanelPartsPicture, kLostStepTile, kSideTileWidth, kCounterSide, surface, tileX, y, true);
    } else {
      if (state == 1) {
        copyCell(*graphics, sheet, sideTile, kSideTileWidth, kCounterSide, surface, tileX, y, true);
      } else {
        copyCell(*graphics, kPanelPartsPicture, stepStateTile(state), kSideTileWidth, kCounterSide, surface, tileX, y,
                 true);
      }
      // The hit overlay is keyed and goes on after the step tile, so the tile still shows through
      // around it.
      if (unit.stepHitMarks[step] != 0) {
        copyCell(*graphics, kPanelPartsPicture, kHitStepTile, kSideTileWidth, kCounterSide, surface, tileX, y, true);
      }
    }
    // The index is compared, not a count of occupied steps: with a refit count of 2 and only slots
    // 0 and 2 occupied, just slot 0 gets a pip. Passing the slot start puts the pip at slot - 5,
    // one pixel left of the tile at slot - 4.
    if (step < unit.refitCount) drawRefitPip(*graphics, sheet, surface, x + offset, y);
  }
  // Reports the counter alone; step tiles are attempted even when the counter could not be drawn.
  return drawn;
}

}  // namespace vostrel
