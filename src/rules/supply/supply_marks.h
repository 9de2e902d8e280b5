#pragma once

namespace vostrel {

// Clears the supply of every country of the side, and where it came from, on
// every hex of the play area.
void clearSideSupply(int side);

// Gives the country supply on every hex with terrain and control that the
// last search reached at a cost of at most maxCost and on which no unit of
// the other side stands on top. Full supply stays full. viaHq marks the hexes
// that had no supply for the country before as supplied by a headquarters.
void markSuppliedHexes(int country, int maxCost, bool full, bool viaHq);

// Strong points of the side that are supply sources supply their own hex,
// for every country of the side.
void markStrongPointSupply(int side);

// Supplies the burst area of every operating source that works for the side:
// its own sources, and the other side's that operate for it.
void markSourceSupplyAreas(int side);

// Supplies the burst area of every traced headquarters of the side.
void markHqSupplyAreas(int side);

}  // namespace vostrel
