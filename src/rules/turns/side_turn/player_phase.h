#pragma once

namespace vostrel {

// Resumes play on the map after a screen or the battle panel has closed:
// captures that make a country surrender and drop zones still to place come
// first; otherwise the main screen opens for a person, or the computer
// opponent starts its turn.
void endPlayerPhase();

}  // namespace vostrel
