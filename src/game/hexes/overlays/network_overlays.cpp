/*
 * Paints the railway and the road overlay of one hex. Both build the picture in the shared work
 * cell: clear it, copy in the pattern that fits the hex's sides, add the bridges, outline the
 * result and put it on the map picture. Clearing must come first because the cell still holds the
 * hex painted before, and the outline must follow the last piece so that it goes round the bridges
 * too.
 */
#include "data/game_database.h"
#include "game/hexes/overlays/hex_overlay_painters.h"
#include "game/hexes/overlays/overlay_work_cell.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

// Blocks of the network sheet.
constexpr int32_t kRailwayPatterns = 641;
// The bases are left edges in pixels. A block is eight patterns of 40 pixels wide, so the blocks
// begin 320 apart: 1, 321, 641 and 961.
constexpr int32_t kMinorRoadPatterns = 1;
constexpr int32_t kMajorRoadPatterns = 321;
constexpr int32_t kLesserRoadPatterns = 961;

// A hex of lesser roads alone is shown faint, so the roads that carry
// traffic stand out.
constexpr int32_t kLesserRoadsLevel = 10;

}  // namespace

void paintRailwayOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (cell == nullptr || graphics == nullptr) return;
  clearOverlayWorkCell(*graphics);
  copyNetworkPattern(*graphics, kRailwayPatterns, hexsideMask(*cell, kRailroadSide), false);
  addNetworkBridges(*graphics, *cell, kRailroadSide);
  outlineNetwork(*graphics, *cell);
  copyOverlayWorkCell(*graphics, picture, x, y);
}

void paintRoadOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (cell == nullptr || graphics == nullptr) return;
  clearOverlayWorkCell(*graphics);
  const bool lesserRoad = hexField(*cell, kLesserRoad) != 0;
  const bool minorRoad = hexField(*cell, kMinorRoad) != 0;
  const bool majorRoad = hexField(*cell, kMajorRoad) != 0;
  // Lesser roads go down first and major roads last, so the greater road covers the lesser where
  // they cross. The copies are keyed to let the layers beneath show through.
  if (lesserRoad) copyNetworkPattern(*graphics, kLesserRoadPatterns, hexsideMask(*cell, kLesserRoadSide), true);
  if (minorRoad) copyNetworkPattern(*graphics, kMinorRoadPatterns, hexsideMask(*cell, kMinorRoadSide), true);
  if (majorRoad) copyNetworkPattern(*graphics, kMajorRoadPatterns, hexsideMask(*cell, kMajorRoadSide), true);
  // Lesser road sides are not among the bits, so a bridge carrying only a lesser road gets no
  // symbol.
  addNetworkBridges(*graphics, *cell, kMajorRoadSide | kMinorRoadSide);
  outlineNetwork(*graphics, *cell);
  if (lesserRoad && !minorRoad && !majorRoad) {
    blendOverlayWorkCell(*graphics, picture, x, y, kLesserRoadsLevel);
  } else {
    copyOverlayWorkCell(*graphics, picture, x, y);
  }
}

}  // namespace vostrel
