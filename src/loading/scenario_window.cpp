#include "loading/scenario_window.h"

#include <algorithm>

namespace vostrel {

namespace {

// One hex of margin on each side of the area, in the window's coordinates.
constexpr int kWindowMargin = 2;

uint8_t areaEndToPlayEnd(uint8_t areaEnd, uint8_t mapSize) {
  return static_cast<uint8_t>(areaEnd == mapSize ? areaEnd - 1 : areaEnd + 1);
}

uint8_t areaStartToPlayStart(uint8_t areaStart) { return areaStart == 0 ? 1 : areaStart; }

// The outer ring of hexes is never played.
uint8_t lastPlayedEnd(uint8_t mapSize) { return static_cast<uint8_t>(mapSize > 0 ? mapSize - 1 : 0); }

}  // namespace

SavedWindowBounds scenarioBounds(const ScenarioInfo& scenario, const BattleInfo& battle) {
  return SavedWindowBounds{.areaLeft = scenario.areaLeft,
                           .areaTop = scenario.areaTop,
                           .areaRight = scenario.areaRight,
                           .areaBottom = scenario.areaBottom,
                           .playEndColumn = scenario.playEndColumn,
                           .playEndRow = scenario.playEndRow,
                           .playFirstColumn = scenario.playFirstColumn,
                           .playFirstRow = scenario.playFirstRow,
                           .mapColumns = battle.mapColumns,
                           .mapRows = battle.mapRows};
}

SavedWindowBounds& savedWindowBounds() {
  static SavedWindowBounds bounds;
  return bounds;
}

bool scenarioIsWindowed(const ScenarioInfo& scenario, int windowMode) {
  return windowMode != 0 && scenario.ownPictures == 0;
}

void placeScenarioWindow(ScenarioInfo& scenario, BattleInfo& battle, int windowMode, SavedWindowBounds& saved) {
  scenario.windowOffsetColumn = 0;
  scenario.windowOffsetRow = 0;
  scenario.windowed = 0;
  if (!scenarioIsWindowed(scenario, windowMode)) return;

  scenario.windowed = 1;
  saved = scenarioBounds(scenario, battle);
  // Even columns lie half a hex lower than odd ones, so a window that began
  // on an odd column would turn every column's hexsides and its cut of the
  // big map half a hex out of place: the window starts a column earlier then.
  if (scenario.areaLeft != 0) scenario.windowOffsetColumn = static_cast<uint8_t>((scenario.areaLeft - 1) & ~1);
  if (scenario.areaTop != 0) scenario.windowOffsetRow = static_cast<uint8_t>(scenario.areaTop - 1);
  scenario.areaLeft = 0;
  scenario.areaTop = 0;
  // An area end before its offset (a damaged description) leaves a window of
  // at least the margin instead of wrapping round to a huge map.
  const int right = std::max(scenario.areaRight - scenario.windowOffsetColumn + kWindowMargin, kWindowMargin);
  const int bottom = std::max(scenario.areaBottom - scenario.windowOffsetRow + kWindowMargin, kWindowMargin);
  // The window ends with the battle's map, not with a map as large as the
  // battle's beginning at the offset.
  const int columnsLeft = std::max(0, battle.mapColumns - scenario.windowOffsetColumn);
  const int rowsLeft = std::max(0, battle.mapRows - scenario.windowOffsetRow);
  scenario.areaRight = static_cast<uint8_t>(std::min(right, columnsLeft));
  scenario.areaBottom = static_cast<uint8_t>(std::min(bottom, rowsLeft));
  battle.mapColumns = scenario.areaRight;
  battle.mapRows = scenario.areaBottom;
}

void setScenarioPlayArea(ScenarioInfo& scenario, BattleInfo& battle, int windowMode) {
  const uint8_t columns = battle.mapColumns;
  const uint8_t rows = battle.mapRows;
  if (scenario.ownPictures != 0 || windowMode != 0) {
    scenario.playEndColumn = lastPlayedEnd(columns);
    scenario.playEndRow = lastPlayedEnd(rows);
    scenario.playFirstColumn = 1;
    scenario.playFirstRow = 1;
    battle.playArea = {scenario.playEndColumn, scenario.playEndRow, scenario.playFirstColumn, scenario.playFirstRow};
    return;
  }
  scenario.playEndColumn = areaEndToPlayEnd(scenario.areaRight, columns);
  scenario.playEndRow = areaEndToPlayEnd(scenario.areaBottom, rows);
  scenario.playFirstColumn = areaStartToPlayStart(scenario.areaLeft);
  scenario.playFirstRow = areaStartToPlayStart(scenario.areaTop);
}

}  // namespace vostrel
