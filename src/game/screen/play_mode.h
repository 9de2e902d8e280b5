#pragma once

#include "data/game_database.h"

namespace vostrel {

// How the game in progress is played, as the main screen's buttons ask it
// (isPlayedByEmail is the data set's own).
inline bool isPlayedHotSeat() { return gameState().hotSeat != 0; }
// The finished byte of the game state.
inline bool isGameFinished() { return gameState().allVisible != 0; }

}  // namespace vostrel
