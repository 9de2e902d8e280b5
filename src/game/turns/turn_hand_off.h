#pragma once

namespace vostrel {

// The save written at every hand-off, so that the side that moves next can
// look back at the position as it was handed over.
inline constexpr const char* kHandOverSaveName = "TempSave";

// Ends the turn of the side to move, human or computer: the hand-over save
// (a failed save does not stop the turn), the map overlay and the selection
// put away, the panels stilled while the sides change, the units marked to
// exit sent off the map, and the turn passed on.
void handOffTurn();

}  // namespace vostrel
