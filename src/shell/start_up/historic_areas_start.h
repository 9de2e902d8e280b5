#pragma once

namespace vostrel {

// Starts play from the game-start screen when a computer side had chosen
// no areas of operation: such sides take the historic ones, the options are
// saved, the computer's plans loaded, the view put at the scenario's corner
// and the first turn begun; the turn-start screen follows.
void startPlayWithHistoricAreas();

}  // namespace vostrel
