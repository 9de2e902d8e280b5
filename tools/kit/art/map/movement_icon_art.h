#pragma once

#include <cstdint>

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// A 26 x 16 movement icon with its top-left corner at (x, y), drawn in
// `colour` on a pale ground: row 0 supply (a crate), 1 on foot, 2 horsed,
// 3 wheeled, 4 tracked, 5 lorried infantry, 6 a ship, 8 a unit embarked at
// sea. Row 7 and other rows draw the ground alone.
inline constexpr int kMovementIconWidth = 26;
inline constexpr int kMovementIconHeight = 16;
void drawMovementIcon(BmpImage& picture, int x, int y, int row, uint32_t colour);

}  // namespace vostrel::kit::art
