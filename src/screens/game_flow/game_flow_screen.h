#pragma once

#include <cstdint>

namespace vostrel {

// The screens between turns and at the end of a game share one opener, one
// drawing, one command and one state callback; the kind (game_flow_state.h)
// says which of them is open: the hand-over (screens 110 and 121), the load
// and save dialog (111 in play, 114 and 115 from the title), the end of an
// e-mail turn (120; 122 without "Resume"), the display options in play
// (124) and the end of the game (123 and 130).

// Opens the kind; the flag 1 tells the dialog it was reached from the title.
// 0 when the buttons picture could not be loaded (no screen opens), else 1.
int16_t openGameFlowScreen(int16_t kind, int16_t flag);
// The opener of the screen numbers above, as the screen switch calls it;
// nothing for any other number.
void openGameFlowScreenFor(int16_t screen);

void drawGameFlowScreen();
int16_t handleGameFlowCommand(int16_t id, int16_t modifier);
int16_t queryGameFlowControlState(int16_t id);

// Unless the game is finished, the result word says who the computer plays:
// 0 nobody, 1 both sides, 2 the Axis only, 3 the Allied side only.
void setComputerSidesCode();

// A player has just ended a turn: the next hand-over shows "Resume" (for
// people on both sides), and the word is cleared by the next opening of any
// of these screens.
void markTurnFlowHandover();
int16_t turnFlowHandoverMark();
void clearTurnFlowHandoverMark();

}  // namespace vostrel
