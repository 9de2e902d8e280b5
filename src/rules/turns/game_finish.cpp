/*
 * Overwrites the shared game state in place, where computer level 0 stands for a person.
 */
#include "rules/turns/game_finish.h"

#include "data/game_database.h"

namespace vostrel {

void markGameFinished() {
  GameState& state = gameState();
  state.allVisible = 1;
  state.sideOptions[kSideAxis][kOptionComputerLevel] = 0;
  state.sideOptions[kSideAllied][kOptionComputerLevel] = 0;
}

}  // namespace vostrel
