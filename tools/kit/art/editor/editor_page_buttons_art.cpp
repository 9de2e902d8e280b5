/*
 * Builds the hub's and the map pages' button pictures by adding to the base from
 * editorPagePicture: three labelled buttons for the one, a row of empty well plates for the other.
 */
#include "kit/art/editor/editor_page_buttons_art.h"

#include <array>

#include "kit/art/buttons/button_face_art.h"
#include "kit/art/editor/editor_page_layout_art.h"

namespace vostrel::kit::art {

namespace {

constexpr int kPaletteTop = 186;
constexpr int kPalettePitch = 41;
constexpr int kPaletteEntries = 16;
// Below the palette column's last look.
constexpr int kPaletteBottom = kPaletteTop + kButtonLooks * 35 - 1;

constexpr std::array<ButtonFace, 3> kGameInformationButtons = {{
    {836, 1, 47, 45, "UNIT"},
    {884, 1, 47, 45, "DATA"},
    {932, 1, 47, 45, "SCORE"},
}};

}  // namespace

BmpImage drawButtonsEdMainPicture() {
  BmpImage picture = editorPagePicture(kEditorPageWidth, kCommandFacesBottom);
  // These stand in the top row beside the common faces, so the picture needs no extra height for
  // them.
  drawFaces(picture, kGameInformationButtons);
  return picture;
}

BmpImage drawButtonsEdMapPicture() {
  BmpImage picture = editorPagePicture(kEditorPageWidth, kPaletteBottom);
  // The plates run from x = 20 to 20 + 15 * 41 = 635, each with its looks stacked downwards.
  for (int entry = 0; entry < kPaletteEntries; ++entry) drawWellPlate(picture, 20 + entry * kPalettePitch, kPaletteTop);
  return picture;
}

}  // namespace vostrel::kit::art
