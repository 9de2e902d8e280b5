/*
 * Draws the placement cursor's overlay into a cursor picture the caller has made: two nested
 * one-pixel frames, then four corner blocks.
 */
#include "kit/art/cursors/cursor_placement_art.h"

#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

// A yellow edge with black corners round the symbol.
void drawPlacementCursorParts(BmpImage& picture) {
  constexpr int kOverlayX = 332;
  constexpr int kOverlayY = 43;
  demo::frameRect(picture, kOverlayX, kOverlayY, kPlacementFrameWidth, kPlacementFrameHeight, 1, demo::kBlack);
  demo::frameRect(picture, kOverlayX + 1, kOverlayY + 1, kPlacementFrameWidth - 2, kPlacementFrameHeight - 2, 1,
                  0xF8E020);
  // Drawn last, the 4 x 4 blocks at x offsets 0 and 37 and y offsets 0 and 32 cover the yellow
  // line's corners.
  for (const int x : {0, kPlacementFrameWidth - 4}) {
    for (const int y : {0, kPlacementFrameHeight - 4}) {
      demo::fillRect(picture, kOverlayX + x, kOverlayY + y, 4, 4, demo::kBlack);
    }
  }
}

}  // namespace vostrel::kit::art
