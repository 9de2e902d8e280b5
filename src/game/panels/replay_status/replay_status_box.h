#pragma once

namespace vostrel {

// The replay's status box under the replay panel's buttons: the status line,
// and once the replayed turn has cost the watching side anything, "Losses"
// with each count beside its picture (steps lost, units eliminated, strong
// points destroyed). The watching side is the one not to move in the replayed
// turn. Drawn under the display lock.
void drawReplayStatusBox();

}  // namespace vostrel
