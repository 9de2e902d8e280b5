#include "kit/art/screens/info/info_page_art.h"

#include "kit/art/map/landscape_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kPageWidth = 619;
constexpr int kPageHeight = 298;
// Grey (128, 128, 128) and red (255, 0, 0), the darkest of the pages' words,
// stand out from it at more than 3.5 : 1.
constexpr uint32_t kPageGround = 0x282C24;

}  // namespace

BmpImage drawInfoPageBackground() {
  BmpImage picture = demo::blankPicture(kPageWidth, kPageHeight, kPageGround);
  drawPlainPanel(picture, 0, 0, kPageWidth, kPageHeight, kPageGround);
  return picture;
}

}  // namespace vostrel::kit::art
