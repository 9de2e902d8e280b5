#pragma once

#include <string>

namespace vostrel {

// A secure game's checkpoint that was not kept is told in the e-mail error
// prompt, its reason as the cause. It is told on the next tick, once the
// order that failed to keep it has finished drawing and no other prompt is
// open; the player may leave the game there or play on, and the next order
// tries the checkpoint again. Only the latest failure waits to be told.
void holdCheckpointFailure(std::string reason);

// On every tick: tells the failure waiting, unless a prompt is open.
void tellHeldCheckpointFailure();

// Forgets a failure not yet told; for tests.
void resetCheckpointFailure();

}  // namespace vostrel
