#include "game/view/edge_scroll.h"

#include <algorithm>

#include "data/game_database.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

// Near a corner the view moves diagonally.
constexpr int32_t kCornerZone = 100;

struct ScrollStep {
  int16_t columns = 0;
  int16_t rows = 0;
};

struct Point {
  int32_t x = 0;
  int32_t y = 0;
};

// The pointer in the window's logical pixels, the space the screen's size
// is given in. The platform keeps it as a desktop position (the client
// origin plus the logical point), so the origin comes off again; in a scaled
// full screen the desktop pixels would not match the screen's edges.
bool pointerInWindow(const GraphicsSystem& graphics, Point& point) {
  const platform::DisplayWindow* window = graphics.qvgsGetWindow();
  platform::ScreenPoint position;
  if (window == nullptr || !window->pointerPosition(position)) return false;
  const platform::ScreenPoint origin = window->clientOrigin();
  point = {position.x - origin.x, position.y - origin.y};
  return true;
}

// The step along one edge: towards the far end's corner, the near end's
// corner, or straight on. `along` runs along the edge, `length` is its size.
int16_t cornerTurn(int32_t along, int32_t length, int16_t nearCorner, int16_t farCorner, int16_t straight) {
  if (along >= length - kCornerZone) return farCorner;
  if (along <= kCornerZone) return nearCorner;
  return straight;
}

// The edges are looked at in the order left, top, right, bottom; the first
// the pointer touches decides.
bool edgeStep(Point pointer, int32_t width, int32_t height, ScrollStep& step) {
  const auto& [x, y] = pointer;
  if (x <= 0) {
    step = {-1, cornerTurn(y, height, -1, +1, 0)};
  } else if (y <= 0) {
    step = {cornerTurn(x, width, -1, +1, 0), -1};
  } else if (x >= width - 1) {
    step = {+1, cornerTurn(y, height, -1, +1, 0)};
  } else if (y >= height - 1) {
    step = {cornerTurn(x, width, -1, +1, 0), +1};
  } else {
    return false;
  }
  return true;
}

// Raised to 0 first, then lowered to `high`.
int16_t limited(int value, int high) { return static_cast<int16_t>(std::min(std::max(value, 0), high)); }

}  // namespace

ScrollTarget limitToScrollRange(int column, int row) {
  const MapViewLayout& layout = mapViewLayout();
  const ScenarioInfo& scenario = activeScenario();
  return {limited(column, scenario.mapColumns - layout.visibleColumns),
          limited(row, scenario.mapRows - layout.visibleRows + 1)};
}

int16_t edgeScroll() {
  if (isMapViewActive() == 0) return 0;
  GraphicsSystem* graphics = readyGraphicsSystem();
  Point pointer;
  if (graphics == nullptr || !pointerInWindow(*graphics, pointer)) return 0;
  ScrollStep step;
  if (!edgeStep(pointer, graphics->qvgsGetScreenWidth(), graphics->qvgsGetScreenHeight(), step)) return 0;
  if (activeScenario().mapColumns == 0) return 0;
  const MapView& view = mapViewState();
  const ScrollTarget target = limitToScrollRange(view.originColumn + step.columns, view.originRow + step.rows);
  scrollViewTo(target.column, target.row, 0);
  return 1;
}

}  // namespace vostrel
