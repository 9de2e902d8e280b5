#include "kit/art/editor/tool_sheet_cells_art.h"

#include <array>
#include <string>

#include "kit/art/pixel_text.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kLaneCellsLeft = 601;
constexpr int kLaneCellPitch = 40;
constexpr int kLaneCellsTop = 386;
constexpr std::array<uint32_t, 6> kLaneWater = {0x1E5AD2, 0x1E9AD2, 0x1EB48C, 0x5A3CD2, 0x9A3CB4, 0x1E3C8C};
constexpr int kBlankHexX = 921;
constexpr int kBlankHexY = 351;

// Lighter ripples every few rows across the water.
void drawRipples(BmpImage& sheet, int x, int y, uint32_t water) {
  const uint32_t ripple = demo::mixColours(water, demo::kWhite, 45);
  for (int row = 4; row < 32; row += 6) {
    for (int column = (row / 6) % 3 * 3; column < 38; column += 9) {
      for (int run = 0; run < 4; ++run) {
        if (demo::insideHex(column + run, row)) demo::setPixel(sheet, x + column + run, y + row, ripple);
      }
    }
  }
}

}  // namespace

void drawSeaLaneOverlays(BmpImage& sheet) {
  const GlyphStyle style{.ink = demo::kWhite, .edgeColour = 0x0A1430};
  for (int lane = 1; lane <= static_cast<int>(kLaneWater.size()); ++lane) {
    const int x = kLaneCellsLeft + kLaneCellPitch * lane;
    const uint32_t water = kLaneWater[static_cast<size_t>(lane - 1)];
    demo::fillHex(sheet, x, kLaneCellsTop, water);
    drawRipples(sheet, x, kLaneCellsTop, water);
    stampCentredText(sheet, x + demo::kHexCentre.x, kLaneCellsTop + demo::kHexCentre.y - 4, std::to_string(lane),
                     style, 0);
  }
}

void drawBlankListHex(BmpImage& sheet) {
  demo::fillHex(sheet, kBlankHexX, kBlankHexY, 0x7C7C74);
  demo::outlineHex(sheet, kBlankHexX, kBlankHexY, 0x4C4C46);
}

}  // namespace vostrel::kit::art
