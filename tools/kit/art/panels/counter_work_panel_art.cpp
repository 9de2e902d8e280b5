/*
 * Adds the side panels' cells to a counter work picture that the caller has already created and
 * filled. The overlay is made of outlines alone, so its middle keeps the fill it finds.
 */
#include "kit/art/panels/counter_work_panel_art.h"

#include <array>

#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

using demo::Point;

// The window and hex are offsets within the overlay: on the sheet the frame starts at (207, 318)
// and the hex's box at (236, 350).
constexpr Point kOverlay{203, 313};
constexpr Point kShownWindow{4, 5};
constexpr int kShownSide = 97;
constexpr Point kShownHex{33, 37};

void drawHexViewOverlay(BmpImage& picture) {
  const Point window{kOverlay.x + kShownWindow.x, kOverlay.y + kShownWindow.y};
  demo::frameRect(picture, window.x, window.y, kShownSide, kShownSide, 2, 0x202020);
  demo::outlineHex(picture, kOverlay.x + kShownHex.x, kOverlay.y + kShownHex.y, 0xF0E020);
}

// Two links of a chain side by side.
void drawLinkIcon(BmpImage& picture, Point at, uint32_t colour) {
  // The links are 9 wide but 7 apart, so they share columns 7 and 8, which the black block then
  // darkens between the top and bottom bars.
  for (const int left : {0, 7}) {
    demo::frameRect(picture, at.x + left, at.y + 3, 9, 7, 2, colour);
  }
  demo::fillRect(picture, at.x + 7, at.y + 5, 2, 3, demo::kBlack);
}

}  // namespace

void drawCounterWorkPanelCells(BmpImage& picture) {
  drawHexViewOverlay(picture);
  drawLinkIcon(picture, {573, 346}, 0xF0C030);
  drawLinkIcon(picture, {607, 346}, 0xA0A0A0);
  drawLinkIcon(picture, {624, 346}, 0x4080E0);
  constexpr std::array<uint32_t, 3> kPips = {0xE02020, 0xF09020, 0x909090};
  for (size_t pip = 0; pip < kPips.size(); ++pip) demo::fillRect(picture, 422 + 5 * static_cast<int>(pip), 232, 4, 4, kPips[pip]);
}

}  // namespace vostrel::kit::art
