#pragma once

#include <cstdint>

namespace vostrel {

// Acting out the card chosen: each card type is a small machine over the
// card's phase that takes one small action a call. The machines answer 1
// while the card goes on and 0 when it is over.

// Advances the current card by one action; the card stops being active
// when it is over.
void actOutNextPhaseAction();

// "Attack and Clear" (regional 0) and its regional kind (regional 1): attacks
// one after another, then moves into the emptied enemy hexes of the area.
int16_t actOutClearOccupy(int16_t regional);
// The attack cards: attacks, then fills the area with units.
int16_t actOutAttack();
int16_t actOutOccupy();
int16_t actOutIndirectStrike();
int16_t actOutArtilleryCard();
int16_t actOutBridgeCard();
int16_t actOutTransportCard();

// The start of every card: which country's units it may use ("Select Units")
// and which units are left out of it, with no unit and no target chosen yet.
void prepareCardUnits();

}  // namespace vostrel
