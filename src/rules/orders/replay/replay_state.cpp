/*
 * Holds the one ReplayState the replay code shares and derives the playback state from it, an open
 * computer turn coming first.
 */
#include "rules/orders/replay/replay_state.h"

#include "rules/computer_opponent_services.h"

namespace vostrel {

ReplayState& replayState() {
  static ReplayState state;
  return state;
}

int16_t playbackState() {
  if (computerOpponent().isComputerTurnOpen() != 0) return kComputerTurnOpen;
  return replayState().replayActive != 0 ? kReplayPlaying : kNormalPlay;
}

}  // namespace vostrel
