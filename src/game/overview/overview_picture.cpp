#include <algorithm>

#include "data/game_database.h"
#include "game/overview/overview_area.h"
#include "game/overview/overview_map.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/view/map_view_state.h"
#include "gfx/drawing/hexes/hex_mask.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/display_switches.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/pictures/map_picture_slots.h"

namespace vostrel {

namespace {

struct ScaledMap {
  int32_t sourceWidth = 0;  // the part of the whole-map picture shown
  int32_t sourceHeight = 0;
  int32_t width = 0;  // its size in the box
  int32_t height = 0;
};

// The whole map fitted into the box with its proportions kept. The scale is
// kept as a 32-bit float, as the box's layout was made with, but the sizes
// are divided in double: a float division would round 3008 / (3008 / 159)
// up to 159 where the float scale gives 158.99..., and the map would stand a
// pixel wider than its margins allow for.
ScaledMap scaledMap(GraphicsSystem& graphics) {
  ScaledMap map;
  const int32_t columns = activeScenario().mapColumns;
  const int32_t rows = activeScenario().mapRows;
  int32_t width = 0;
  int32_t height = 0;
  if (columns == 0 || rows == 0 || !graphics.qvgsGetPictureDims(kMapWorkPicture, width, height)) return map;
  // The picture's width is padded to a multiple of 8; the padding is no map.
  map.sourceWidth = std::min(width, columns * kHexColumnPitch + (kHexBoxWidth - kHexColumnPitch));
  map.sourceHeight = std::min(height, mapPictureHeight(rows));
  if (map.sourceWidth <= 0 || map.sourceHeight <= 0) return {};
  float scale = static_cast<float>(map.sourceWidth) / static_cast<float>(kOverviewWidth);
  if (map.sourceHeight / static_cast<double>(scale) >= kOverviewHeight) {
    scale = static_cast<float>(map.sourceHeight) / static_cast<float>(kOverviewHeight);
  }
  map.width = static_cast<int32_t>(map.sourceWidth / static_cast<double>(scale));
  map.height = static_cast<int32_t>(map.sourceHeight / static_cast<double>(scale));
  return map;
}

void presentOverview(GraphicsSystem& graphics) {
  int32_t x = 0;
  int32_t y = 0;
  overviewMapOrigin(x, y);
  const DisplayLock lock(&graphics);
  graphics.qvgsBlit(kOverviewPicture, 0, 0, kOverviewWidth, kOverviewHeight, kScreenBackgroundPicture, x, y);
  requestPanelRedraw(kOverviewViewBoxRequest, 1);
  graphics.qvgsInvalidateRect(x, y, kOverviewWidth, kOverviewHeight);
}

}  // namespace

void drawOverviewMap(int16_t mode, int16_t present) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const bool highlight = mode == kOperationHighlightMode;
  const bool unitDots = !highlight && getDisplayOption(SWITCH_STRAT_UNITS) != 0;
  const bool frontLineDots = !highlight && getDisplayOption(SWITCH_STRAT_FRONT_LINE) != 0;
  {
    const DisplayLock lock(graphics);
    int32_t boxX = 0;
    int32_t boxY = 0;
    overviewMapOrigin(boxX, boxY);
    // The margins show the side panel's own background.
    graphics->qvgsBlit(kScreenBackgroundPicture, boxX, boxY, kOverviewWidth, kOverviewHeight, kOverviewPicture, 0, 0);
    const ScaledMap map = scaledMap(*graphics);
    OverviewMapState& state = overviewMapState();
    state.marginX = static_cast<int16_t>((kOverviewWidth - map.width) / 2);
    state.marginY = static_cast<int16_t>((kOverviewHeight - map.height) / 2);
    if (map.width > 0 && map.height > 0) {
      graphics->qvgsStretchBlit(kMapWorkPicture, 0, 0, map.sourceWidth, map.sourceHeight, kOverviewPicture,
                                state.marginX, state.marginY, map.width, map.height);
    }
    if (unitDots || frontLineDots || highlight) markOverviewDots(mode, unitDots, frontLineDots);
  }
  if (present != 0) presentOverview(*graphics);
}

void redrawOverviewMap() { drawOverviewMap(0, 1); }

}  // namespace vostrel
