/*
 * Builds two separate pictures, each on its own colour-key canvas and returned by value. Fills
 * come first and frames after, so that the rims end up on top.
 */
#include "kit/art/panels/map_panel_art.h"

#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr uint32_t kPaper = 0xEEE4C8;
constexpr uint32_t kRule = 0xD8CCA8;
constexpr uint32_t kRim = 0x5A5238;
constexpr uint32_t kRimLight = 0xA89C74;

constexpr int kPanelFrameWidth = 817;
constexpr int kPanelFrameHeight = 70;
constexpr int kRimThickness = 5;

}  // namespace

// Pale rules under the text lines (10 + 15 i) keep the eye on a line.
BmpImage drawBriefingBoxPicture() {
  // Twice the box's width: everything below stays in the left half, so x 486 to 971 remains the
  // keyed work area.
  BmpImage picture = demo::blankPicture(2 * kBriefingBoxWidth, kBriefingBoxHeight, demo::kColourKey);
  demo::fillRect(picture, 0, 0, kBriefingBoxWidth, kBriefingBoxHeight, kPaper);
  // The rules run from y 23 to y 158, the last one just above the light inner frame's bottom row
  // at 159.
  for (int line = 0; line < 10; ++line) demo::fillRect(picture, 10, 10 + 15 * line + 13, 466, 1, kRule);
  demo::frameRect(picture, 0, 0, kBriefingBoxWidth, kBriefingBoxHeight, 3, kRim);
  demo::frameRect(picture, 3, 3, kBriefingBoxWidth - 6, kBriefingBoxHeight - 6, 1, kRimLight);
  return picture;
}

BmpImage drawMapPanelFrame() {
  BmpImage picture = demo::blankPicture(kPanelFrameWidth, kPanelFrameHeight, demo::kColourKey);
  demo::frameRect(picture, 0, 0, kPanelFrameWidth, kPanelFrameHeight, kRimThickness, kRim);
  // The light lines follow the rim because they lie on it, on its second pixel along the top and
  // left only, which gives the bevel.
  demo::fillRect(picture, 1, 1, kPanelFrameWidth - 2, 1, kRimLight);
  demo::fillRect(picture, 1, 1, 1, kPanelFrameHeight - 2, kRimLight);
  return picture;
}

}  // namespace vostrel::kit::art
