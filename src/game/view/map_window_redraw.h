#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// One flag per position of the drawn block (block column 0-36, block row
// 0-27); a set flag makes the hex there due for drawing.
inline constexpr int kDirtyGridColumns = 37;
inline constexpr int kDirtyGridRows = 28;
using HexDirtyGrid = std::array<std::array<int16_t, kDirtyGridRows>, kDirtyGridColumns>;

HexDirtyGrid& hexDirtyGrid();

inline constexpr int16_t kRedrawAllHexes = -19;
inline constexpr int16_t kRedrawDueHexes = -17;

// Draws the due hexes of the block (all of them with mode -19) into the map
// surface and copies it into the screen, with what lies over the map.
void redrawMapWindow(int16_t mode, int16_t present);
void drawMapHexes(int16_t mode);
// Shifts the map surface for one scroll step and marks the exposed strip.
void drawScrollStrip(int16_t direction);

}  // namespace vostrel
