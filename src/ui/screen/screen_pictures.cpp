/*
 * Works out the map window's rectangle and repairs two shared pictures: the work picture, which is
 * filled with the colour key, and the screen background, which gets its border back. Both drawing
 * functions return without effect while no graphics system is ready, and both hold the display
 * lock for as long as they draw.
 */
#include "ui/screen/screen_pictures.h"

#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "ui/screen/screen_state.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// Scratch picture that holds the screen's border picture while it is copied.
constexpr int32_t kBorderPicture = 25;

}  // namespace

ScreenRect mapWindowRect() {
  return displayLayout == kDisplayLayout1280x1024 ? ScreenRect{1, 1, 1059, 880} : ScreenRect{1, 1, 817, 623};
}

void clearScreenRect(int32_t x, int32_t y, int32_t width, int32_t height, bool lockHeld) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLockUnlessHeld lock(graphics, lockHeld);
  const uint16_t key = uiColours().colourKey.packed;
  // The height is not looked at here, so 0, 0, 0, 50 also clears everything.
  if (x == 0 && y == 0 && width == 0) {
    graphics->qvgsFillRect(kScreenWorkPicture, key, -1, -1, -1, -1, 0);
  } else {
    graphics->qvgsFillRect(kScreenWorkPicture, key, x, y, width, height, 0);
  }
}

void restoreDialogBackdrop(bool lockHeld) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || displayLayout != kDisplayLayout1024x768) return;
  const DisplayLockUnlessHeld lock(graphics, lockHeld);
  const ScreenRect map = mapWindowRect();
  graphics->qvgsEnsurePicture(kBorderPicture);
  // One x and y serve as source and destination, so the border picture has to be laid out in
  // screen coordinates.
  graphics->qvgsBlitFast(kBorderPicture, map.x, map.y, map.w, map.h, kScreenBackgroundPicture, map.x, map.y);
  graphics->qvgsUnloadPicture(kBorderPicture);
}

}  // namespace vostrel
