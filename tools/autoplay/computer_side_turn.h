#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "autoplay/autoplay_game.h"

namespace vostrel::autoplay {

// A computer side's turn played as the program's main loop plays it.

// The computer's turn state as a fresh process has it: a game played in
// process after another starts as the program would.
void forgetEarlierComputerTurns();

// Presses the computer-turn panel's run button, as a person would, when the
// computer's turn waits for it.
void pressRunWhenTheTurnWaits();

// Ticks the computer's open turn until `handedOver` answers true, the turn
// closes or kMaxComputerTurnTicks ticks have passed: the run button is
// pressed whenever the turn waits for it, and each move animation runs to
// its end between ticks. The ticks taken.
int tickComputerTurn(const std::function<bool()>& handedOver);

// Each formation of `side` whose operation names one of its side's list, in
// formation order, with that operation.
std::vector<FormationOperation> formationOperations(int16_t side);

}  // namespace vostrel::autoplay
