/*
 * Fills parts of the work picture with the colour key and copies strips or the map window's area
 * from a scratch picture into the screen background picture. Each helper does nothing without
 * ready graphics and takes the display lock itself unless told that the caller holds it.
 */
#include <optional>

#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "shell/screen_backgrounds.h"
#include "shell/screen_switching.h"
#include "ui/ui_colours.h"

namespace vostrel {

namespace {

// Scratch picture for the strips copied around the map window.
constexpr int32_t kBorderPicture = 25;

struct ScreenArea {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
};

// Any layout but 1280x1024 gets the smaller window: x 1 plus width 817 makes 818 the first column
// to its right, and y 1 plus height 623 makes 624 the first row below.
ScreenArea mapWindowArea() {
  return displayLayout == kDisplayLayout1280x1024 ? ScreenArea{1, 1, 1059, 880} : ScreenArea{1, 1, 817, 623};
}

// Takes the display lock for one helper's drawing unless its caller holds it.
class LockUnlessHeld {
public:
  LockUnlessHeld(GraphicsSystem* graphics, bool held) {
    // Held in the optional, the lock lasts until the helper returns; it stays empty when the
    // caller's own lock covers the drawing.
    if (!held) lock_.emplace(graphics);
  }

private:
  std::optional<DisplayLock> lock_;
};

}  // namespace

void clearScreenRect(int32_t x, int32_t y, int32_t width, int32_t height, bool lockHeld) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const LockUnlessHeld lock(graphics, lockHeld);
  const uint16_t key = uiColours().colourKey.packed;
  // Zero x, y and width choose the fill with every bound at -1, whatever the height is; a zero
  // width at another corner is passed on as given.
  if (x == 0 && y == 0 && width == 0) {
    graphics->qvgsFillRect(kScreenWorkPicture, key, -1, -1, -1, -1, 0);
  } else {
    graphics->qvgsFillRect(kScreenWorkPicture, key, x, y, width, height, 0);
  }
}

void restoreDialogBackdrop(bool lockHeld) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || displayLayout != kDisplayLayout1024x768) return;
  const LockUnlessHeld lock(graphics, lockHeld);
  const ScreenArea map = mapWindowArea();
  graphics->qvgsEnsurePicture(kBorderPicture);
  graphics->qvgsBlitFast(kBorderPicture, map.x, map.y, map.width, map.height, kScreenBackgroundPicture, map.x,
                         map.y);
  graphics->qvgsUnloadPicture(kBorderPicture);
}

void drawScreenBorders(bool lockHeld) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const LockUnlessHeld lock(graphics, lockHeld);
  graphics->qvgsSetPictureSource(kBorderPicture, mapBackgroundEntry(), kBackgroundArchive);
  graphics->qvgsEnsurePicture(kBorderPicture);
  const ScreenArea map = mapWindowArea();
  const int32_t right = map.x + map.width;
  const int32_t bottom = map.y + map.height;
  const int32_t screenWidth = graphics->qvgsGetScreenWidth();
  const int32_t screenHeight = graphics->qvgsGetScreenHeight();
  // The right strip runs the full screen height and the lower one stops at `right`, so the corner
  // is copied once. In the large layout they start at column 1060 and row 881.
  graphics->qvgsBlit(kBorderPicture, right, 0, screenWidth - right, screenHeight, kScreenBackgroundPicture, right, 0);
  graphics->qvgsBlit(kBorderPicture, 0, bottom, right, screenHeight - bottom, kScreenBackgroundPicture, 0, bottom);
  graphics->qvgsUnloadPicture(kBorderPicture);
}

}  // namespace vostrel
