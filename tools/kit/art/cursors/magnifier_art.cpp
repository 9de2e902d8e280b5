#include "kit/art/cursors/magnifier_art.h"

#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

// Keyed out by its 5-bit components, so its 6-bit green must end in 0.
constexpr uint32_t kGlass = 0x00F800;
constexpr uint32_t kLensRim = 0x303030;
constexpr uint32_t kLensRimLight = 0xA0A0A0;

}  // namespace

BmpImage drawMagnifierPicture() {
  BmpImage picture = demo::blankPicture(2 * kLensSide, kLensSide, demo::kColourKey);
  // The pointer shows the left square, which holds an empty lens until the
  // first enlargement is drawn into it.
  for (const int left : {0, kLensSide}) {
    const demo::Point centre{left + kLensSide / 2, kLensSide / 2};
    demo::fillDisc(picture, centre, kLensSide / 2, kLensRim);
    demo::fillDisc(picture, centre, kLensSide / 2 - 4, kLensRimLight);
    demo::fillDisc(picture, centre, kLensSide / 2 - 7, kGlass);
  }
  return picture;
}

}  // namespace vostrel::kit::art
