#pragma once

#include <cstdint>

#include "data/records/hex_cell.h"
#include "gfx/colour_packing.h"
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

struct MarkColour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

inline constexpr MarkColour kBlack{0, 0, 0};
inline constexpr MarkColour kGrey{128, 128, 128};
inline constexpr MarkColour kLightRed{255, 64, 64};
inline constexpr MarkColour kRed{255, 0, 0};
inline constexpr MarkColour kYellow{255, 255, 0};
inline constexpr MarkColour kGreen{0, 192, 0};
inline constexpr MarkColour kCyan{0, 255, 255};
inline constexpr MarkColour kBlue{64, 64, 255};
inline constexpr MarkColour kTeal{76, 176, 184};
inline constexpr MarkColour kKhaki{204, 188, 100};
inline constexpr MarkColour kPurple{128, 0, 128};
inline constexpr MarkColour kWhite{255, 255, 255};
inline constexpr MarkColour kOlive{192, 192, 0};

// The 0xBBGGRR form the tints take.
constexpr uint32_t tintColour(MarkColour colour) {
  return static_cast<uint32_t>(colour.blue) << 16 | static_cast<uint32_t>(colour.green) << 8 | colour.red;
}

// A pixel of the running display, as texts and recolours take it.
inline uint16_t displayColour(const GraphicsSystem& graphics, MarkColour colour) {
  return packColour(graphics.qvgsIsRgb555(), colour.red, colour.green, colour.blue);
}

inline bool displaySwitchOn(DisplaySwitch number) { return getDisplayOption(number) != 0; }

// The marker sheet: 38 x 32 hex cells, 16 to a row.
inline constexpr int32_t kMarkerSheetPicture = 19;
inline constexpr int32_t kMarkerSheetColumns = 16;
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

// The steps of the drawing, in the order it takes them.
void drawHexStack(const HexInDrawing& hex);
void drawHexRangeOutlines(const HexInDrawing& hex);
void drawHexPenalty(const HexInDrawing& hex);
void drawHexRouteMarks(const HexInDrawing& hex);
void drawHexHeights(const HexInDrawing& hex);

}  // namespace vostrel
