#pragma once

#include <cstdint>

namespace vostrel {

// The guns of the cards that fire (the artillery cards and the indirect
// strike): a card chooses them from the side's fire matrix, and a gun the
// card has left out stays out of every later choice of the same card. The
// artillery card's own step is `stepArtilleryCard` (card_steps.h).

// Builds the side's fire matrix under the options the caller set, keeping
// the card's marks of the units it may not use (the build itself clears
// them), and strikes every such unit from the matrix's firers, so that the
// choices of the matrix never name one.
void buildCardFireMatrix();

// The gun is of no further use to the card: its move order left it where it
// stood, or its fire order left it still ready to fire.
void leaveGunOutOfCard(int16_t gun);

// The gun fires at the hex from where it stands, selected as a player
// selects it. A gun the rules would not let fire after all is left out of
// the card, so that the card does not choose it again for ever.
void fireCardGun(int16_t gun, int16_t column, int16_t row);

}  // namespace vostrel
