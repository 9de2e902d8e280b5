/*
 * Gives the screen rectangles that combat displays take over, and clears such a rectangle on
 * request. The rectangles are worked out anew at each call from the current origins or display
 * layout, so one kept across a change of layout no longer fits.
 */
#include "game/battle/screen_areas/combat_screen_areas.h"

#include "game/screen/main_screen_places.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

constexpr int32_t kCombatColumnAreaWidth = 204;
constexpr int32_t kStripAboveBoxHeight = 50;
// The 50 of the strip above the box and 228 from the box's top downwards.
constexpr int32_t kCombatColumnHeight = 278;
// The battle panel's background lies this far below the panel's origin.
constexpr int32_t kBattlePanelStripDrop = 71;
constexpr int32_t kBattlePanelStripWidth = 591;
constexpr int32_t kHexViewAreaWidth = 227;
constexpr int32_t kBottomPanelHeight = 142;
constexpr int32_t kBattlePanelBoxHeight = 140;

// The column and the strip start one pixel left of the box and 50 above it.
ScreenRect fromAboveCombatTableBox(int32_t height) {
  const ScreenPlace box = combatTableBoxOrigin();
  return {box.x - 1, box.y - kStripAboveBoxHeight, kCombatColumnAreaWidth, height};
}

}  // namespace

ScreenRect stripAboveCombatTableBox() { return fromAboveCombatTableBox(kStripAboveBoxHeight); }

ScreenRect combatTableColumn() { return fromAboveCombatTableBox(kCombatColumnHeight); }

ScreenRect battlePanelStrip() {
  const ScreenPlace panel = battlePanelOrigin();
  return {panel.x, panel.y + kBattlePanelStripDrop, kBattlePanelStripWidth, kBottomPanelHeight};
}

ScreenRect hexViewPanelArea() {
  const ScreenPlace panel = hexViewPanelOrigin();
  return {panel.x, panel.y, kHexViewAreaWidth, kBottomPanelHeight};
}

ScreenRect battlePanelBox() {
  // Unlike the other areas, this one has fixed places; every layout but 1280 x 1024 gets the
  // second rectangle.
  if (displayLayout == kDisplayLayout1280x1024) return {0, 882, 835, kBattlePanelBoxHeight};
  return {0, 626, 593, kBattlePanelBoxHeight};
}

void clearScreenArea(const ScreenRect& area) {
  // Without a ready graphics system the call does nothing: the area is neither cleared nor marked
  // for repaint.
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  clearScreenRect(area.x, area.y, area.w, area.h, false);
  graphics->qvgsInvalidateRect(area.x, area.y, area.w, area.h);
}

}  // namespace vostrel
