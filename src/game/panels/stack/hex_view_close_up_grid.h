#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vostrel {

// A hex of the hex view's close-up and where its picture cell lies.
struct CloseUpHex {
  int16_t column = 0;
  int16_t row = 0;
  int32_t x = 0;
  int32_t y = 0;
};

inline constexpr size_t kCloseUpHexCount = 19;

// The hexes within two hexes of (column, row), off the map or not: five
// columns 30 pixels apart from x 0, each drawn downward 32 pixels apart,
// the centre column's top hex at y 0 and so the centre hex at (60, 64).
std::array<CloseUpHex, kCloseUpHexCount> hexViewCloseUpHexes(int16_t column, int16_t row);

// Draws them as the map draws its hexes into `picture`.
void drawHexViewCloseUpGrid(int16_t column, int16_t row, int32_t picture);

}  // namespace vostrel
