#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vostrel {

// One hex of the movement search's grid: the cost of stepping into each of the
// six neighbours (-1, stored as 255, forbids the step) and the reach cost of
// the last search (0 unreached, negative still to expand, positive expanded).
struct MoveCostCell {
  std::array<int8_t, 6> stepCost{-1, -1, -1, -1, -1, -1};
  int16_t reachCost = 0;

  bool operator==(const MoveCostCell&) const = default;
};

// Indexed [column][row] like the hex map. It lives beside the game data
// because the map readers size it whenever a map is read.
using MovementCostGrid = std::vector<std::vector<MoveCostCell>>;

MovementCostGrid& movementCostGrid();

// Sizes the grid for a map, discarding what it held.
void resizeMoveGrid(int columns, int rows);

}  // namespace vostrel
