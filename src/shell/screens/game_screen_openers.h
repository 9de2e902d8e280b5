#pragma once

namespace vostrel {

// Tells the screen switch which of the game library's screens opens for
// which screen number.
void installGameScreenOpeners();

}  // namespace vostrel
