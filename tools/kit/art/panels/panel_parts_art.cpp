#include "kit/art/panels/panel_parts_art.h"

#include "kit/art/art_colours.h"
#include "kit/art/map/landscape_art.h"
#include "kit/art/map/overlay_label_art.h"
#include "kit/art/map/plan_overlay_art.h"
#include "kit/art/panels/formation_panel_art.h"
#include "kit/art/panels/panel_icons_art.h"
#include "kit/art/panels/unit_panel_art.h"
#include "kit/art/panels/unit_report_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kPanelPartsWidth = 626;
constexpr int kPanelPartsHeight = 862;
constexpr int kTileRow = 603;
constexpr int kTileWidth = 16;
constexpr int kTileHeight = 26;
constexpr int kTilePitch = 17;
constexpr int kHighestStepState = 35;

void drawDieRollBox(BmpImage& picture) {
  // Its texts are black letters edged in olive: a dark box lets the olive read.
  demo::fillRect(picture, 205, 364, 105, 40, 0x5A4E36);
  demo::frameRect(picture, 205, 364, 105, 40, 2, 0x4A3A1A);
  demo::fillRect(picture, 207, 383, 101, 1, 0x806C48);
}

// Damaged states darken toward red; the lost step is grey and struck through.
void drawStepTiles(BmpImage& picture) {
  demo::fillRect(picture, 1, kTileRow, kTileWidth, kTileHeight, demo::kColourKey);
  demo::drawLine(picture, {3, kTileRow + 3}, {kTileWidth - 2, kTileRow + kTileHeight - 4}, 2, 0xE02020);
  demo::drawLine(picture, {kTileWidth - 2, kTileRow + 3}, {3, kTileRow + kTileHeight - 4}, 2, 0xE02020);
  for (int state = 2; state <= kHighestStepState; ++state) {
    const int x = kTilePitch * state - 16;
    const bool lost = state == 3;
    const uint32_t face = lost ? 0x8C8C8C : demo::mixColours(0xE8C860, 0xA03020, (state * 37) % 100);
    demo::fillRect(picture, x, kTileRow, kTileWidth, kTileHeight, face);
    demo::frameRect(picture, x, kTileRow, kTileWidth, kTileHeight, 1, kFrame);
    if (lost) {
      demo::drawLine(picture, {x + 2, kTileRow + kTileHeight - 3}, {x + kTileWidth - 3, kTileRow + 2}, 1, kFrame);
    }
  }
}

void drawTypeSymbolParts(BmpImage& picture) {
  demo::fillRect(picture, 361, 559, 3, 3, 0x20A020);
  demo::fillRect(picture, 365, 559, 3, 3, 0xE0C020);
  demo::fillRect(picture, 369, 559, 3, 3, 0xD02020);
  demo::fillRect(picture, 361, 552, 15, 4, 0xF0E020);
  demo::fillRect(picture, 377, 552, 15, 4, 0x40A0E0);
}

// The strength bar of a strong point that does not supply its hex: stone
// with a pale slot for each of the four step strengths, written right-aligned
// 48 pixels in and then 28 apart, bright when the step stands and dark when
// it is lost.
void drawStrongPointStrengthBar(BmpImage& picture) {
  constexpr int kX = 162;
  constexpr int kY = 718;
  drawPlainPanel(picture, kX, kY, 146, 27, 0x5E574C);
  for (int slot = 0; slot < 4; ++slot) {
    demo::fillRect(picture, kX + 25 + 28 * slot, kY + 4, 26, 19, 0xA89F8E);
    demo::frameRect(picture, kX + 25 + 28 * slot, kY + 4, 26, 19, 1, kFrame);
  }
}

}  // namespace

BmpImage drawPanelPartsPicture() {
  BmpImage picture = demo::blankPicture(kPanelPartsWidth, kPanelPartsHeight, demo::kColourKey);
  drawDieRollBox(picture);
  drawStepTiles(picture);
  drawTypeSymbolParts(picture);
  drawStrongPointStrengthBar(picture);
  drawUnitPanelBackgrounds(picture);
  drawPanelIcons(picture);
  drawFormationPanelCells(picture);
  drawOverlayLabelCells(picture);
  drawUnitReportCells(picture);
  drawPlanOverlayCells(picture);
  return picture;
}

}  // namespace vostrel::kit::art
