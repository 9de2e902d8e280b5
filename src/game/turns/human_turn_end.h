#pragma once

namespace vostrel {

// The player's end of turn from the main screen's end-turn button: the
// selection is dropped, the turn-end state kept where the kind of game keeps
// one and the unit finder closed; then, while something is left undone
// (panel items to place, arrivals at an OMA, units that may refit), the
// end-of-turn prompt asks first, otherwise the turn ends at once.
void endTurnFromMainScreen();

// The player's end of turn: the automatic save (not in an e-mail game, whose
// turn file is the save), the hex markers shown again, then the hand-off.
void endTurnWithAutoSave();

}  // namespace vostrel
