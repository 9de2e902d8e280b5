/*
 * Draws picture buttons as flat plates with one-pixel edges, and sets the looks of a button one
 * below the other by drawing the same plate with another bevel.
 */
#include "kit/art/buttons/button_face_art.h"

#include "kit/art/pixel_text.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

void drawButtonFaceLook(BmpImage& picture, int x, int y, int width, int height, const ButtonBevel& bevel,
                        std::string_view label) {
  demo::fillRect(picture, x, y, width, height, bevel.face);
  demo::fillRect(picture, x, y, width, 1, bevel.light);
  demo::fillRect(picture, x, y, 1, height, bevel.light);
  // The shade goes on after the light and so takes the upper right and lower left corners.
  demo::fillRect(picture, x, y + height - 1, width, 1, bevel.shade);
  demo::fillRect(picture, x + width - 1, y, 1, height, bevel.shade);
  if (label.empty()) return;
  const GlyphStyle style{.edge = 0, .ink = bevel.ink};
  stampCentredText(picture, x + width / 2, y + (height - 7) / 2, label, style, 1);
}

void drawButtonFace(BmpImage& picture, const ButtonFace& face, int looks) {
  for (int look = 0; look < looks; ++look) {
    // A face 20 high at y 1 has its looks at 1, 22, 43 and 64.
    drawButtonFaceLook(picture, face.x, face.y + look * (face.height + 1), face.width, face.height,
                       kButtonBevels[static_cast<size_t>(look % kButtonLooks)], face.label);
  }
}

}  // namespace vostrel::kit::art
