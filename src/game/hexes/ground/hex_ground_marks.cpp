#include "ai/overlays/plan_overlays.h"
#include "data/game_database.h"
#include "game/hexes/ground/hex_ground.h"
#include "game/hexes/ground/hex_ground_layers.h"
#include "game/panels/placement/placement_pictures.h"
#include "gfx/system/graphics_system.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/pictures/side_symbols.h"

namespace vostrel {

namespace {

constexpr int32_t kGridCell = 0;
constexpr int32_t kLightResidueCell = 10;
constexpr int32_t kHeavyResidueCell = 11;
constexpr int32_t kHeavyCongestionCell = 32;
constexpr int32_t kLightCongestionCell = 33;
constexpr int32_t kFirstFrontLineCell = 96;
constexpr int32_t kFirstMinefieldCell = 400;  // + level, on the side's sheet
constexpr int32_t kMinefieldBlend = 6;
constexpr int32_t kFrontLineBlend = 5;
constexpr int32_t kBridgeCellBlend = 8;
// Bridge cells are numbered by the direction of the side as seen from the
// hex across it, so each block starts with the south side.
constexpr int32_t kBridgeOptionCells = 2;
constexpr int32_t kBlownBridgeCells = 25;
constexpr int32_t kUnrepairableBlownBridgeCells = 256;
constexpr int32_t kIntactBridgeCells = 41;

// Where the delay-detachment marker lies on its country's picture.
constexpr int32_t kDetachmentMarkerY = 157;
constexpr int32_t kSmallDetachmentMarkerX = 248;
constexpr int32_t kLargeDetachmentMarkerX = 289;

void drawGrid(GraphicsSystem& graphics, const GroundHex& hex) {
  if (isSwitchOn(SWITCH_HEX_GRID) && containsHex(playRect(activeScenario()), hex.column, hex.row)) {
    copyMarkerCell(graphics, kGridCell, hex);
  }
}

void drawMinefieldOrDetachment(const GroundHex& hex) {
  if (mapMarkFlags().hexMarkersHidden != 0 || isSwitchOn(SWITCH_HIDE_MINES)) return;
  const uint16_t level = hexField(hex.cell, kMarkerLevel);
  if (level == 0) return;
  if (hasField(hex.cell, kMarkerIsDetachment)) {
    const int32_t sourceX = level == 1 ? kSmallDetachmentMarkerX : kLargeDetachmentMarkerX;
    drawCountryPicture(sourceX, kDetachmentMarkerY, hex.picture, hex.x, hex.y,
                       static_cast<int16_t>(hexField(hex.cell, kMarkerCountry)));
    return;
  }
  const int side = hasField(hex.cell, kMarkerSide) ? kSideAllied : kSideAxis;
  drawSideSymbolCell(side, kFirstMinefieldCell + level, hex.picture, hex.x, hex.y, kMinefieldBlend, 0);
}

void drawResidueMark(GraphicsSystem& graphics, const GroundHex& hex) {
  if (hasField(hex.cell, kHeavyResidueMark)) {
    copyMarkerCell(graphics, kHeavyResidueCell, hex);
  } else if (hasField(hex.cell, kLightResidueMark)) {
    copyMarkerCell(graphics, kLightResidueCell, hex);
  }
}

// The edges toward hexes of the other side, in the colour of the side that
// holds this one; a hex taken this turn shows none of its own. The editor's
// plan overlay leaves it out so that the plan's own marks read clearly.
void drawFrontLine(GraphicsSystem& graphics, const GroundHex& hex) {
  if (!isSwitchOn(SWITCH_FRONT_LINE) || isAiPlanOverlayOn(kPlanOverlayHidesControl) != 0) return;
  const uint16_t control = hexField(hex.cell, kControl);
  if (control != kControlSide1 && control != kControlSide2) return;
  int16_t pattern = 0;
  if (!frontLinePattern(hex.column, hex.row, &pattern)) return;
  const uint16_t colour = control == kControlSide2 ? gameGlobals().alliedColour : gameGlobals().axisColour;
  blendMarkerCellRecoloured(graphics, kFirstFrontLineCell + pattern, hex, kFrontLineBlend, colour);
}

void drawCongestionMark(GraphicsSystem& graphics, const GroundHex& hex) {
  if (hasField(hex.cell, kHeavyCongestionMark)) {
    copyMarkerCell(graphics, kHeavyCongestionCell, hex);
  } else if (hasField(hex.cell, kLightCongestionMark)) {
    copyMarkerCell(graphics, kLightCongestionCell, hex);
  }
}

int32_t facingCell(int32_t firstCell, int direction) { return firstCell + (direction + 3) % kHexsideCount; }

// Blown bridges first, so that the bridge marks of every side lie over them.
void drawBridges(GraphicsSystem& graphics, const GroundHex& hex) {
  for (int direction = kHexsideCount - 1; direction >= 0; --direction) {
    const uint16_t side = hexsideBits(hex.cell, direction);
    if ((side & kBridgeBlown) == 0) continue;
    const int32_t firstCell = (side & kBridgeUnrepairable) != 0 ? kUnrepairableBlownBridgeCells : kBlownBridgeCells;
    copyMarkerCell(graphics, facingCell(firstCell, direction), hex);
  }
  for (int direction = kHexsideCount - 1; direction >= 0; --direction) {
    const uint16_t side = hexsideBits(hex.cell, direction);
    if ((side & kBridgeMayBlow) != 0) {
      blendMarkerCell(graphics, facingCell(kBridgeOptionCells, direction), hex, kBridgeCellBlend);
    }
    if ((side & kBridge) != 0 && (side & (kBridgeBlown | kBridgeHidden)) == 0) {
      blendMarkerCell(graphics, facingCell(kIntactBridgeCells, direction), hex, kBridgeCellBlend);
    }
  }
}

}  // namespace

void drawGroundMarks(GraphicsSystem& graphics, const GroundHex& hex) {
  drawGrid(graphics, hex);
  drawMinefieldOrDetachment(hex);
  drawResidueMark(graphics, hex);
  drawFrontLine(graphics, hex);
  drawCongestionMark(graphics, hex);
  drawBridges(graphics, hex);
}

}  // namespace vostrel
