#include "kit/art/buttons/buttons_replay_art.h"

#include <array>

#include "kit/art/buttons/button_face_art.h"
#include "kit/art/map/marked_cell_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kReplayButtonsWidth = 212;
constexpr int kReplayButtonsHeight = 197;

constexpr std::array<ButtonFace, 7> kReplayButtonFaces = {{
    {1, 1, 16, 14, "X"},
    {1, 61, 16, 14, "_"},
    {20, 1, 27, 27, "<"},
    {48, 1, 27, 27, "i"},
    {76, 1, 27, 27, "M"},
    {104, 1, 27, 27, "P"},
    {132, 1, 27, 27, ">"},
}};

constexpr CellBox kReplayTurnBox{1, 121, 44, 38};
constexpr CellBox kReplaySelectedTurnBox{46, 121, 44, 38};
constexpr CellBox kReplayBriefingMark{91, 121, 7, 36};
constexpr CellBox kReplayAxisCombat{101, 121, 21, 20};
constexpr CellBox kReplayAlliedCombat{123, 121, 21, 20};
constexpr int kReplayDieX = 1;
constexpr int kReplayDieY = 161;
constexpr int kReplayDieStride = 35;

constexpr CellLook kReplayDieLook{0xF0ECE0, 0x202020, 0x101010};

void drawReplayTurnBox(BmpImage& picture, const CellBox& box, uint32_t face, uint32_t frame) {
  demo::fillRect(picture, box.x, box.y, box.width, box.height, face);
  demo::frameRect(picture, box.x, box.y, box.width, box.height, 2, frame);
}

// Crossed swords in the side's colour on a dark plate.
void drawReplayCombatMarker(BmpImage& picture, const CellBox& box, uint32_t sideColour) {
  demo::fillRect(picture, box.x, box.y, box.width, box.height, 0x202020);
  demo::frameRect(picture, box.x, box.y, box.width, box.height, 1, sideColour);
  const int right = box.x + box.width - 4;
  const int bottom = box.y + box.height - 4;
  demo::drawLine(picture, {box.x + 3, box.y + 3}, {right, bottom}, 2, sideColour);
  demo::drawLine(picture, {right, box.y + 3}, {box.x + 3, bottom}, 2, sideColour);
}

}  // namespace

BmpImage drawButtonsReplayPicture() {
  BmpImage picture = demo::blankPicture(kReplayButtonsWidth, kReplayButtonsHeight, demo::kColourKey);
  for (const ButtonFace& face : kReplayButtonFaces) drawButtonFace(picture, face);
  // The screen writes "Turn" and its number in grey (128) on a box and in
  // dark yellow (192, 192, 0) on the selected one: each face is dark enough
  // for its text to stand out from it by more than 3 to 1, the selected one
  // told apart by its light frame.
  drawReplayTurnBox(picture, kReplayTurnBox, 0x283022, 0x5C6448);
  drawReplayTurnBox(picture, kReplaySelectedTurnBox, 0x504020, 0xF0E8C8);
  demo::fillRect(picture, kReplayBriefingMark.x, kReplayBriefingMark.y, kReplayBriefingMark.width,
                 kReplayBriefingMark.height, 0xE8D890);
  demo::frameRect(picture, kReplayBriefingMark.x, kReplayBriefingMark.y, kReplayBriefingMark.width,
                  kReplayBriefingMark.height, 1, 0x2A2E20);
  drawReplayCombatMarker(picture, kReplayAxisCombat, 0x60A0E0);
  drawReplayCombatMarker(picture, kReplayAlliedCombat, 0xE0C040);
  for (int value = 1; value <= 6; ++value) {
    const CellBox die{kReplayDieX + kReplayDieStride * (value - 1), kReplayDieY, 34, 35};
    drawDieCell(picture, die, kReplayDieLook, value);
  }
  return picture;
}

}  // namespace vostrel::kit::art
