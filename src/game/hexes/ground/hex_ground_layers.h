#pragma once

#include <cstdint>

#include "data/records/map/hex_cell.h"
#include "game/hexes/marker_sheet.h"
#include "rules/map/display_switches.h"

namespace vostrel {

class GraphicsSystem;

// The ground layer of a hex is drawn in three passes over the painted map:
// the marks of the hex and its sides, the markers of sides and countries,
// then the shadings that darken or colour the whole hex. Each pass reads the
// same hex and draws at the same place.
struct GroundHex {
  int16_t column = 0;
  int16_t row = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t picture = 0;
  const HexCell& cell;
};

inline bool isSwitchOn(DisplaySwitch option) { return getDisplayOption(option) != 0; }
inline bool hasField(const HexCell& cell, HexField field) { return hexField(cell, field) != 0; }

// A cell of the marker sheet over the hex: colour-keyed, blended at `level`,
// or blended with its black taken as `colour` (a display pixel).
void copyMarkerCell(GraphicsSystem& graphics, int32_t cell, const GroundHex& hex);
void blendMarkerCell(GraphicsSystem& graphics, int32_t cell, const GroundHex& hex, int32_t level);
void blendMarkerCellRecoloured(GraphicsSystem& graphics, int32_t cell, const GroundHex& hex, int32_t level,
                               uint16_t colour);

// Grid, minefields and delay detachments, captured marks, front line, hex
// marks and bridges.
void drawGroundMarks(GraphicsSystem& graphics, const GroundHex& hex);
// The own strong point, supply-source, OMA and arrival markers,
// interdiction, landing and placement markers.
void drawGroundMarkers(const GroundHex& hex);
// Movement, supply and band shadings and the selected hex.
void drawGroundShadings(GraphicsSystem& graphics, const GroundHex& hex);

}  // namespace vostrel
