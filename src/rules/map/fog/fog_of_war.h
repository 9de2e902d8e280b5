#pragma once

#include <cstdint>

namespace vostrel {

// How much the other side sees of each unit (`sighting`: 0 seen, 1 partly
// seen, 2 hidden), from the distance to the nearest enemy spotter lengthened
// by terrain and entrenchment and shortened by reconnaissance. Adjacent
// enemies always reveal a unit.

// Every unit: hidden off the map or before it arrives, seen once withdrawn or
// while the game shows everything, else computed.
void updateAllSighting();

// Sets the unit's `sighting`, `spotterIndex`, `spotterIsStrongPoint` and bit 0
// of `fullySpotted`. An unknown-type unit with an enemy next to it shows its
// identity, which ends the chance to undo the last order.
void computeUnitSighting(int unit);

// A quick level counting only the spotters of formations that spot for their
// units; no strong points and no hidden threshold.
uint8_t estimateSighting(int unit);

// The unit's sighting as if it stood at the hex (it stays where it is), then
// that of every enemy unit on the map that is not plainly seen by a strong
// point. 0 for an index that names no unit, else 1.
int16_t reevaluateSightingAt(int unit, int column, int row);

// Marks the units of the other side than `side` that the side's spotters are
// about to lose sight of (`contactLostMark`); with clear only removes the marks.
void markUnitsLosingContact(int side, bool clear);

}  // namespace vostrel
