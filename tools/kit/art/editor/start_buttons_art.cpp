#include "kit/art/editor/start_buttons_art.h"

#include "kit/art/button_face_art.h"
#include "kit/art/editor/editor_title_bar_faces.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kStartButtonsWidth = 69;
// The at-sign key's four looks below the thumb's save square.
constexpr int kStartButtonsHeight = 179 + 4 * 51;

constexpr ButtonFace kScrollUp{45, 1, 24, 31, ""};
constexpr ButtonFace kScrollDown{20, 1, 24, 31, ""};
constexpr ButtonFace kThumb{20, 129, 24, 24, ""};
// Types "@" into the e-mail address being edited.
constexpr ButtonFace kAtSign{1, 179, 58, 50, "@"};

// A solid triangle centred in the face, its point up or down.
void drawArrowHead(BmpImage& picture, int x, int y, const ButtonFace& face, bool pointsUp, uint32_t ink) {
  constexpr int kRows = 7;
  const int centreX = x + face.width / 2;
  const int top = y + (face.height - kRows) / 2;
  for (int row = 0; row < kRows; ++row) {
    const int half = pointsUp ? row : kRows - 1 - row;
    demo::fillRect(picture, centreX - half, top + row, 2 * half + 1, 1, ink);
  }
}

void drawScrollArrow(BmpImage& picture, const ButtonFace& face, bool pointsUp) {
  drawButtonFace(picture, face);
  for (int look = 0; look < kButtonLooks; ++look) {
    const ButtonBevel& bevel = kButtonBevels[static_cast<size_t>(look)];
    drawArrowHead(picture, face.x, face.y + look * (face.height + 1), face, pointsUp, bevel.ink);
  }
}

// A raised knob with three grip lines across it.
void drawThumb(BmpImage& picture) {
  const ButtonBevel& bevel = kButtonBevels[0];
  drawButtonFaceLook(picture, kThumb.x, kThumb.y, kThumb.width, kThumb.height, bevel, "");
  for (const int dy : {8, 11, 14}) {
    demo::fillRect(picture, kThumb.x + 6, kThumb.y + dy, kThumb.width - 12, 1, bevel.shade);
    demo::fillRect(picture, kThumb.x + 6, kThumb.y + dy + 1, kThumb.width - 12, 1, bevel.light);
  }
}

}  // namespace

BmpImage drawButtonsStartPicture() {
  BmpImage picture = demo::blankPicture(kStartButtonsWidth, kStartButtonsHeight, demo::kColourKey);
  for (const ButtonFace& face : kEditorTitleBarFaces) drawButtonFace(picture, face);
  drawScrollArrow(picture, kScrollUp, true);
  drawScrollArrow(picture, kScrollDown, false);
  drawThumb(picture);
  drawButtonFace(picture, kAtSign);
  return picture;
}

}  // namespace vostrel::kit::art
