#pragma once

namespace vostrel {

// Closes the turn of the side to move: stores the score and the per-turn
// tables, hands the move to the other side or advances the game turn, and
// either starts the next side's turn or ends the game.
void endPlayerTurn();

// Moves to the next game turn and loads its weather, ground condition and
// weather event from the weather table.
void advanceGameTurn();

// Shows the map picture that belongs to the current ground condition.
void applyMapPictureSet();

// Prepares the scenario on first entry, clears the derived map state and
// starts the turn of the side to move.
void enterSideTurn();

}  // namespace vostrel
