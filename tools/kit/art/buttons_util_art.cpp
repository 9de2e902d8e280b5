/*
 * Makes a small colour-key picture and paints the button faces of a constant table on it, so a
 * further face needs an entry there and room within 40 x 121.
 */
#include "kit/art/buttons_util_art.h"

#include <array>

#include "kit/art/button_face_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 121;

constexpr std::array<ButtonFace, 2> kFaces = {{
    {1, 1, 16, 14, "X"},
    {1, 61, 16, 14, "_"},
}};

}  // namespace

BmpImage drawButtonsUtilPicture() {
  BmpImage picture = demo::blankPicture(kWidth, kHeight, demo::kColourKey);
  for (const ButtonFace& face : kFaces) drawButtonFace(picture, face);
  return picture;
}

}  // namespace vostrel::kit::art
