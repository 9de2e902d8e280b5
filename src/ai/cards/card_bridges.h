#pragma once

#include <cstdint>

namespace vostrel {

// The bridge work of a bridging card: it repairs or blows one bridge that
// leads into its area, with the unit best placed to do it.

// Where the card's unit works: the area hex it stands on, the side of that
// hex the bridge crosses, and what the move there costs the unit.
struct CardBridgeTarget {
  int16_t column = -1;
  int16_t row = -1;
  int16_t hexside = -1;
  int16_t cost = 0;
};

// Scores every usable bridge hexside of the current card's area for the unit,
// whose movement search must be the last one run, or for no unit (-1). 0 when
// none qualifies, else the best score + 1 with its hexside in `target`; of
// equal scores the later hexside wins.
int16_t findBridgeTarget(CardBridgeTarget& target, int unit);

// The first bridge, in list order, with an end at (column, row) whose hexside
// there is `hexside`; -1 when there is none.
int16_t findBridgeOnHexside(int column, int row, int hexside);

// Whether a neighbour of the hex that is part of the map and held by a side
// has a unit of the side not to move on top.
bool hexHasEnemyNeighbour(int column, int row);

}  // namespace vostrel
