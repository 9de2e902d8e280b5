#pragma once

namespace vostrel {

// Remembers, for each formation of `side`, whether its headquarters moved in
// the side's last turn (`hqMoved`); a formation without headquarters did not.
// Run at the start of the side's turn, before its command ranges are drawn.
void noteHqMoves(int side);

}  // namespace vostrel
