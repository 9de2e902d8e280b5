/*
 * Reaches the grid in the game globals and refills it with default cells.
 */
#include "data/movement_cost_grid.h"

#include <algorithm>

#include "data/game_database.h"

namespace vostrel {

MovementCostGrid& movementCostGrid() { return gameGlobals().moveGrid; }

void resizeMoveGrid(int columns, int rows) {
  MovementCostGrid& grid = movementCostGrid();
  // Without the clamp, -1 would become a huge size_t.
  grid.assign(static_cast<size_t>(std::max(columns, 0)),
              std::vector<MoveCostCell>(static_cast<size_t>(std::max(rows, 0))));
}

}  // namespace vostrel
