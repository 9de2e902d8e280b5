#include "kit/art/screens/progress_bar_art.h"

#include "kit/art/map/landscape_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kBarWidth = 746;
constexpr int kBarHeight = 59;
constexpr int kEmptyBarY = 60;
constexpr uint32_t kFrameColour = 0x5C6448;
constexpr uint32_t kTroughColour = 0x1C2014;
constexpr uint32_t kFillColour = 0xC8A048;
constexpr int kTroughInset = 8;

// A framed plate with a dark trough; the full bar fills the trough, lit
// along its top so that it reads as raised.
void drawBar(BmpImage& picture, int y, bool full) {
  drawPlainPanel(picture, 0, y, kBarWidth, kBarHeight, kFrameColour);
  const int troughWidth = kBarWidth - 2 * kTroughInset;
  const int troughHeight = kBarHeight - 2 * kTroughInset;
  demo::fillRect(picture, kTroughInset, y + kTroughInset, troughWidth, troughHeight, kTroughColour);
  if (!full) return;
  demo::fillRect(picture, kTroughInset + 2, y + kTroughInset + 2, troughWidth - 4, troughHeight - 4, kFillColour);
  demo::fillRect(picture, kTroughInset + 2, y + kTroughInset + 2, troughWidth - 4, 3,
                 demo::mixColours(kFillColour, demo::kWhite, 40));
}

}  // namespace

BmpImage drawProgressBarPicture() {
  BmpImage picture = demo::blankPicture(kBarWidth, kEmptyBarY + kBarHeight, demo::kColourKey);
  drawBar(picture, 0, true);
  drawBar(picture, kEmptyBarY, false);
  return picture;
}

}  // namespace vostrel::kit::art
