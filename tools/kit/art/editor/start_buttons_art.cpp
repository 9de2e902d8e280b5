#include "kit/art/editor/start_buttons_art.h"

#include "kit/art/buttons/button_face_art.h"
#include "kit/art/editor/editor_title_bar_faces.h"
#include "kit/art/pixel_text.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

// Wide enough for the e-mail game list's secure marks at x 194 and 221.
constexpr int kStartButtonsWidth = 247;
// The at-sign key's four looks below the thumb's save square.
constexpr int kStartButtonsHeight = 179 + 4 * 51;

constexpr ButtonFace kScrollUp{45, 1, 24, 31, ""};
constexpr ButtonFace kScrollDown{20, 1, 24, 31, ""};
constexpr ButtonFace kThumb{20, 129, 24, 24, ""};
// Types "@" into the e-mail address being edited: the sign fills the key,
// and stays plain on the disabled look, which it shows until an address is
// being edited.
constexpr ButtonFace kAtSign{1, 179, 58, 50, "@"};
constexpr int kAtSignScale = 3;
constexpr uint32_t kAtSignDisabledInk = 0xC0C0BA;
// The e-mail game list's buttons: selection up and down, delete the game.
constexpr ButtonFace kListUp{70, 1, 47, 28, ""};
constexpr ButtonFace kListDown{118, 1, 47, 28, ""};
constexpr ButtonFace kListDelete{70, 117, 47, 28, "Del"};
// The profile editor's previous and next profile.
constexpr ButtonFace kProfilePrevious{118, 117, 47, 28, ""};
constexpr ButtonFace kProfileNext{166, 117, 47, 28, ""};
// The list's mark of a secure game (a closed padlock) and of an open one, one
// look each.
constexpr int kMarkWidth = 26;
constexpr int kMarkHeight = 28;
constexpr int kSecureMarkX = 194;
constexpr int kOpenMarkX = 221;
constexpr int kMarkY = 1;

enum class ArrowPoint { kUp, kDown, kLeft, kRight };

// A solid triangle centred in the face, pointing the given way.
void drawArrowHead(BmpImage& picture, int x, int y, const ButtonFace& face, ArrowPoint point, uint32_t ink) {
  constexpr int kSteps = 7;
  const int centreX = x + face.width / 2;
  const int centreY = y + face.height / 2;
  for (int step = 0; step < kSteps; ++step) {
    const bool growing = point == ArrowPoint::kUp || point == ArrowPoint::kLeft;
    const int half = growing ? step : kSteps - 1 - step;
    if (point == ArrowPoint::kUp || point == ArrowPoint::kDown) {
      demo::fillRect(picture, centreX - half, y + (face.height - kSteps) / 2 + step, 2 * half + 1, 1, ink);
    } else {
      demo::fillRect(picture, x + (face.width - kSteps) / 2 + step, centreY - half, 1, 2 * half + 1, ink);
    }
  }
}

void drawArrowButton(BmpImage& picture, const ButtonFace& face, ArrowPoint point) {
  drawButtonFace(picture, face);
  for (int look = 0; look < kButtonLooks; ++look) {
    const ButtonBevel& bevel = kButtonBevels[static_cast<size_t>(look)];
    drawArrowHead(picture, face.x, face.y + look * (face.height + 1), face, point, bevel.ink);
  }
}

void drawAtSignButton(BmpImage& picture) {
  for (int look = 0; look < kButtonLooks; ++look) {
    const ButtonBevel& bevel = kButtonBevels[static_cast<size_t>(look)];
    const int y = kAtSign.y + look * (kAtSign.height + 1);
    drawButtonFaceLook(picture, kAtSign.x, y, kAtSign.width, kAtSign.height, bevel, "");
    const bool disabled = look == kButtonLooks - 1;
    const GlyphStyle style{.scaleX = kAtSignScale,
                           .scaleY = kAtSignScale,
                           .edge = 1,
                           .ink = disabled ? kAtSignDisabledInk : bevel.ink,
                           .edgeColour = bevel.shade};
    stampCentredText(picture, kAtSign.x + kAtSign.width / 2, y + (kAtSign.height - 7 * kAtSignScale) / 2,
                     kAtSign.label, style, 1);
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

// A padlock: its body, and the shackle closed into it or swung open.
void drawPadlockMark(BmpImage& picture, int x, bool closed) {
  constexpr uint32_t kBody = 0xC8A040;
  constexpr uint32_t kShackle = 0xB0B0B0;
  const int bodyTop = kMarkY + 13;
  demo::fillRect(picture, x + 5, bodyTop, 16, 12, kBody);
  demo::fillRect(picture, x + 12, bodyTop + 4, 2, 4, 0x202020);
  const int shackleLeft = closed ? x + 8 : x + 14;
  demo::fillRect(picture, shackleLeft, kMarkY + 4, 10, 2, kShackle);
  demo::fillRect(picture, shackleLeft, kMarkY + 4, 2, closed ? 9 : 6, kShackle);
  demo::fillRect(picture, shackleLeft + 8, kMarkY + 4, 2, 9, kShackle);
}

}  // namespace

BmpImage drawButtonsStartPicture() {
  BmpImage picture = demo::blankPicture(kStartButtonsWidth, kStartButtonsHeight, demo::kColourKey);
  for (const ButtonFace& face : kEditorTitleBarFaces) drawButtonFace(picture, face);
  drawArrowButton(picture, kScrollUp, ArrowPoint::kUp);
  drawArrowButton(picture, kScrollDown, ArrowPoint::kDown);
  drawThumb(picture);
  drawAtSignButton(picture);
  drawArrowButton(picture, kListUp, ArrowPoint::kUp);
  drawArrowButton(picture, kListDown, ArrowPoint::kDown);
  drawButtonFace(picture, kListDelete);
  drawArrowButton(picture, kProfilePrevious, ArrowPoint::kLeft);
  drawArrowButton(picture, kProfileNext, ArrowPoint::kRight);
  demo::fillRect(picture, kSecureMarkX, kMarkY, 2 * kMarkWidth + 1, kMarkHeight, 0x404040);
  drawPadlockMark(picture, kSecureMarkX, true);
  drawPadlockMark(picture, kOpenMarkX, false);
  return picture;
}

}  // namespace vostrel::kit::art
