#pragma once

#include <cstdint>

namespace vostrel {

// The computer places its air and ground (partisan) interdiction as a player
// would on the placement panel, on the hexes that hurt the enemy most. The
// placements take effect with the side's turn end; nothing is posted or
// recorded.

// The interdiction still due this turn from `country` (-1: the acting
// country, every air and ground slot its allowances leave; any other: one
// interdiction of the asked kind, drawn towards the aim hex when aimColumn is
// not 0). Each goes onto the placeable hex clear of the side's own zones with
// the highest value. The country becomes the current country, and the hexes
// the enemy holds lose the operation-area mark. When a slot finds target hexes
// but none clear of the side's zones, nothing more is placed in this call.
void allocateInterdiction(int16_t country, bool isAir, int16_t aimColumn, int16_t aimRow);

// An interdiction card's requests: each air and ground hex it names draws one
// interdiction of that kind from the countries its country selection names
// (0 every country of the side to move, n its n-th country, every country
// when the side has no n-th).
void placeOperationInterdiction(int16_t operation);

// What an interdiction centred on the hex is worth: over the placeable enemy
// hexes within the radius, 2 for a road, 1 for a railway, 2 for an objective,
// per enemy unit 2 for a headquarters and 1 for others, 1 for a bridge; the
// whole counts half (rounded down per hex) unless the enemy holds the centre.
// An aim hex closer than 11 hexes adds (10 - distance) x 100.
int16_t interdictionValue(int16_t column, int16_t row, int16_t radius, int16_t aimColumn, int16_t aimRow);

// 1 when no hex within the radius that has terrain, a holder and is not
// excluded from the search lies in one of the side to move's interdiction
// zones, else 0.
int16_t isClearOfOwnInterdiction(int16_t column, int16_t row, int16_t radius);

}  // namespace vostrel
