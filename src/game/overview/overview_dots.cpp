/*
 * Recolours the overview picture in place, so the scaled map has to be in it already.
 * markOverviewDots locks the 16-bit pixels, turns each point into a hex, has dotKind decide what
 * that hex becomes and lets paintDot write it. Unit and front line dots share this loop with the
 * operation highlight, and the mode picks which of the two decides. The margins are read from the
 * shared overview state and must be set before the points are converted.
 */
#include <algorithm>
#include <cstddef>

#include "data/game_database.h"
#include "game/hexes/ground/hex_ground.h"
#include "game/overview/overview_area.h"
#include "game/overview/overview_map.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "ui/services/editor_screen_services.h"

// The overview's dots, point by point: each point of the box stands for the
// hex under it, and takes the colour of what the hex shows.

namespace vostrel {

namespace {

constexpr int kAlliedSide = 2;

// What a point of a hex becomes.
enum class DotKind { Keep, AlliedUnit, AxisUnit, FrontLine, Darken };

// Starts at (-1, -1), which matches no converted point because overviewPixelToHex clamps to 0, so
// the first point is always worked out.
struct HexDot {
  int16_t column = -1;
  int16_t row = -1;
  DotKind kind = DotKind::Keep;
};

// A shown unit wins over the front line. A hex whose top unit is not shown falls through and can
// still take the front line's colour, so the dot does not give the unit away.
DotKind unitOrFrontLineDot(const HexCell& cell, int16_t column, int16_t row, bool unitDots, bool frontLineDots) {
  if (unitDots) {
    const int16_t unit = topUnit(cell);
    if (unit != kNoIndex && isUnitShownOnOverview(unit) != 0) {
      const UnitRecord* record = recordAt(gameDatabase().units, unit);
      return record != nullptr && record->side == kAlliedSide ? DotKind::AlliedUnit : DotKind::AxisUnit;
    }
  }
  if (frontLineDots && hexField(cell, kControl) == kControlSide1 && frontLinePattern(column, row)) {
    return DotKind::FrontLine;
  }
  return DotKind::Keep;
}

DotKind operationDot(const HexCell& cell, int16_t column, int16_t row) {
  const bool inOperation =
      hexField(cell, kControl) != kControlNone && editorScreens().isHexInEditedOperation(column, row);
  return inOperation ? DotKind::Keep : DotKind::Darken;
}

// Neighbouring points mostly share their hex, so the last hex's answer is kept.
DotKind dotKind(HexDot& last, int16_t column, int16_t row, int16_t mode, bool unitDots, bool frontLineDots) {
  if (column == last.column && row == last.row) return last.kind;
  last.column = column;
  last.row = row;
  last.kind = DotKind::Keep;
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  // The first column and row are the map's border, not hexes of its own.
  if (cell == nullptr || column == 0 || row == 0) return last.kind;
  last.kind = mode == kOperationHighlightMode ? operationDot(*cell, column, row)
                                              : unitOrFrontLineDot(*cell, column, row, unitDots, frontLineDots);
  return last.kind;
}

struct DotColours {
  uint16_t allied;
  uint16_t axis;
  uint16_t frontLine;
  bool rgb555;
};

// Each component down to 3/8 of its value.
uint16_t darkened(uint16_t pixel, bool rgb555) {
  const uint32_t components = rgb555 ? pixel555ToTriple(0, pixel) : pixel565ToTriple(0, pixel);
  // Multiplying before dividing keeps the precision: 255 becomes 765 / 8 = 95, where 3 / 8 on its
  // own would be 0 in integers.
  const auto part = [&](int shift) { return static_cast<uint8_t>((components >> shift & 0xFF) * 3 / 8); };
  return packColourTriple(rgb555, {part(0), part(8), part(16)});
}

void paintDot(uint16_t& pixel, DotKind kind, const DotColours& colours) {
  switch (kind) {
    case DotKind::AlliedUnit: pixel = colours.allied; break;
    case DotKind::AxisUnit: pixel = colours.axis; break;
    case DotKind::FrontLine: pixel = colours.frontLine; break;
    case DotKind::Darken: pixel = darkened(pixel, colours.rgb555); break;
    case DotKind::Keep: break;
  }
}

}  // namespace

void markOverviewDots(int16_t mode, bool unitDots, bool frontLineDots) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const bool rgb555 = graphics->qvgsIsRgb555();
  const DotColours colours{packColour(rgb555, 255, 255, 0), packColour(rgb555, 0, 255, 255),
                           packColour(rgb555, 255, 0, 0), rgb555};
  int32_t width = 0;
  int32_t height = 0;
  if (!graphics->qvgsGetPictureDims(kOverviewPicture, width, height)) return;
  // The pitch is in bytes and may be replaced by the lock, so the line step below halves it to
  // count 16-bit pixels.
  int32_t pitch = width * 2;
  uint16_t* pixels = graphics->qvgsLockPicture(kOverviewPicture, &pitch);
  if (pixels == nullptr) return;
  const OverviewMapState& state = overviewMapState();
  HexDot last;
  for (int32_t y = 0; y < std::min(height, kOverviewHeight); ++y) {
    uint16_t* line = pixels + static_cast<ptrdiff_t>(y) * (pitch / 2);
    for (int32_t x = 0; x < std::min(width, kOverviewWidth); ++x) {
      int16_t column = 0;
      int16_t row = 0;
      int32_t columns = 0;
      int32_t rows = 0;
      overviewPixelToHex(x - state.marginX, y - state.marginY, column, row, columns, rows);
      // Points beyond the map's right edge give a column past the last one. Points left of or
      // above the map are clamped to column or row 0, which dotKind leaves as they are. A map
      // without columns gives 0 >= 0 and is skipped too.
      if (column >= columns || row >= rows) continue;
      paintDot(line[x], dotKind(last, column, row, mode, unitDots, frontLineDots), colours);
    }
  }
  graphics->qvgsUnlockPicture(kOverviewPicture);
}

}  // namespace vostrel
