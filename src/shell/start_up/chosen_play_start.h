#pragma once

namespace vostrel {

// Starting play with the choices of the game-start screen, in two halves
// because an e-mail game set up for security or bidding hands off between
// them; both the screen's start button and the areas-of-operation prompt's
// "Proceed" run them.

// The options are saved and a game is marked in play.
void markPlayStarting();

// The computer's plans are loaded for the sides it plays, the chosen layout
// put in force, the view put one hex before the scenario's corner and the
// first turn begun; the turn-start screen follows. A computer test game also
// starts a fresh test series from a save of this start.
void beginChosenPlay(bool startsAiTestGame);

}  // namespace vostrel
