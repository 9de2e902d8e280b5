#pragma once

#include <cstdint>

namespace vostrel {

// A headquarters' command range on the map (`hqRangeMark` and the HQ-range
// bit of each hex), spread by cost from its hex and held inside the area of
// operations it stands in.

// formation -1 (or one without headquarters) clears the HQ-range bit on the
// play area unless a column is given. Column and row 0 take the formation's
// own `hqColumn`, `hqRow` and `hqRange`; with a column and row the range is
// drawn around that hex and the bits of other hexes are kept, so that several
// ranges can show at once.
void markHqRangeHexes(int formation, int column, int row, int range);

// Expands one waiting hex of the range to its neighbours; true when a
// neighbour took a new or cheaper cost. Beyond range - costOwn + 1 the range
// only follows roads and railroads, free along the side's own road hexes, and
// only away from the enemy.
bool spreadHqRange(int formation, int column, int row, int side, int costOwn, int costOther, int range);

// Whether no hex held by another side (one taken this turn included) lies
// within 10 hexes.
bool isFarFromEnemy(int column, int row, int side);

}  // namespace vostrel
