/*
 * Keeps the one overview state that drawing, clicking and the view box share, and derives the
 * map's area on the screen from it. The area is computed afresh on each call, so it follows the
 * margins, the scenario's size and the display layout.
 */
#include "game/overview/overview_map.h"

#include "data/game_database.h"
#include "game/overview/overview_area.h"
#include "gfx/system/display_layout.h"

namespace vostrel {

namespace {

// The box's corner on the screen, by display layout.
constexpr int32_t kSmallLayoutBoxX = 860;
constexpr int32_t kLargeLayoutBoxX = 1109;
constexpr int32_t kBoxY = 66;

}  // namespace

OverviewMapState& overviewMapState() {
  static OverviewMapState state;
  return state;
}

// Also forgets the last click target, so the next click scrolls even to the same place.
void resetOverviewMapState() { overviewMapState() = OverviewMapState{}; }

void overviewMapOrigin(int32_t& x, int32_t& y) {
  x = displayLayout == kDisplayLayout1280x1024 ? kLargeLayoutBoxX : kSmallLayoutBoxX;
  y = kBoxY;
}

OverviewArea overviewArea() {
  const OverviewMapState& state = overviewMapState();
  OverviewArea area;
  // With both margins still 0 the area is the whole box. Margins are halved in integers: a map 158
  // wide leaves (159 - 158) / 2 = 0, and the area is then 159, a pixel wider than the map.
  area.width = kOverviewWidth - 2 * state.marginX;
  area.height = kOverviewHeight - 2 * state.marginY;
  area.mapColumns = activeScenario().mapColumns;
  area.mapRows = activeScenario().mapRows;
  overviewMapOrigin(area.screenX, area.screenY);
  area.screenX += state.marginX;
  area.screenY += state.marginY;
  return area;
}

}  // namespace vostrel
