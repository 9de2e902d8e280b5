#include "game/view/map_viewport.h"

#include <algorithm>

#include "data/game_database.h"
#include "game/panels/redraw_request_ids.h"
#include "game/view/die_roll_popup.h"
#include "game/view/map_view_state.h"
#include "game/view/map_window_redraw.h"
#include "gfx/system/ready_graphics.h"
#include "loading/scenario_loading.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/map_view_services.h"

namespace vostrel {

namespace {

// A smooth scroll never runs away, whatever target it is given.
constexpr int kMostScrollSteps = 1001;

int16_t mapColumns() { return activeScenario().mapColumns; }
int16_t mapRows() { return activeScenario().mapRows; }

int16_t sign(int value) { return static_cast<int16_t>((value > 0) - (value < 0)); }

// The part of the map makeHexVisible keeps the view inside: the map size
// bytes of the scenario description are its end column and row, the two
// bytes after them its first column and row.
ScenarioRect viewLimitRect() {
  const ScenarioInfo& scenario = activeScenario();
  return {.firstColumn = scenario.reserved2[0],
          .endColumn = scenario.mapColumns,
          .firstRow = scenario.reserved2[1],
          .endRow = scenario.mapRows};
}

// Raised to `low` first, then lowered to `high`: on a map smaller than the
// view the upper limit is negative and wins.
int16_t raiseThenLower(int value, int low, int high) {
  return static_cast<int16_t>(std::min(std::max(value, low), high));
}

struct Origin {
  int16_t column;
  int16_t row;
};

// The origin that puts the hex in the middle of the view, kept inside the
// map; the top map row is left to the partly shown top row of the window.
Origin centredOrigin(int16_t column, int16_t row) {
  const MapViewLayout& layout = mapViewLayout();
  return {raiseThenLower(column - layout.visibleColumns / 2, 0, mapColumns() - layout.visibleColumns),
          raiseThenLower(row - layout.visibleRows / 2, 1, mapRows() - layout.visibleRows)};
}

}  // namespace

void getViewOrigin(int16_t& column, int16_t& row) {
  column = mapViewState().originColumn;
  row = mapViewState().originRow;
}

void setViewOrigin(int16_t column, int16_t row) {
  mapViewState().originColumn = column;
  mapViewState().originRow = row;
}

void setMapShown(int16_t shown) { mapViewState().mapShown = shown; }

int16_t isMapViewActive() { return isScenarioLoaded() != 0 && mapViewState().mapShown != 0 ? 1 : 0; }

int16_t scrollDirection(int16_t oldColumn, int16_t oldRow) {
  const MapView& view = mapViewState();
  const int16_t across = sign(view.originColumn - oldColumn);
  const int16_t down = sign(view.originRow - oldRow);
  // Indexed [across + 1][down + 1].
  static constexpr int16_t kDirections[3][3] = {{6, 5, 4}, {7, -1, 3}, {0, 1, 2}};
  return kDirections[across + 1][down + 1];
}

void scrollViewTo(int16_t column, int16_t row, int16_t mode) {
  eraseDieRollPopup();
  MapView& view = mapViewState();
  int16_t previousColumn = view.originColumn;
  int16_t previousRow = view.originRow;
  column = std::max<int16_t>(column, 0);
  row = std::max<int16_t>(row, 0);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (mode == -1) {
    setViewOrigin(column, row);
    const DisplayLock lock(graphics);
    view.fullRedraw = 1;
    redrawMapWindow(kRedrawAllHexes, 0);
    return;
  }
  for (int step = 0; step < kMostScrollSteps && (view.originColumn != column || view.originRow != row); ++step) {
    view.originColumn = static_cast<int16_t>(view.originColumn + sign(column - view.originColumn));
    view.originRow = static_cast<int16_t>(view.originRow + sign(row - view.originRow));
    const int16_t direction = scrollDirection(previousColumn, previousRow);
    {
      // Released after every step, so that the render thread can present it.
      const DisplayLock lock(graphics);
      drawScrollStrip(direction);
      redrawMapWindow(kRedrawDueHexes, 1);
    }
    previousColumn = view.originColumn;
    previousRow = view.originRow;
  }
  mapView().requestPanelRedraw(kOverviewViewBoxRequest, 1);
}

int16_t centreViewOn(int16_t column, int16_t row, bool testOnly, bool forceFull) {
  MapView& view = mapViewState();
  if (forceFull) {
    view.fullRedraw = 1;
    redrawMapWindow(kRedrawAllHexes, 0);
  }
  const Origin target = centredOrigin(column, row);
  if (target.column == view.originColumn && target.row == view.originRow) return 0;
  if (!testOnly) scrollViewTo(target.column, target.row, 0);
  return 1;
}

void scrollViewToHex(int16_t column, int16_t row, bool mark) {
  // Column or row 0 is how the editor pages say "no hex".
  if (column == 0 || row == 0) return;
  if (mark) markSelectedHex(column, row);
  const MapViewLayout& layout = mapViewLayout();
  Origin target = centredOrigin(column, row);
  // A map no larger than the view starts at its corner.
  if (mapColumns() <= layout.visibleColumns) target.column = 0;
  if (mapRows() <= layout.visibleRows) target.row = 0;
  scrollViewTo(target.column, target.row, 0);
  mapView().requestPanelRedraw(kMapWindowRequest, kMapDirtyHexesLevel);
}

int16_t isHexInView(int16_t column, int16_t row, bool withMargin) {
  const MapView& view = mapViewState();
  const MapViewLayout& layout = mapViewLayout();
  const int margin = withMargin ? 1 : 0;
  const bool columnInside =
      column >= view.originColumn + margin && column < view.originColumn + layout.visibleColumns - margin;
  const bool rowInside = row >= view.originRow + margin && row < view.originRow + layout.visibleRows - margin;
  return columnInside && rowInside ? 1 : 0;
}

void makeHexVisible(int16_t column, int16_t row) {
  if (isHexInView(column, row, true) != 0) return;
  const MapView& view = mapViewState();
  const MapViewLayout& layout = mapViewLayout();
  int targetColumn = view.originColumn;
  int targetRow = view.originRow;
  for (bool moved = true; moved;) {
    const int columnBefore = targetColumn;
    const int rowBefore = targetRow;
    if (column >= targetColumn + layout.visibleColumns - 1) {
      ++targetColumn;
    } else if (column < targetColumn + 1) {
      --targetColumn;
    }
    if (row >= targetRow + layout.visibleRows - 1) {
      ++targetRow;
    } else if (row < targetRow + 1) {
      --targetRow;
    }
    moved = targetColumn != columnBefore || targetRow != rowBefore;
  }
  const ScenarioRect limit = viewLimitRect();
  targetColumn = std::max(0, int{raiseThenLower(targetColumn, limit.firstColumn,
                                                  limit.endColumn - layout.visibleColumns)});
  targetRow = std::max(0, int{raiseThenLower(targetRow, limit.firstRow, limit.endRow - layout.visibleRows)});
  scrollViewTo(static_cast<int16_t>(targetColumn), static_cast<int16_t>(targetRow), 0);
}

void clampViewOrigin() {
  const MapView& view = mapViewState();
  const MapViewLayout& layout = mapViewLayout();
  const int16_t column = raiseThenLower(view.originColumn, 0, mapColumns() - layout.visibleColumns);
  const int16_t row = raiseThenLower(view.originRow, 0, mapRows() - layout.visibleRows);
  if (column != view.originColumn || row != view.originRow) scrollViewTo(column, row, 0);
}

MapBitmapSize mapBitmapSize() {
  const int32_t width = mapPictureWidth(mapColumns());
  const int32_t height = mapPictureHeight(mapRows());
  return {.width = width, .height = height, .bytes = width * height * 2};
}

}  // namespace vostrel
