#pragma once

#include <cstdint>

namespace vostrel {

// Upkeep pass for the side to move: reinforcements count down to their
// entry hex and appear on it (or are delayed), air drops land, and units on
// the map take their own hex.
void advanceUnitArrivals();

// Whether the unit may appear on its entry hex now. A closed entry card
// sends it on to the card's alternate hex (following a chain of closed cards,
// each once) and delays it by the card's jump delay; an entry hex that is
// not its side's, or already full, makes it wait one more turn.
bool placeArrivingUnit(int16_t unit);

}  // namespace vostrel
