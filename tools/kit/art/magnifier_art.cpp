/*
 * Draws a picture two squares wide, with a round lens in the right square and plain colour key in
 * the left.
 */
#include "kit/art/magnifier_art.h"

#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr uint32_t kGlass = 0x00FE00;
constexpr uint32_t kRim = 0x303030;
constexpr uint32_t kRimLight = 0xA0A0A0;

}  // namespace

BmpImage drawMagnifierPicture() {
  BmpImage picture = demo::blankPicture(2 * kLensSide, kLensSide, demo::kColourKey);
  const demo::Point centre{kLensSide + kLensSide / 2, kLensSide / 2};
  // Largest first, as each disc covers the middle of the one before: 4 pixels of dark rim and 3 of
  // light stay visible.
  demo::fillDisc(picture, centre, kLensSide / 2, kRim);
  demo::fillDisc(picture, centre, kLensSide / 2 - 4, kRimLight);
  demo::fillDisc(picture, centre, kLensSide / 2 - 7, kGlass);
  return picture;
}

}  // namespace vostrel::kit::art
