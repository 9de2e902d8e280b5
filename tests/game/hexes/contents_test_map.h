#pragma once

#include <vector>

#include "data/game_database.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {

// A 6 x 6 map, all of it in play, with side 1 to move and the contents
// drawing's state as at start.
inline void buildContentsTestMap(const std::vector<SmallMapUnit>& units) {
  SmallMapLayout layout;
  layout.columns = 6;
  layout.rows = 6;
  layout.playArea = {0, 6, 0, 6};
  layout.units = units;
  buildSmallMap(layout);
  gameState().sideToMove = 1;
  hexContentsState() = {};
}

}  // namespace vostrel::test
