/*
 * Builds a small sheet holding just two stacks of button looks on a colour-key canvas.
 */
#include "kit/art/buttons/buttons_util_art.h"

#include <array>

#include "kit/art/buttons/button_face_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kUtilButtonsWidth = 40;
// The lower stack's fourth look ends before 61 + 3 * 15 + 14 = 120, leaving one keyed row.
constexpr int kUtilButtonsHeight = 121;

constexpr std::array<ButtonFace, 2> kUtilButtonFaces = {{
    {1, 1, 16, 14, "X"},
    {1, 61, 16, 14, "_"},
}};

}  // namespace

BmpImage drawButtonsUtilPicture() {
  BmpImage picture = demo::blankPicture(kUtilButtonsWidth, kUtilButtonsHeight, demo::kColourKey);
  for (const ButtonFace& face : kUtilButtonFaces) drawButtonFace(picture, face);
  return picture;
}

}  // namespace vostrel::kit::art
