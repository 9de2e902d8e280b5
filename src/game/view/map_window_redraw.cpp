#include "game/view/map_window_redraw.h"

#include "data/game_database.h"
#include "game/panels/redraw_request_ids.h"
#include "game/view/briefing_boxes.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "game/view/moving_counter.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/map_view_services.h"
#include "ui/services/map_screen_services.h"

namespace vostrel {

namespace {

constexpr int32_t kPanelFramePicture = 29;
constexpr int32_t kPanelFrameWidth = 817;
constexpr int32_t kPanelFrameHeight = 70;
// 13/16 frame over 3/16 map.
constexpr int32_t kPanelFrameBlendLevel = 3;

struct ScreenPoint {
  int32_t x;
  int32_t y;
};

ScreenPoint panelFramePosition() {
  return displayLayout == kDisplayLayout1280x1024 ? ScreenPoint{122, 811} : ScreenPoint{1, 555};
}

// One position of the drawn block: the hex it holds and where that hex's
// picture lies on the map surface.
struct BlockPosition {
  int blockColumn;
  int blockRow;
  int16_t column;
  int16_t row;
  int32_t x;
  int32_t y;
};

// Visits the block from the bottom row up and, within a row, from right to
// left, so that a hex marked on the way (always north or west of the one
// being drawn) is still ahead.
template <typename Visit>
void forEachBlockPosition(Visit visit) {
  const MapView& view = mapViewState();
  const MapViewLayout& layout = mapViewLayout();
  for (int blockRow = layout.visibleRows; blockRow >= 0; --blockRow) {
    for (int blockColumn = layout.visibleColumns + 1; blockColumn >= 0; --blockColumn) {
      const auto column = static_cast<int16_t>(view.originColumn + blockColumn - 1);
      const auto row = static_cast<int16_t>(view.originRow + blockRow - 1);
      const int32_t x = kHexColumnPitch * blockColumn;
      const int32_t y = kHexRowPitch * blockRow + ((column & 1) == 0 ? kEvenColumnDrop : 0);
      visit(BlockPosition{blockColumn, blockRow, column, row, x, y});
    }
  }
}

HexCell* cellAt(int column, int row) { return hexAt(gameDatabase().hexMap, column, row); }

bool isDue(const BlockPosition& position, bool all) {
  if (all || hexDirtyGrid()[position.blockColumn][position.blockRow] != 0) return true;
  const HexCell* cell = cellAt(position.column, position.row);
  return cell != nullptr && hexField(*cell, kRedraw) != 0;
}

// A ground drawn over the lower part of the hexes to the north and
// north-west covers their counters, so a unit there is drawn again.
void markCoveredStacks(const BlockPosition& position) {
  const ScenarioRect area = playRect(activeScenario());
  for (const HexDirection direction : {kDirectionNorth, kDirectionNorthWest}) {
    int16_t column = position.column;
    int16_t row = position.row;
    if (stepHex(column, row, direction, 0, area) == 0) continue;
    HexCell* cell = cellAt(column, row);
    if (cell != nullptr && topUnit(*cell) != kNoIndex) setHexField(*cell, kRedraw, 1);
  }
}

void setRedrawBit(const BlockPosition& position, uint16_t value) {
  if (HexCell* cell = cellAt(position.column, position.row)) setHexField(*cell, kRedraw, value);
}

void copySurfaceToScreen(GraphicsSystem& graphics) {
  const MapViewLayout& layout = mapViewLayout();
  graphics.qvgsBlitFast(kMapSurfacePicture, kHexColumnPitch, kEvenColumnDrop, layout.windowWidth,
                        layout.windowHeight, kScreenBackgroundPicture, layout.windowLeft, layout.windowTop);
  graphics.qvgsInvalidateRect(layout.windowLeft, layout.windowTop, layout.windowWidth, layout.windowHeight);
  const MapScreenServices& screen = mapScreen();
  if (screen.isDropZonePanelOpen() || screen.isCapturePanelOpen()) {
    const ScreenPoint frame = panelFramePosition();
    graphics.qvgsBlendBlit(kPanelFramePicture, 0, 0, kPanelFrameWidth, kPanelFrameHeight, kScreenBackgroundPicture,
                           frame.x, frame.y, 1, kPanelFrameBlendLevel);
  }
}

}  // namespace

HexDirtyGrid& hexDirtyGrid() {
  static HexDirtyGrid grid{};
  return grid;
}

void drawMapHexes(int16_t mode) {
  if (isMapViewActive() == 0) return;
  MapView& view = mapViewState();
  MapViewServices& hexes = mapView();
  const bool all = view.fullRedraw != 0 || mode == kRedrawAllHexes;
  const bool overlayOn = hexes.isHexOverlayOn();
  if (overlayOn) forEachBlockPosition([](const BlockPosition& position) { setRedrawBit(position, 1); });

  forEachBlockPosition([&](const BlockPosition& position) {
    if (!isDue(position, all)) return;
    markCoveredStacks(position);
    hexes.drawHex(position.column, position.row, position.x, position.y, kMapSurfacePicture);
  });
  forEachBlockPosition([&](const BlockPosition& position) {
    if (cellAt(position.column, position.row) == nullptr || !isDue(position, all)) return;
    hexes.drawHexContents(position.column, position.row, position.x, position.y, kMapSurfacePicture);
  });
  if (overlayOn) {
    forEachBlockPosition([&](const BlockPosition& position) {
      if (cellAt(position.column, position.row) == nullptr || !isDue(position, all)) return;
      hexes.drawHexOverlay(position.column, position.row, position.x, position.y, kMapSurfacePicture);
    });
  }

  hexDirtyGrid() = HexDirtyGrid{};
  forEachBlockPosition([](const BlockPosition& position) { setRedrawBit(position, 0); });
  drawMovingCounter(kMapSurfacePicture);
  view.fullRedraw = 0;
  hexes.requestPanelRedraw(kOverviewViewBoxRequest, 1);
}

void redrawMapWindow(int16_t mode, int16_t present) {
  MapView& view = mapViewState();
  view.present = present;
  if (mode == kRedrawAllHexes) {
    view.present = 1;
    view.fullRedraw = 1;
  }
  // Nothing of the map may reach the screen while another screen covers it.
  if (isMapViewActive() == 0) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  const DisplayLock lock(graphics);
  drawMapHexes(mode);
  if (graphics == nullptr) return;
  copySurfaceToScreen(*graphics);
  if (view.briefingShown != 0) drawBriefingBoxes();
}

void drawScrollStrip(int16_t direction) {
  hexDirtyGrid() = HexDirtyGrid{};
  const bool movesRight = direction >= 0 && direction <= 2;
  const bool movesLeft = direction >= 4 && direction <= 6;
  const bool movesDown = direction >= 2 && direction <= 4;
  const bool movesUp = direction == 0 || direction == 6 || direction == 7;
  // The picture scroll moves pixels left for a positive dx but down for a
  // positive dy: the drawn hexes go left when the view moves right and up
  // when it moves down.
  const int32_t shiftX = movesRight ? kHexColumnPitch : movesLeft ? -kHexColumnPitch : 0;
  const int32_t shiftY = movesDown ? -kHexRowPitch : movesUp ? kHexRowPitch : 0;
  if (GraphicsSystem* graphics = readyGraphicsSystem(); graphics != nullptr && (shiftX != 0 || shiftY != 0)) {
    graphics->qvgsScrollPicture(kMapSurfacePicture, shiftX, shiftY, nullptr, nullptr);
  }

  const MapViewLayout& layout = mapViewLayout();
  const int blockColumns = layout.visibleColumns + 2;
  const int blockRows = layout.visibleRows + 1;
  HexDirtyGrid& grid = hexDirtyGrid();
  if (movesRight || movesLeft) {
    const int exposedColumn = movesRight ? blockColumns - 1 : 0;
    for (int row = 0; row < blockRows; ++row) grid[exposedColumn][row] = 1;
  }
  if (movesDown || movesUp) {
    const int exposedRow = movesDown ? blockRows - 1 : 0;
    for (int column = 0; column < blockColumns; ++column) grid[column][exposedRow] = 1;
  }
}

}  // namespace vostrel
