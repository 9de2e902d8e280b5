#include "game/view/die_roll_popup.h"

#include <algorithm>

#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/screen/main_screen.h"
#include "game/view/dice_digit_cells.h"
#include "game/view/die_roll_popup_state.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/computer_opponent_services.h"
#include "rules/orders/replay/replay_state.h"

namespace vostrel {

namespace {

constexpr int32_t kPopupWidth = 105;
constexpr int32_t kPopupHeight = 40;
// About 3.75 seconds at the 25 ms tick.
constexpr int16_t kPopupTicks = 150;
// The box stands up and left of the target hex's corner, so the hex stays in sight.
constexpr int32_t kPopupLeftOfHex = 15;
constexpr int32_t kPopupAboveHex = 35;
constexpr SheetPoint kPopupBackgroundCell{205, 364};
constexpr int32_t kBackgroundBlendLevel = 8;

constexpr int32_t kPopupFont = 4;
constexpr int32_t kDieRollTextInset = 3;
constexpr int32_t kTitleTop = 4;
constexpr int32_t kNeedTop = 23;

// The dice right of the texts: the rolls on the title's line, the number needed below them.
constexpr int32_t kFirstDieLeft = 71;
constexpr int32_t kSecondDieLeft = 88;
constexpr int32_t kDiceTop = 1;
constexpr int32_t kNeededTop = 20;
constexpr int32_t kNeededColumn = 389;
constexpr int32_t kMissedColumn = 423;
constexpr int32_t kReachedColumn = 372;


void drawDigit(GraphicsSystem& graphics, int32_t column, int32_t value, int32_t x, int32_t y) {
  if (value < 1) return;
  copyCell(graphics, kBattlePartsPicture, diceDigitCell(column, value), kDiceDigitWidth, kDiceDigitHeight,
           kScreenWorkPicture, x, y, true);
}

void drawPopupText(GraphicsSystem& graphics, const char* text, int32_t x, int32_t y) {
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, text, x, y, displayColour(graphics, 0, 0, 0),
                              displayColour(graphics, 192, 192, 0), kPopupFont, true, kBitmapAlignLeft, kNoBackground);
}

// The target hex's corner in the map window; the hex is in view.
struct WindowPoint {
  int32_t x = 0;
  int32_t y = 0;
};

WindowPoint hexInWindow(int16_t column, int16_t row) {
  int16_t originColumn = 0;
  int16_t originRow = 0;
  getViewOrigin(originColumn, originRow);
  const int32_t drop = (column & 1) == 0 ? kEvenColumnDrop : 0;
  return {(column - originColumn) * kHexColumnPitch, (row - originRow) * kHexRowPitch + drop};
}

// Beside the hex, kept inside the map window.
WindowPoint popupCorner(WindowPoint hex) {
  const MapViewLayout& layout = mapViewLayout();
  const int32_t x = std::max(hex.x - kPopupLeftOfHex, 0);
  const int32_t y = std::max(hex.y - kPopupAboveHex, 0);
  return {std::min(x, layout.windowWidth - layout.windowLeft - kPopupWidth),
          std::min(y, layout.windowHeight - layout.windowTop - kPopupHeight)};
}

void drawPopup(GraphicsSystem& graphics, const BombardTargetEntry& target, WindowPoint at) {
  copyCell(graphics, kPanelPartsPicture, kPopupBackgroundCell, kPopupWidth, kPopupHeight, kScreenWorkPicture, at.x,
           at.y, false);
  blendCell(graphics, kScreenBackgroundPicture, {at.x, at.y}, kPopupWidth, kPopupHeight, kScreenWorkPicture, at.x, at.y,
            true, kBackgroundBlendLevel);
  drawPopupText(graphics, "Die rolls", at.x + kDieRollTextInset, at.y + kTitleTop);
  drawPopupText(graphics, "need ....", at.x + kDieRollTextInset, at.y + kNeedTop);
  drawDigit(graphics, kNeededColumn, target.toHit, at.x + kFirstDieLeft, at.y + kNeededTop);
  const auto dieColumn = [&](int16_t die) { return die < target.toHit ? kMissedColumn : kReachedColumn; };
  drawDigit(graphics, dieColumn(target.die1), target.die1, at.x + kFirstDieLeft, at.y + kDiceTop);
  if (target.die2 != 0)
    drawDigit(graphics, dieColumn(target.die2), target.die2, at.x + kSecondDieLeft, at.y + kDiceTop);
}

bool popupMayStay() {
  if (replayState().replayActive != 0) return true;
  return isMapViewActive() != 0 && (computerOpponent().isComputerMoving() != 0 || isMainScreenCurrent());
}

}  // namespace

DieRollPopupState& dieRollPopupState() {
  static DieRollPopupState state;
  return state;
}

void showDieRollPopup(const BombardRecord& record) {
  DieRollPopupState& popup = dieRollPopupState();
  popup.bombardment = record;
  GraphicsSystem* graphics = readyGraphicsSystem();
  const DisplayLock lock(graphics);
  // A new bombardment's marks may lie elsewhere; the old box goes with the whole layer.
  if (popup.shown != 0) clearDieRollPopupArea();
  const BombardTargetEntry& target = record.targets[0];
  makeHexVisible(target.col, target.row);
  const WindowPoint at = popupCorner(hexInWindow(target.col, target.row));
  popup.x = at.x;
  popup.y = at.y;
  if (graphics != nullptr) {
    drawPopup(*graphics, target, at);
    graphics->qvgsInvalidateRect(at.x, at.y, kPopupWidth, kPopupHeight);
  }
  popup.shown = 1;
  popup.countdown = kPopupTicks;
}

void tickDieRollPopup() {
  DieRollPopupState& popup = dieRollPopupState();
  if (popup.shown == 0) return;
  // Off the map the box would stand over another screen: it is dropped
  // without touching the pixels that screen owns.
  if (popupMayStay()) {
    if (--popup.countdown > 0) return;
    clearDieRollPopupArea();
    requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
  }
  popup.countdown = 0;
  popup.shown = 0;
}

void eraseDieRollPopup() {
  DieRollPopupState& popup = dieRollPopupState();
  // A coordinate of 0 also stands for no box: a box against the window's
  // top or left edge is left for the end of its countdown to clear.
  if (popup.x == 0 || popup.y == 0) return;
  if (GraphicsSystem* graphics = readyGraphicsSystem()) {
    const DisplayLock lock(graphics);
    clearWorkToColourKey(*graphics, popup.x, popup.y, kPopupWidth, kPopupHeight);
  }
  popup.x = 0;
  popup.y = 0;
}

// A corner at (0, 0) stands for an erased box too, and is taken for one.
bool isOnDieRollPopup(int32_t x, int32_t y) {
  const DieRollPopupState& popup = dieRollPopupState();
  if (popup.shown == 0 || (popup.x == 0 && popup.y == 0)) return false;
  return x >= popup.x && x < popup.x + kPopupWidth && y >= popup.y && y < popup.y + kPopupHeight;
}

void clearDieRollPopupArea() {
  DieRollPopupState& popup = dieRollPopupState();
  if (GraphicsSystem* graphics = readyGraphicsSystem()) {
    const DisplayLock lock(graphics);
    const MapViewLayout& layout = mapViewLayout();
    clearWorkToColourKey(*graphics, layout.windowLeft, layout.windowTop, layout.windowWidth, layout.windowHeight);
  }
  popup.x = 0;
  popup.y = 0;
}

}  // namespace vostrel
