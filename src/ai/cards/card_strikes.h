#pragma once

#include <cstdint>

namespace vostrel {

// The indirect strike card pounds the enemy-held hexes of its area, one a
// time, with the side's guns and then with up to one air strike of each
// kind; its step is `stepIndirectStrike` (card_steps.h).

// Places an air strike of the kind (4 or 5) for the placing country on the
// card's target hex, while the country has placed fewer than `wanted` of
// that kind and has a slot left; 1 when the strike order was sent, else 0.
int16_t placeCardAirStrike(int16_t wanted, int16_t kind);

}  // namespace vostrel
