#include <algorithm>

#include "game/overview/overview_area.h"
#include "game/overview/overview_map.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
#include "rules/battles/battle_setup.h"

// The rectangle round the part of the map the map window shows. It is drawn
// into the screen's work picture over the overview, so that the overview can
// be redrawn under it and the box moved without redrawing the overview.

namespace vostrel {

namespace {

// The battle marker, drawn in place of the box while a battle is set up.
constexpr int32_t kMarkerPicture = 17;
constexpr int32_t kBattleMarkerX = 282;
constexpr int32_t kBattleMarkerY = 1;
constexpr int32_t kBattleMarkerWidth = 23;
constexpr int32_t kBattleMarkerHeight = 18;
// From the battle hex's point to the marker's corner.
constexpr int32_t kBattleMarkerLeft = 12;
constexpr int32_t kBattleMarkerUp = 10;

struct Rgb {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};
constexpr Rgb kBoxColour{0, 0, 0};
constexpr Rgb kBoxShadowColour{255, 255, 255};
constexpr Rgb kTransparent{255, 0, 255};

bool operator==(const OverviewBox& a, const OverviewBox& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The box for the view origin (column, row), on the screen.
OverviewBox viewBoxAt(int16_t column, int16_t row, const OverviewArea& area) {
  const MapViewLayout& layout = mapViewLayout();
  int32_t x = 0;
  int32_t y = 0;
  int32_t columns = 0;
  int32_t rows = 0;
  hexToOverviewPixel(column, row, x, y, columns, rows);
  OverviewBox box;
  box.width = std::min(layout.visibleColumns * area.width / area.mapColumns, area.width - 1);
  box.height = std::min(layout.visibleRows * area.height / area.mapRows, area.height - 1);
  box.x = area.screenX + std::min(x, area.width - box.width);
  box.y = area.screenY + std::min(y, area.height - box.height);
  return box;
}

// The box's outline, and its copy a pixel right and down.
void drawOutline(GraphicsSystem& graphics, const OverviewBox& box, int32_t shift, Rgb colour) {
  graphics.qvgsFrameRectRgb(kScreenWorkPicture, box.x + shift, box.y + shift, box.width, box.height, colour.red,
                            colour.green, colour.blue);
}

void drawBattleMarker(GraphicsSystem& graphics, const OverviewArea& area) {
  int16_t column = -1;
  int16_t row = -1;
  selectedBattleHex(&column, &row);
  int32_t x = 0;
  int32_t y = 0;
  int32_t columns = 0;
  int32_t rows = 0;
  hexToOverviewPixel(column, row, x, y, columns, rows);
  graphics.qvgsTrans(kMarkerPicture, kBattleMarkerX, kBattleMarkerY, kBattleMarkerWidth, kBattleMarkerHeight,
                     kScreenWorkPicture, area.screenX + x - kBattleMarkerLeft, area.screenY + y - kBattleMarkerUp);
}

// The whole overview box, and the pixel that the box's shadow may reach
// beyond it.
void presentOverviewBox(GraphicsSystem& graphics) {
  int32_t x = 0;
  int32_t y = 0;
  overviewMapOrigin(x, y);
  graphics.qvgsInvalidateRect(x, y, kOverviewWidth + 1, kOverviewHeight + 1);
}

}  // namespace

void drawOverviewViewBox(int16_t column, int16_t row, int16_t erase) {
  OverviewMapState& state = overviewMapState();
  if (state.viewBoxEnabled == 0) return;
  const OverviewArea area = overviewArea();
  if (!area.holdsMap()) return;
  if (column == -1 || row == -1) getViewOrigin(column, row);
  const OverviewBox box = viewBoxAt(column, row, area);
  if (erase == 0 && box == state.lastBox) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  if (state.lastBox.x != -1) {
    drawOutline(*graphics, state.lastBox, 0, kTransparent);
    drawOutline(*graphics, state.lastBox, 1, kTransparent);
  }
  if (erase != 0) {
    state.lastBox = OverviewBox{};
  } else if (isBattlePanelOpen() != 0) {
    drawBattleMarker(*graphics, area);
  } else {
    drawOutline(*graphics, box, 1, kBoxShadowColour);
    drawOutline(*graphics, box, 0, kBoxColour);
    state.lastBox = box;
  }
  presentOverviewBox(*graphics);
}

}  // namespace vostrel
