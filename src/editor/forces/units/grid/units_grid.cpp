/*
 * Lays out the current country's units as pages of counters and moves the current unit among them.
 * fillUnitsGrid writes list indices into the shared page state, drawUnitsGrid paints those cells,
 * and pressUnitsGrid reads them back to turn a mouse position into a unit. The cells hold indices
 * and not records, so after a change of unit list, country, view or page the grid has to be
 * refilled before it is drawn or pressed; pageUnitsGrid does the refill and the draw together. The
 * selecting itself is left to selectUnitsPageUnit.
 */
#include "editor/forces/units/grid/units_grid.h"

#include "data/game_database.h"
#include "editor/scenario_variants.h"
#include "editor/forces/units/fields/unit_field_controls.h"
#include "editor/forces/units/units_page_state.h"
#include "editor/forces/units/units_selection.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/unit_counters.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/text_alignment.h"
#include "gfx/colour_packing.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int32_t kUnitsGridLeft = 822;
constexpr int32_t kUnitsGridTop = 214;
constexpr int32_t kUnitsGridPitch = 34;
constexpr int32_t kUnitsGridCellSize = 30;
constexpr int32_t kUnitsCounterSize = 26;
constexpr uint8_t kUnitsAsHistoric = 0;

// The classes each view shows; 0 shows every class.
uint8_t unitsViewClass(int16_t view) {
  switch (view) {
    case kUnitsViewCombat: return kUnitTypeCombat;
    case kUnitsViewArtillery: return kUnitTypeArtillery;
    case kUnitsViewSupport: return kUnitTypeSupport;
    case kUnitsViewHeadquarters: return kUnitTypeHeadquarters;
    default: return 0;
  }
}

bool isUnitOfUnitsCountry(const UnitRecord& unit) { return unit.country == unitsPageState().country; }

// Column 0, row 0 stands for no place on the map; a unit at column 0, row 5 still counts as
// placed.
bool isUnitsUnitPlaced(const UnitRecord& unit) { return unit.column != 0 || unit.row != 0; }

// A scenario cut out of its battle shows the units placed outside its window.
bool isUnitsUnitOffScenario(const UnitRecord& unit) {
  const ScenarioInfo& scenario = activeScenario();
  if (scenario.ownPictures != 0 || !isUnitsUnitPlaced(unit)) return false;
  // The window's edges belong to it: with areaLeft 10 and areaRight 40, columns 10 and 40 are
  // inside and 41 is off.
  return unit.column < scenario.areaLeft || unit.column > scenario.areaRight || unit.row < scenario.areaTop ||
         unit.row > scenario.areaBottom;
}

void drawUnitsGridCounter(GraphicsSystem& graphics, int16_t cell, int32_t x, int32_t y, bool withCounter) {
  const UnitsPageState& state = unitsPageState();
  const bool rgb555 = graphics.qvgsIsRgb555();
  const UnitRecord* unit = cell != kUnitsGridOtherClass ? recordAt(gameDatabase().units, cell) : nullptr;
  if (cell != kUnitsGridOtherClass && unit == nullptr) return;  // a deleted unit until the grid is refilled
  const bool current = cell == state.currentUnit;
  const uint8_t grey = current ? 0 : 128;
  graphics.qvgsFrameRectRgb(kScreenWorkPicture, x, y, kUnitsGridCellSize, kUnitsGridCellSize, grey, current ? 255 : 128,
                            grey);
  if (!withCounter) return;
  // After the check above, a null unit can only mean a kUnitsGridOtherClass cell, which keeps its
  // place in the grid but shows a blank counter.
  if (unit == nullptr || unit->counterSymbol == 0) {
    drawNationBlankCounter(state.country, kScreenWorkPicture, x + 2, y + 2, 0);
    return;
  }
  // The first case that fits wins, so the current unit gets its cyan tint only when none of the
  // cases before it applies. The green frame drawn above marks it in those other cases.
  if (isUnitsUnitOffScenario(*unit)) {
    drawUnitCounterTinted(*unit, kScreenWorkPicture, x - 4, y - 2, 4, 0xFF00FF);
    graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, "*Map", x + 15, y + 9,
                                packColour(rgb555, 0, 0, 0), packColour(rgb555, 255, 255, 0), 1, true,
                                kBitmapAlignCentre, kNoBackground);
  } else if (currentScenarioVariant() != 0 && unit->variantStatus == kUnitsAsHistoric) {
    drawUnitCounterTinted(*unit, kScreenWorkPicture, x - 4, y - 2, 8, 0x800080);
  } else if (!isUnitsUnitPlaced(*unit)) {
    drawUnitCounterTinted(*unit, kScreenWorkPicture, x - 4, y - 2, 8, 0x000000);
  } else if (current) {
    drawUnitCounterTinted(*unit, kScreenWorkPicture, x - 4, y - 2, 8, 0x00FFFF);
  } else {
    drawUnitCounter(*unit, kScreenWorkPicture, x + 2, y + 2, -1, false);
  }
}

}  // namespace

int32_t unitsGridShift() {
  const ControlRecord* area = findScreenControl(kUnitsGridArea);
  return area != nullptr && area->layoutX[0] != 0 ? area->x - area->layoutX[0] : 0;
}

bool isUnitInUnitsView(int index) {
  const UnitRecord* unit = recordAt(gameDatabase().units, index);
  if (unit == nullptr || !isUnitOfUnitsCountry(*unit)) return false;
  const uint8_t viewClass = unitsViewClass(unitsPageState().view);
  return viewClass == 0 || unit->unitType == viewClass;
}

bool findNeighbourUnits(int16_t& next, int16_t& previous, int16_t index) {
  next = -1;
  previous = -1;
  const int count = static_cast<int>(gameDatabase().units.size());
  // The list is walked in full: next keeps the first match past index, while previous is
  // overwritten until index is reached. With units 2, 5 and 9 in view, index 5 gives 9 and 2, and
  // index 6 gives 9 and 5, so index itself need not be in view.
  for (int unit = 0; unit < count; ++unit) {
    if (!isUnitInUnitsView(unit)) continue;
    if (unit > index && next == -1) next = static_cast<int16_t>(unit);
    if (unit < index) previous = static_cast<int16_t>(unit);
  }
  return next != -1 || previous != -1;
}

void fillUnitsGrid() {
  UnitsPageState& state = unitsPageState();
  for (auto& column : state.grid) column.fill(-1);
  state.countryUnitCount = 0;
  if (state.country < 0) return;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  const int32_t skipped = kUnitsGridCells * state.gridPage;
  for (size_t index = 0; index < units.size(); ++index) {
    if (!isUnitOfUnitsCountry(units[index])) continue;
    // Units out of view take a place too, so a change of view does not renumber the others. On
    // page 1 the country's 80th unit has 79 before it: 79 - 72 = 7, which is column 1, row 1. The
    // count runs on past the page's last cell because hasNextUnitsGridPage needs the country's
    // total.
    const int32_t place = state.countryUnitCount++ - skipped;
    if (place < 0 || place >= kUnitsGridCells) continue;
    state.grid[static_cast<size_t>(place % kUnitsGridColumns)][static_cast<size_t>(place / kUnitsGridColumns)] =
        isUnitInUnitsView(static_cast<int>(index)) ? static_cast<int16_t>(index) : kUnitsGridOtherClass;
  }
}

void drawUnitsGrid(bool changedOnly) {
  UnitsPageState& state = unitsPageState();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || state.country < 0) return;
  const DisplayLock lock(graphics);
  setCounterNumberStyle(-1, -1);
  const int32_t shift = unitsGridShift();
  for (int column = 0; column < kUnitsGridColumns; ++column) {
    for (int row = 0; row < kUnitsGridRows; ++row) {
      const int16_t cell = state.grid[static_cast<size_t>(column)][static_cast<size_t>(row)];
      const int32_t x = shift + kUnitsGridLeft + kUnitsGridPitch * column;
      const int32_t y = kUnitsGridTop + kUnitsGridPitch * row;
      if (cell == -1) {
        if (changedOnly) continue;
        graphics->qvgsFrameRectRgb(kScreenWorkPicture, x, y, kUnitsGridCellSize, kUnitsGridCellSize, 128, 0, 128);
        graphics->qvgsFillRectRgb(kScreenWorkPicture, x + 2, y + 2, kUnitsCounterSize, kUnitsCounterSize, 255, 0, 255);
        continue;
      }
      const bool changed = cell == state.currentUnit || cell == state.previousCurrentUnit;
      if (changedOnly && !changed) continue;
      drawUnitsGridCounter(*graphics, cell, x, y, true);
    }
  }
  // Set only after the cells are drawn: the next changedOnly call then repaints this cell and
  // takes its green frame off once another unit is current.
  state.previousCurrentUnit = state.currentUnit;
  graphics->qvgsAddDirtyRect(shift + 820, 208, 203, 557);
}

bool hasNextUnitsGridPage() {
  const UnitsPageState& state = unitsPageState();
  // With 72 units page 0 is the last, since 72 > 72 fails; a 73rd unit opens page 1.
  return state.countryUnitCount > kUnitsGridCells * (state.gridPage + 1);
}

void ensureCurrentUnitInView() {
  UnitsPageState& state = unitsPageState();
  if (state.country < 0) return;
  // The country's first unit is itself -1 when the country has no units.
  if (state.currentUnit == -1) state.currentUnit = state.firstUnitOfCountry[static_cast<size_t>(state.country)];
  if (isUnitInUnitsView(state.currentUnit)) return;
  int16_t next = -1;
  int16_t previous = -1;
  findNeighbourUnits(next, previous, state.currentUnit);
  // With no neighbour on either side the current unit stays as it is, out of view.
  if (previous != -1) {
    selectUnitsPageUnit(previous, false);
  } else if (next != -1) {
    selectUnitsPageUnit(next, false);
  }
}

void pageUnitsGrid(int16_t id) {
  UnitsPageState& state = unitsPageState();
  if (state.country < 0) return;
  if (id == 78) {
    // No upper limit is tested here, so the caller has to ask hasNextUnitsGridPage first.
    ++state.gridPage;
  } else if (id == 76) {
    if (state.gridPage > 0) --state.gridPage;
  } else {
    ensureCurrentUnitInView();
    std::vector<UnitRecord>& units = gameDatabase().units;
    // Only support units keep a supportAction. The sweep covers the whole list, not just the
    // current country's units.
    for (UnitRecord& unit : units) {
      if (unit.unitType != kUnitTypeSupport) unit.supportAction = 0;
    }
    // This has to follow ensureCurrentUnitInView, which may change the current unit. Places are
    // counted among the country's units, as in fillUnitsGrid: 100 of them before the current unit
    // give page 100 / 72 = 1.
    int32_t before = 0;
    for (int index = 0; index < state.currentUnit && static_cast<size_t>(index) < units.size(); ++index) {
      if (isUnitOfUnitsCountry(units[static_cast<size_t>(index)])) ++before;
    }
    state.gridPage = static_cast<int16_t>(before / kUnitsGridCells);
  }
  fillUnitsGrid();
  drawUnitsGrid(false);
}

void stepUnitsPageUnit(bool backwards) {
  UnitsPageState& state = unitsPageState();
  const int16_t first = backwards ? state.previousUnit : state.nextUnit;
  const int16_t other = backwards ? state.nextUnit : state.previousUnit;
  const int16_t target = first != -1 ? first : other;
  if (target == -1) return;
  selectUnitsPageUnit(target, false);
  pageUnitsGrid(0);
}

int16_t pressUnitsGrid(const InputEvent& event) {
  UnitsPageState& state = unitsPageState();
  const int32_t left = unitsGridShift() + kUnitsGridLeft;
  // Presses left of or above the grid are turned away before the division, which truncates towards
  // zero and would put an offset of -10 in column 0.
  if (event.x < left || event.y < kUnitsGridTop) return state.currentUnit;
  commitUnitEdit();
  const int32_t column = (event.x - left) / kUnitsGridPitch;
  const int32_t row = (event.y - kUnitsGridTop) / kUnitsGridPitch;
  // The pitch includes the gap after a cell: offset 33 is still column 0, 34 is column 1, and 204
  // gives column 6, outside the grid.
  if (column >= kUnitsGridColumns || row >= kUnitsGridRows) return state.currentUnit;
  const int16_t cell = state.grid[static_cast<size_t>(column)][static_cast<size_t>(row)];
  if (cell != -1 && cell != kUnitsGridOtherClass && cell != state.currentUnit) {
    selectUnitsPageUnit(cell, false);
    // The page stays the same, so only the old and the new current cells need painting.
    drawUnitsGrid(true);
  }
  return state.currentUnit;
}

}  // namespace vostrel
