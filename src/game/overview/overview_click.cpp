#include "game/overview/overview_area.h"
#include "game/overview/overview_map.h"
#include "game/view/edge_scroll.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

// A press or a drag over the overview centres the map window on the point.
// The same target twice jumps once: a held button sends its point again
// and again.
void overviewMapClick(const InputEvent& event) {
  if (isMapViewActive() == 0) return;
  const OverviewArea area = overviewArea();
  int16_t column = 0;
  int16_t row = 0;
  int32_t columns = 0;
  int32_t rows = 0;
  overviewPixelToHex(event.x - area.screenX, event.y - area.screenY, column, row, columns, rows);
  const MapViewLayout& layout = mapViewLayout();
  // As far down as edge scrolling goes.
  const ScrollTarget target =
      limitToScrollRange(column - layout.visibleColumns / 2, row - layout.visibleRows / 2);
  OverviewMapState& state = overviewMapState();
  if (target.column == state.lastClickColumn && target.row == state.lastClickRow) return;
  state.lastClickColumn = target.column;
  state.lastClickRow = target.row;
  scrollViewTo(target.column, target.row, -1);
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
}

}  // namespace vostrel
