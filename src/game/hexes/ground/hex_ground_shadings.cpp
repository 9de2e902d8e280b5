/*
 * Shades a whole hex in four steps: movement reach, the current country's supply, the borders of
 * supply-range bands, and last the selected hex. Each tint reads the picture and writes back to
 * the same spot, so the steps build on one another and their order shows in the result. The
 * movement and supply steps need normal play; the band borders and the selected-hex tint do not.
 */
#include "data/game_database.h"
#include "game/hexes/ground/hex_ground_layers.h"
#include "game/mark_colours.h"
#include "game/panels/placement/placement_pictures.h"
#include "gfx/system/graphics_system.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/movement/route_arrows.h"
#include "rules/orders/replay/replay_state.h"

namespace vostrel {

namespace {

constexpr int32_t kMoveShadingLevel = 8;
constexpr int32_t kSupplyShadingLevel = 10;
constexpr int32_t kSelectedHexLevel = 12;
constexpr int32_t kBandBorderCell = 53;
constexpr int32_t kBandBorderBlend = 6;

// A supply field with its high bit set is full supply.
constexpr uint16_t kFullSupplyBit = 2;

// Supply marks on the current country's picture: a strong point that
// supplies, and a headquarters' supply.
constexpr int32_t kStrongPointSupplyMarkX = 107;
constexpr int32_t kHqSupplyMarkX = 66;
constexpr int32_t kSupplyMarkY = 120;

// The shadings describe the player's own choices; a computer turn or a
// replay shows the map plain.
bool playerIsAtTheMap() { return playbackState() == kNormalPlay; }

void tintHex(GraphicsSystem& graphics, const GroundHex& hex, int32_t level, uint32_t colour) {
  graphics.qvgsTintHex(hex.picture, hex.x, hex.y, hex.picture, hex.x, hex.y, level, colour);
}

void drawMoveShading(GraphicsSystem& graphics, const GroundHex& hex) {
  if (!isSwitchOn(SWITCH_MOVE_SHADING) || isSwitchOn(SWITCH_MOVE_SHADING_OFF) || isBattlePanelOpen() != 0 ||
      !playerIsAtTheMap()) {
    return;
  }
  // A hex the selection can enter stays plain, so the shading falls on what is out of reach. A
  // highlighted hex skips that test and is shaded either way.
  if (!hasField(hex.cell, kSelectedHighlight) && canSelectionEnterHex(hex.column, hex.row).allowed) return;
  tintHex(graphics, hex, kMoveShadingLevel, tintColour(hasField(hex.cell, kStrongPointHighlight) ? kPurple : kBlack));
}

bool suppliedByStrongPoint(const HexCell& cell) {
  // A null record, like a strong point without a supply source, counts as not supplying.
  const StrongPointRecord* point = recordAt(gameDatabase().strongPoints, strongPoint(cell));
  return point != nullptr && point->supplySource != 0;
}

void drawSupplyShading(GraphicsSystem& graphics, const GroundHex& hex) {
  if (!isSwitchOn(SWITCH_SUPPLY_SHADING) || hexField(hex.cell, kControl) == kControlNone || !playerIsAtTheMap()) return;
  const int16_t country = gameState().currentCountry;
  const uint16_t supply = hexField(hex.cell, supplyLevelField(country));
  // The function ends here for an unsupplied hex, so a black hex never carries a supply mark.
  if (supply == kSupplyNone) {
    tintHex(graphics, hex, kSupplyShadingLevel, tintColour(kBlack));
    return;
  }
  // The high bit alone picks the colour: 2 & 2 is set and gives green, 1 & 2 is 0 and gives
  // yellow.
  tintHex(graphics, hex, kSupplyShadingLevel, tintColour((supply & kFullSupplyBit) != 0 ? kGreen : kYellow));
  // At most one mark is drawn, and a supplying strong point goes before a headquarters.
  if (suppliedByStrongPoint(hex.cell)) {
    drawCountryPicture(kStrongPointSupplyMarkX, kSupplyMarkY, hex.picture, hex.x, hex.y, country);
  } else if (hasField(hex.cell, hqSupplyField(country))) {
    drawCountryPicture(kHqSupplyMarkX, kSupplyMarkY, hex.picture, hex.x, hex.y, country);
  }
}

// The edge of a supply-range band: a neighbour on the play area in another band.
bool bordersOtherBand(const GroundHex& hex, uint16_t band) {
  NeighbourList neighbours;
  listNeighbourHexes(hex.column, hex.row, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    // Band 0 differs as well, so the outer rim of the range is bordered. A neighbour without a
    // cell is skipped and makes no border.
    if (cell != nullptr && hexField(*cell, kSupplyZone) != band) return true;
  }
  return false;
}

void drawBandBorder(GraphicsSystem& graphics, const GroundHex& hex) {
  if (!isSwitchOn(SWITCH_ZONE_BORDERS) || hexField(hex.cell, kControl) == kControlNone) return;
  const uint16_t band = hexField(hex.cell, kSupplyZone);
  // Between held hexes of bands 1 and 2 both get the border; between 1 and 0 just the hex in band
  // 1 does.
  if (band != 0 && bordersOtherBand(hex, band)) blendMarkerCell(graphics, kBandBorderCell, hex, kBandBorderBlend);
}

}  // namespace

void drawGroundShadings(GraphicsSystem& graphics, const GroundHex& hex) {
  drawMoveShading(graphics, hex);
  drawSupplyShading(graphics, hex);
  drawBandBorder(graphics, hex);
  if (hasField(hex.cell, kSelectedHighlight)) tintHex(graphics, hex, kSelectedHexLevel, tintColour(kBlack));
}

}  // namespace vostrel
