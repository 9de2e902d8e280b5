#pragma once

namespace vostrel {

// The computer-turn status box under the run buttons: whose turn it is
// ("Axis Turn 3"), the phase the computer works through, what its current
// formation does, and a bar of the phases done. Each step the computer takes
// shows there, a single step too.

// Draws the box as the computer's turn stands now.
void drawComputerTurnStatus();
// Draws it again when the turn has moved on since it was last drawn.
void refreshComputerTurnStatus();
// The next drawing draws whatever it shows, as when the panel opens.
void forgetComputerTurnStatus();

}  // namespace vostrel
