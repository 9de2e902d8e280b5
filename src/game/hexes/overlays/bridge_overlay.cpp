#include "data/game_database.h"
#include "game/hexes/overlays/hex_overlay_painters.h"
#include "game/hexes/overlays/overlay_work_cell.h"
#include "gfx/drawing/hexes/hex_mask.h"
#include "gfx/system/graphics_system.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/bridges/bridge_hexsides.h"

namespace vostrel {

namespace {

// The red wash over a bridge that cannot be blown, a hex-sized picture of its own.
constexpr int32_t kWashPicture = 46;
constexpr int32_t kWashLevel = 8;

// The colour says how readily the bridge can be blown: brown never, red
// hardly, yellow on an even die, bright green easily.
MarkColour blowChanceColour(uint8_t blowChance) {
  if (blowChance == 0) return kBrown;
  if (blowChance <= 2) return kRed;
  if (blowChance == 3) return kYellow;
  return kBrightGreen;
}

bool hasIntactBridge(const HexCell& cell, int direction) {
  return (hexsideBits(cell, direction) & (kBridge | kBridgeBlown)) == kBridge;
}

}  // namespace

void paintBridgeOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (cell == nullptr || graphics == nullptr) return;
  bool washReady = false;
  for (int direction = kHexsideCount - 1; direction >= 0; --direction) {
    if (!hasIntactBridge(*cell, direction)) continue;
    const BridgeRecord* bridge = recordAt(gameDatabase().bridges, findBridgeAtHexside(column, row, direction));
    if (bridge == nullptr) continue;
    clearOverlayWorkCell(*graphics);
    addIntactBridge(*graphics, direction);
    if (bridge->blowChance == 0) {
      if (!washReady) {
        graphics->qvgsFillRectRgb(kWashPicture, 0, 0, kHexBoxWidth, kHexBoxHeight, kRed.red, kRed.green, kRed.blue);
        washReady = true;
      }
      blendOverOverlayWorkCell(*graphics, kWashPicture, kWashLevel);
    }
    outlineOverlayWorkCell(*graphics, kBlack);
    outlineOverlayWorkCell(*graphics, blowChanceColour(bridge->blowChance));
    outlineOverlayWorkCell(*graphics, kBlack);
    copyOverlayWorkCell(*graphics, picture, x, y);
  }
}

}  // namespace vostrel
