#pragma once

namespace vostrel {

// The supply pass at the start of a side's turn: works out the side's
// sources and headquarters, marks which hexes give its countries supply,
// resets its units' operation points, runs the headquarters' command and
// area passes, and readies its units. A preview (the other side's pass on the
// first turn) advances no source countdown and closes no source. A scenario
// without any supply source skips the whole pass.
void runSupplyPass(int side, bool preview);

}  // namespace vostrel
