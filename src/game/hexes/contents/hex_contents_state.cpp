/*
 * Keeps the one shared record of what is marked, highlighted and selected on the map, and animates
 * the cursor on the selected hex. Setters write the record, and drawing code reads it back through
 * hexContentsState() or the getters. Selecting a hex also moves a mark bit from the old cell to
 * the new one and requests a redraw of the dirty hexes. The cursor reaches the map surface when
 * its hex is redrawn, and the screen directly when a new frame is due.
 */
#include "game/hexes/contents/hex_contents_state.h"

#include "data/game_database.h"
#include "game/panels/redraw_requests.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "gfx/drawing/hexes/hex_mask.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/map_view_services.h"
#include "rules/orders/replay/replay_state.h"

namespace vostrel {

namespace {

// The cursor's eight frames stand side by side in the program's own picture.
constexpr int32_t kCursorPicture = 1;
constexpr int32_t kCursorFramePitch = 41;
constexpr int32_t kCursorFrameX = 2;
constexpr int32_t kCursorFrameY = 296;
constexpr int16_t kCursorFrameCount = 8;
constexpr int16_t kTicksPerCursorFrame = 10;
// The map surface is shown from its pixel (30, 16) on, at the map window's
// corner: the cursor goes where the surface copy puts the hex.
constexpr int32_t kSurfaceShownX = 30;
constexpr int32_t kSurfaceShownY = 16;

void markSelectedHexBits(int16_t column, int16_t row, bool selected) {
  HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return;
  setHexField(*cell, kSelectedHexMark, selected ? 1 : 0);
  // Set when a mark is removed as well as when it is placed, so that both the old and the new hex
  // are repainted.
  setHexField(*cell, kRedraw, 1);
}

// Advances the tick count; true when a frame is due for a selected hex.
bool countCursorTick(HexContentsState& state) {
  if (++state.cursorTicks < kTicksPerCursorFrame) return false;
  // The count restarts even with no hex selected, which keeps it between 0 and 9.
  state.cursorTicks = 0;
  if (state.hexSelected == 0) return false;
  state.cursorFrame = static_cast<int16_t>((state.cursorFrame + 1) % kCursorFrameCount);
  return true;
}

void drawCursorFrame(GraphicsSystem& graphics, int16_t frame, int32_t picture, int32_t x, int32_t y) {
  // Frame 3 starts at x = 3 * 41 + 2 = 125 in the source picture.
  graphics.qvgsTrans(kCursorPicture, frame * kCursorFramePitch + kCursorFrameX, kCursorFrameY, kHexBoxWidth,
                     kHexBoxHeight, picture, x, y);
}

}  // namespace

HexContentsState& hexContentsState() {
  static HexContentsState state;
  return state;
}

void setRangeMarkKind(int16_t kind) { hexContentsState().rangeMarkKind = kind; }

void setRangeMarkMode(int16_t mode) { hexContentsState().rangeMarkMode = mode; }

void selectFormation(int16_t index) {
  // An index outside the formation table is stored as -1, the value readers take for no highlight.
  const bool valid = index >= 0 && static_cast<size_t>(index) < gameDatabase().formations.size();
  hexContentsState().highlightedFormation = valid ? index : static_cast<int16_t>(-1);
}

int16_t getCurrentFormation() { return hexContentsState().highlightedFormation; }

void selectHex(int16_t column, int16_t row) {
  HexContentsState& state = hexContentsState();
  // The old hex must be unmarked before its coordinates are overwritten, or its bit would stay set
  // with nothing left to find it by.
  if (state.hexSelected != 0) markSelectedHexBits(state.selectedColumn, state.selectedRow, false);
  state.selectedColumn = column;
  state.selectedRow = row;
  state.hexSelected = column != 0 ? 1 : 0;
  if (state.hexSelected != 0) markSelectedHexBits(column, row, true);
  requestPanelRedraw(static_cast<int16_t>(kMapRedrawRequest), static_cast<int16_t>(kRedrawDirtyHexes));
}

void getSelectedHex(int16_t& column, int16_t& row) {
  column = hexContentsState().selectedColumn;
  row = hexContentsState().selectedRow;
}

void animateSelectedHexCursor(int16_t tick) {
  if (playbackState() != kNormalPlay || isMapViewActive() == 0) return;
  HexContentsState& state = hexContentsState();
  // Tick 0 skips the counting, so redrawing a hex repeats the current frame and does not speed up
  // the animation.
  if (tick != 0 && !countCursorTick(state)) return;

  int16_t originColumn = 0;
  int16_t originRow = 0;
  getViewOrigin(originColumn, originRow);
  // The surface starts one hex left of and above the view origin, hence the added 1: with origin
  // column 10, selected column 12 lies in block column 3.
  const int32_t blockColumn = state.selectedColumn - originColumn + 1;
  const int32_t blockRow = state.selectedRow - originRow + 1;
  const int32_t surfaceX = blockColumn * kHexColumnPitch;
  const int32_t surfaceY = blockRow * kHexRowPitch + (state.selectedColumn % 2 == 0 ? kEvenColumnDrop : 0);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const MapViewLayout& layout = mapViewLayout();

  if (tick == 0) {
    // The block holds one margin column on each side of the visible ones; a hex outside it has no
    // place on the surface.
    const bool inBlock = blockColumn >= 0 && blockColumn < layout.visibleColumns + 2 && blockRow >= 0 &&
                         blockRow < layout.visibleRows + 1;
    if (inBlock) drawCursorFrame(*graphics, state.cursorFrame, kMapSurfacePicture, surfaceX, surfaceY);
    return;
  }
  // Surface x 130 comes out 100 pixels right of the window's left edge, since the first 30 pixels
  // are not shown.
  const int32_t screenX = surfaceX - kSurfaceShownX + layout.windowLeft;
  const int32_t screenY = surfaceY - kSurfaceShownY + layout.windowTop;
  // The whole hex box must fit in the window. A hex cut by the border is left out, so the cursor
  // does not paint over what lies beside the map.
  const bool inWindow = screenX >= layout.windowLeft && screenY >= layout.windowTop &&
                        screenX + kHexBoxWidth <= layout.windowLeft + layout.windowWidth &&
                        screenY + kHexBoxHeight <= layout.windowTop + layout.windowHeight;
  if (!inWindow) return;
  // Declared before the drawing so that its lifetime covers both the frame and the invalidation of
  // the changed rectangle.
  DisplayLock lock(graphics);
  drawCursorFrame(*graphics, state.cursorFrame, kScreenBackgroundPicture, screenX, screenY);
  graphics->qvgsInvalidateRect(screenX, screenY, kHexBoxWidth, kHexBoxHeight);
}

}  // namespace vostrel
