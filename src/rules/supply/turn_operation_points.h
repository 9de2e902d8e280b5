#pragma once

namespace vostrel {

// Gives the side's supplied units on the map their operation points for the
// turn: with hqsOnly its headquarters, otherwise every other unit (which also
// get their headquarters' extra points when within its command). Units that
// arrived on trucks or trains move at the transport's rate, supplied or not;
// unsupplied units keep what they have.
void resetUnitOperationPoints(int side, bool hqsOnly);

}  // namespace vostrel
