#pragma once

#include <cstdint>

namespace vostrel {

// The state the main screen's rules give a control from the game's state
// alone, the move animation's rule included: 0-3, or -1 for no opinion.
// Buttons this program cannot serve are the state callback's business.
int16_t ruledButtonState(int16_t id);

// The script of the opponent's last turn that a replay plays.
bool replayScriptExists();

}  // namespace vostrel
