#pragma once

#include <cstdint>

#include "data/records/map/hex_cell.h"
#include "game/hexes/marker_sheet.h"
#include "game/mark_colours.h"
#include "gfx/system/graphics_system.h"
#include "rules/map/display_switches.h"

namespace vostrel {

// What the parts of the hex contents drawing share: the hex being drawn, the
// picture it is drawn on and the colours of its marks.

struct HexInDrawing {
  GraphicsSystem& graphics;
  HexCell& cell;
  int16_t column;
  int16_t row;
  int32_t x;  // the hex's top-left corner on `picture`
  int32_t y;
  int32_t picture;
};

inline bool displaySwitchOn(DisplaySwitch number) { return getDisplayOption(number) != 0; }

// Edge-pattern blocks of the marker sheet, each 64 cells by the hex's edges.
inline constexpr int32_t kRadiusEdgeCells = 73;
inline constexpr int32_t kOutlineEdgeCells = 96;
inline constexpr int32_t kContourEdgeCells = 192;
// The counter work picture, whose spare areas hold the route marks.
inline constexpr int32_t kRouteMarksPicture = 17;

// The marker sheet's cell, copied hex-shaped and colour-keyed.
void copyMarkerCell(const HexInDrawing& hex, int32_t cell);
// The marker sheet's cell blended at `level`, its black pixels recoloured.
void blendMarkerCell(const HexInDrawing& hex, int32_t cell, int32_t level, MarkColour blackAs);
// The hex drawn so far, moved toward the colour at `level`.
void tintHex(const HexInDrawing& hex, int32_t level, MarkColour colour);
// The hex drawn so far, tinted by its height level as the height display shows it.
void tintHexByHeight(const HexInDrawing& hex);

// The steps of the drawing, in the order it takes them.
void drawHexStack(const HexInDrawing& hex);
void drawHexRangeOutlines(const HexInDrawing& hex);
void drawHexPenalty(const HexInDrawing& hex);
void drawHexRouteMarks(const HexInDrawing& hex);
void drawHexHeights(const HexInDrawing& hex);
// The cliff pictures of the hex's hexsides.
void drawHexCliffs(const HexInDrawing& hex);

}  // namespace vostrel
