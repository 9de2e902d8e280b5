#pragma once

#include <cstdint>

namespace vostrel {

// The size of a new battle's big-map picture: 30 pixels a column plus 8,
// raised to a multiple of 8, by 32 a row plus 16.
struct NewBattleMapSize {
  int32_t width = 0;
  int32_t height = 0;
};
NewBattleMapSize newBattleBigMapSize(int32_t columns, int32_t rows);

// Draws the new battle's plain big map (dark green, its margins in the
// colour of its first hex) in the big-map picture and writes it as a 24-bit
// "bigmap.bmp" into the battle folder, with the default pictures' archive
// open for its border. False when the picture could not be made or written.
bool makeBigMapPicture();

}  // namespace vostrel
