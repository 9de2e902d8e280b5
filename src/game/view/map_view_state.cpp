/*
 * Supplies the map window's measurements and the one view state that scrolling, drawing and
 * pointer code share. Both live in function statics, built on first use.
 */
#include "game/view/map_view_state.h"

#include "gfx/system/display_layout.h"

namespace vostrel {

const MapViewLayout& mapViewLayout() {
  static const MapViewLayout small{.windowLeft = 1,
                                   .windowTop = 1,
                                   .windowWidth = 817,
                                   .windowHeight = 623,
                                   .visibleColumns = 27,
                                   .visibleRows = 19};
  static const MapViewLayout large{.windowLeft = 1,
                                   .windowTop = 1,
                                   .windowWidth = 1059,
                                   .windowHeight = 880,
                                   .visibleColumns = 35,
                                   .visibleRows = 27};
  // Chosen anew on each call, so a kept reference goes stale when the layout changes; other layout
  // values get the small window.
  return displayLayout == kDisplayLayout1280x1024 ? large : small;
}

MapView& mapViewState() {
  static MapView view;
  return view;
}

}  // namespace vostrel
