/*
 * Frames the map window in the screen background picture with strips of the map screen's
 * background, loaded into a scratch picture just for the copy.
 */
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "shell/screens/screen_backgrounds.h"
#include "shell/screens/screen_switching.h"
#include "ui/screen/screen_pictures.h"

namespace vostrel {

namespace {

// Scratch picture for the strips copied around the map window.
constexpr int32_t kBorderPicture = 25;

}  // namespace

void drawScreenBorders(bool lockHeld) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLockUnlessHeld lock(graphics, lockHeld);
  graphics->qvgsSetPictureSource(kBorderPicture, mapBackgroundEntry(), kBackgroundArchive);
  graphics->qvgsEnsurePicture(kBorderPicture);
  const ScreenRect map = mapWindowRect();
  const int32_t right = map.x + map.w;
  const int32_t bottom = map.y + map.h;
  const int32_t screenWidth = graphics->qvgsGetScreenWidth();
  const int32_t screenHeight = graphics->qvgsGetScreenHeight();
  // Only the areas right of and below the window are copied, so what lies inside it, above it or
  // to its left stays as it was. The second strip ends at `right`, since this one already covers
  // the corner.
  graphics->qvgsBlit(kBorderPicture, right, 0, screenWidth - right, screenHeight, kScreenBackgroundPicture, right, 0);
  graphics->qvgsBlit(kBorderPicture, 0, bottom, right, screenHeight - bottom, kScreenBackgroundPicture, 0, bottom);
  graphics->qvgsUnloadPicture(kBorderPicture);
}

}  // namespace vostrel
