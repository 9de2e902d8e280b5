/*
 * Builds the drop-zone buttons sheet by stamping a fixed table of faces, each with its looks, onto
 * a colour-key canvas.
 */
#include "kit/art/buttons/buttons_drop_zone_art.h"

#include <array>

#include "kit/art/buttons/button_face_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kDropZoneButtonsWidth = 146;
// The lower 43-pixel stack starts at 177, so its fourth look ends before 177 + 3 * 44 + 43 = 352.
constexpr int kDropZoneButtonsHeight = 353;

constexpr std::array<ButtonFace, 5> kDropZoneButtonFaces = {{
    {1, 1, 16, 14, "X"},
    {1, 61, 16, 14, "_"},
    {58, 1, 43, 43, "OK"},
    {58, 177, 43, 43, ">>"},
    {102, 1, 43, 43, "<<"},
}};

}  // namespace

BmpImage drawButtonsDropZonePicture() {
  BmpImage picture = demo::blankPicture(kDropZoneButtonsWidth, kDropZoneButtonsHeight, demo::kColourKey);
  for (const ButtonFace& face : kDropZoneButtonFaces) drawButtonFace(picture, face);
  return picture;
}

}  // namespace vostrel::kit::art
