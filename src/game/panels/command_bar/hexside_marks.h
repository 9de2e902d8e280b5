#pragma once

#include <cstdint>

namespace vostrel {

// The bridge-action marks (hex word 22 bits 11-12) that the hexside buttons
// put on the neighbours of the selected stack's hex: 1 blow, 2 repair,
// 3 lay a pontoon.
inline constexpr int16_t kBridgeMarkBlow = 1;
inline constexpr int16_t kBridgeMarkRepair = 2;
inline constexpr int16_t kBridgeMarkPontoon = 3;

// Turns a marked hex (column in x, row in y) into the top-left corner of its
// marker's 38 x 32 cell (x, y), and returns the picture that holds the cell.
int32_t bridgeActionMarkerCell(int16_t& x, int16_t& y, int16_t mark);

// Clears the marks on the scenario area and has each cleared hex redrawn;
// true when any hex carried one.
bool clearHexsideMarks();

}  // namespace vostrel
