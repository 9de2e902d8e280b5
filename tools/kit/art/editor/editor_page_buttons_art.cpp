#include "kit/art/editor/editor_page_buttons_art.h"

#include <array>
#include <span>

#include "kit/art/button_face_art.h"
#include "kit/art/editor/editor_title_bar_faces.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kPageButtonsWidth = 980;
constexpr int kCellsLeft = 20;
constexpr int kCommandWidth = 47;
constexpr int kCommandHeight = 45;
constexpr int kCommandPitch = 48;
constexpr int kCommandCount = 15;

constexpr int kListTop = 186;
constexpr int kListWidth = 40;
constexpr int kListHeight = 34;
constexpr int kListPitch = 41;
constexpr int kListEntries = 16;
// Below the list column's last look.
constexpr int kListBottom = kListTop + kButtonLooks * (kListHeight + 1) - 1;
constexpr int kCommandsBottom = 1 + kButtonLooks * (kCommandHeight + 1) - 1;

constexpr std::array<ButtonFace, 2> kSaveAndAbandon = {{
    {740, 1, kCommandWidth, kCommandHeight, "SAVE"},
    {788, 1, kCommandWidth, kCommandHeight, "QUIT"},
}};

constexpr std::array<ButtonFace, 3> kGameInformationButtons = {{
    {836, 1, kCommandWidth, kCommandHeight, "UNIT"},
    {884, 1, kCommandWidth, kCommandHeight, "DATA"},
    {932, 1, kCommandWidth, kCommandHeight, "SCORE"},
}};

// Previous, next, new, copy, paste, delete.
constexpr std::array<ButtonFace, 6> kRecordButtons = {{
    {20, 326, 47, 28, "<"},
    {68, 326, 47, 28, ">"},
    {116, 326, 47, 28, "NEW"},
    {164, 326, 47, 28, "COPY"},
    {212, 326, 47, 28, "PASTE"},
    {260, 326, 47, 28, "DEL"},
}};
constexpr int kRecordBottom = 326 + kButtonLooks * (28 + 1) - 1;

void drawFaces(BmpImage& picture, std::span<const ButtonFace> faces) {
  for (const ButtonFace& face : faces) drawButtonFace(picture, face);
}

void drawCommandGrid(BmpImage& picture) {
  for (int k = 0; k < kCommandCount; ++k) {
    drawButtonFace(picture, {kCellsLeft + k * kCommandPitch, 1, kCommandWidth, kCommandHeight, ""});
  }
}

// Each look a plate with a hex well a shade darker than its face.
void drawListColumn(BmpImage& picture) {
  for (int entry = 0; entry < kListEntries; ++entry) {
    const int x = kCellsLeft + entry * kListPitch;
    for (int look = 0; look < kButtonLooks; ++look) {
      const int y = kListTop + look * (kListHeight + 1);
      const ButtonBevel& bevel = kButtonBevels[static_cast<size_t>(look)];
      drawButtonFaceLook(picture, x, y, kListWidth, kListHeight, bevel, "");
      demo::fillHex(picture, x + 1, y + 1, demo::mixColours(bevel.face, bevel.shade, 50));
    }
  }
}

// The faces every page picture holds, on a picture tall enough for `bottom` rows.
BmpImage pagePicture(int bottom) {
  BmpImage picture = demo::blankPicture(kPageButtonsWidth, bottom, demo::kColourKey);
  drawFaces(picture, kEditorTitleBarFaces);
  drawCommandGrid(picture);
  drawFaces(picture, kSaveAndAbandon);
  return picture;
}

}  // namespace

BmpImage drawButtonsEdMainPicture() {
  BmpImage picture = pagePicture(kCommandsBottom);
  drawFaces(picture, kGameInformationButtons);
  return picture;
}

BmpImage drawButtonsEdObjectivePicture() {
  BmpImage picture = pagePicture(kRecordBottom);
  drawListColumn(picture);
  drawFaces(picture, kRecordButtons);
  return picture;
}

BmpImage drawButtonsEdMapPicture() {
  BmpImage picture = pagePicture(kListBottom);
  drawListColumn(picture);
  return picture;
}

}  // namespace vostrel::kit::art
