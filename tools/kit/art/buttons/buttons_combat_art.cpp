/*
 * Paints the battle buttons sheet on a colour-key canvas: the table of faces goes down first, each
 * in its stack of looks, and the lamps that mark one SPC stack go on top.
 */
#include "kit/art/buttons/buttons_combat_art.h"

#include <array>

#include "kit/art/buttons/button_face_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

// The rightmost face ends before x = 531 + 20 = 551, which leaves one keyed column.
constexpr int kCombatButtonsWidth = 552;
constexpr int kCombatButtonsHeight = 122;

constexpr std::array<ButtonFace, 16> kCombatButtonFaces = {{
    {1, 1, 16, 14, "X"},
    {1, 61, 16, 14, "_"},
    {77, 1, 27, 27, "RUN"},
    {105, 1, 27, 27, "<<"},
    {133, 1, 27, 27, ">1"},
    {161, 1, 27, 27, ">F"},
    {189, 1, 27, 27, ">C"},
    {217, 1, 27, 27, "STP"},
    {245, 1, 27, 27, "ALL"},
    {273, 1, 27, 27, ">>"},
    {306, 1, 27, 27, "RET"},
    {334, 1, 27, 27, "GO"},
    {362, 1, 27, 27, "SPC"},
    {390, 1, 27, 27, "SPC"},
    {502, 1, 20, 21, "-"},
    {531, 1, 20, 21, "+"},
}};

// The chosen special attack carries a lit lamp in its corner, so the two
// faces differ at a glance.
void drawChosenLamp(BmpImage& picture) {
  for (int look = 0; look < kButtonLooks; ++look) {
    demo::fillRect(picture, 390 + 20, 1 + 28 * look + 3, 4, 4, 0x40E040);
  }
}

}  // namespace

BmpImage drawButtonsCombatPicture() {
  BmpImage picture = demo::blankPicture(kCombatButtonsWidth, kCombatButtonsHeight, demo::kColourKey);
  for (const ButtonFace& face : kCombatButtonFaces) drawButtonFace(picture, face);
  // Has to follow the face loop, whose fills would cover the lamps; for look 2 the lamp sits at
  // (410, 60).
  drawChosenLamp(picture);
  return picture;
}

}  // namespace vostrel::kit::art
