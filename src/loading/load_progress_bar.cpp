/*
 * Draws the load's progress as two layers, the empty bar and over it the filled part, into the
 * back buffer, then invalidates that rectangle. A load calls it with 0 first, which loads the
 * picture, and with 100 last, which releases it.
 */
#include "loading/load_progress_bar.h"

#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

// Set only by the call at 0 percent and kept for the later ones; while false, nothing is blitted.
bool barShown = false;

struct BarPosition {
  int32_t x = 0;
  int32_t y = 0;
};

// Centred across the screen, two thirds of the way down the space the bar leaves.
BarPosition barPosition(GraphicsSystem& graphics) {
  int32_t width = 0;
  int32_t height = 0;
  graphics.qvgsGetPictureDims(kProgressBarPicture, width, height);
  return {(graphics.qvgsGetScreenWidth() - width) / 2, 2 * (graphics.qvgsGetScreenHeight() - height) / 3};
}

}  // namespace

void drawLoadProgressBar(int32_t percent) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  if (percent == 0) barShown = graphics->qvgsEnsurePicture(kProgressBarPicture);
  // Taken before the unload below, since it asks for the picture's size.
  const BarPosition at = barPosition(*graphics);
  if (barShown) {
    graphics->qvgsLockDisplay(true);
    graphics->qvgsBlitFast(kProgressBarPicture, 0, kEmptyProgressBarY, kProgressBarWidth, kProgressBarHeight,
                           kBackBufferPicture, at.x, at.y);
    // Whole pixels, rounded down: 50 percent gives 373 of 746, 1 percent gives 7.
    const int32_t filled = percent * kProgressBarWidth / 100;
    if (filled > 0) {
      graphics->qvgsBlitFast(kProgressBarPicture, 0, 0, filled, kProgressBarHeight, kBackBufferPicture, at.x, at.y);
    }
    graphics->qvgsLockDisplay(false);
  }
  if (percent == 100) graphics->qvgsUnloadPicture(kProgressBarPicture);
  graphics->qvgsInvalidateRect(at.x, at.y, kProgressBarWidth, kProgressBarHeight);
}

}  // namespace vostrel
