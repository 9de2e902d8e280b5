#pragma once

#include <cstdint>

namespace vostrel {

// The side's opportunity cards in the two card phases of the computer's
// turn: one card at a time is chosen and acted out, a step a call. The
// artillery cards come first, then the script cards, then at most one card
// left to chance, after which the phase chooses nothing more.

// One step of a card phase (secondary 0 the first card phase, 1 the second):
// advances the card being acted out, or chooses and starts the next one.
// 1 while the phase goes on, 0 when no further card can be chosen.
int16_t runOpportunityCards(int16_t secondary);

// Chooses the next card of the phase and marks it played; 1 when one was
// chosen (its number and value kept in the card state), else 0.
int16_t selectOpportunity(int16_t secondary);

// Forgets the card being played and which cards were played; the units keep
// their done-for-the-turn marks when keepUnitMarks is not 0.
void resetCardState(int16_t keepUnitMarks);

// The units the last card took into battle are free for the next card; with
// the card's "Terminate Turn" they are done for the rest of the turn.
void releaseCardUnits();

}  // namespace vostrel
