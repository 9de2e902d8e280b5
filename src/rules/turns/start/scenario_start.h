#pragma once

namespace vostrel {

// Starts play of the loaded scenario or saved game. On a scenario's first
// start it copies the game-start choices into the game state, applies the
// force options (or keeps those already in the game state when keepOptions
// is set, as a loaded saved game does) and prepares the scenario once; then it
// relinks the formations, refreshes the map and starts the side's turn.
void beginScenarioTurns(bool keepOptions);

// The one-time preparation of a scenario before its first side turn: counters,
// bridge, objective and marker states, weather, asset arrivals, game turn 1
// and the scatter of start positions. Also drops whatever an earlier game of
// the same run left in the battle record and the undo snapshot.
void prepareScenario();

// Clears the turn statistics of the game state (the game-start choices
// included) and moves every country's pending artillery maximum into its
// turn table.
void resetTurnStatistics();

// Moves every country's pending artillery maximum into the artillery maximum
// of each turn of its turn table, and clears it.
void spreadPendingArtilleryMaxima();

}  // namespace vostrel
