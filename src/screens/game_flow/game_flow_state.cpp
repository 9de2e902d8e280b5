/*
 * Owns the screens' one shared state, built at first use, so that tables initialised earlier can
 * already point into it; a reset assigns in place and keeps those pointers valid.
 */
#include "screens/game_flow/game_flow_state.h"

namespace vostrel {

GameFlowState& gameFlowState() {
  static GameFlowState state;
  return state;
}

void resetGameFlowState() { gameFlowState() = GameFlowState{}; }

}  // namespace vostrel
