#pragma once

#include <cstdint>

namespace vostrel {

// The acting steps of the card types, each answering 1 while the card goes
// on and 0 when it is over; the card's state machines call them.

// Fills the card's area with units, one a call, after finishing what the
// last unit moved had to do there (dig in, blow a bridge).
int16_t stepOccupation();
// Moves a unit into the next enemy-held empty hex of the card's area.
int16_t stepClearArea(int16_t regional);

// Pounds the enemy-held hexes of the card's area with guns and air strikes.
int16_t stepIndirectStrike();
// Fires the side's best artillery fire under the card's artillery rules.
int16_t stepArtilleryCard();

// Repairs or blows one bridge of the card's area.
int16_t stepBridgeCard();
// Carries the card's units to its key hexes, one a call.
int16_t stepTransportCard();

}  // namespace vostrel
