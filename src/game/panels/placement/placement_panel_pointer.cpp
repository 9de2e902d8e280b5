/*
 * Gives the panel's origin for the current layout and tests events against the button area in
 * coordinates relative to that origin.
 */
#include "game/panels/placement/placement_panel_pointer.h"

#include "game/screen/main_screen.h"
#include "gfx/system/display_layout.h"
#include "rules/map/movement/move_animation.h"

namespace vostrel {

namespace {

constexpr int32_t kButtonAreaRight = 440;
constexpr int32_t kButtonAreaBottom = 115;
// The corner where the main screen's own buttons 263 and 264 stand.
constexpr int32_t kCornerLeft = 313;
constexpr int32_t kCornerTop = 83;

}  // namespace

void placementPanelOrigin(int32_t& x, int32_t& y) {
  const bool large = displayLayout == kDisplayLayout1280x1024;
  x = large ? 378 : 148;
  y = large ? 882 : 626;
}

bool isInPlacementPanel(const InputEvent& event) {
  if (!isMainScreenCurrent() || isMoveAnimationRunning() != 0) return false;
  int32_t originX = 0;
  int32_t originY = 0;
  placementPanelOrigin(originX, originY);
  const int32_t dx = event.x - originX;
  const int32_t dy = event.y - originY;
  // The right and bottom edges still count as inside, so dx 440 passes and 441 fails.
  if (dx < 0 || dy < 0 || dx > kButtonAreaRight || dy > kButtonAreaBottom) return false;
  // Only points beyond both limits are cut out: (313, 84) is inside, (314, 84) is not.
  return !(dx > kCornerLeft && dy > kCornerTop);
}

}  // namespace vostrel
