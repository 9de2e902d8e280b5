#pragma once

namespace vostrel {

// Where the painting tools may change hexes, from the scenario window of the
// active scenario (its first and last column and row, both inclusive, and
// its whole-map flag). Neither test says whether the hex lies on the map:
// every caller still looks the cell up through hexAt.

// The hex under the pointer may be painted.
bool isInsideToolArea(int column, int row);

// The previous hex of a road chain may be changed: the whole-map test,
// whatever the flag says, and never a hex of column -1 (no chain) or 0.
bool previousHexTakesPart(int column, int row);

}  // namespace vostrel
