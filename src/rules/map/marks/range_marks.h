#pragma once

#include <cstdint>
#include <span>

namespace vostrel {

// The outline overlay (`markWord22` bit 7) and the route arrows (`routeArrow`)
// that the map view draws for the selection, range circles and area borders.

// Route arrow pieces: a route enters a hex through side `entrySide` and leaves
// it toward `exitDirection`; the 30 pieces 1-30 cover every pair of different
// sides, 31 ends the route and 0 is no arrow.
inline constexpr uint16_t kNoRouteArrow = 0;
inline constexpr uint16_t kRouteEndPiece = 31;

// 0 when either side is not 0-5 or the route would leave by the side it came in.
constexpr uint16_t routeArrowPiece(int entrySide, int exitDirection) {
  if (entrySide < 0 || entrySide > 5 || exitDirection < 0 || exitDirection > 5) return kNoRouteArrow;
  if (entrySide == exitDirection) return kNoRouteArrow;
  const int turn = exitDirection < entrySide ? exitDirection : exitDirection - 1;
  return static_cast<uint16_t>(5 * entrySide + turn + 1);
}

// Clears the outline and the arrows on every hex of the play area.
void clearOutlineAndArrows();

// Clears, then outlines every hex of the play area with terrain and a side
// within `radius` hexes of (column, row); the overlay shows a radius outline.
void markHexesWithinRadius(int column, int row, int radius);

// Outlines, without clearing, every hex that the last movement search reached
// within `allowance` operation points and whose top unit, if any, is of
// `side`; the overlay shows an HQ's movement reach.
void outlineSearchReach(int side, int allowance);

// Clears, then with `on` outlines every hex with terrain and a side that has a
// neighbour inside the play area with another `areaNumber`; the overlay shows
// area borders.
void markAreaBorders(bool on);

// Writes the arrow pieces of a route step string (a 0 byte ends it; each step
// is its direction + 1, plus 100 x a sighting level) from the start hex: each
// hex the route passes gets the piece for its entry side and the next step,
// the last hex the end piece; the start hex gets none. A step that leaves the
// play area, or one with no direction, ends the drawing there, without an end
// piece. Nothing for an empty
// route or a start column or row of 0.
void drawRouteArrows(std::span<const uint8_t> steps, int column, int row);

// Whether outlines or route arrows are on the map.
bool rangeMarksShown();

// Forgets the marks without touching the map, for a map that was replaced.
void forgetRangeMarks();

}  // namespace vostrel
