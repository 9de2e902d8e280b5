#pragma once

namespace vostrel {

// Installs the title, game-start, options, credits and turn-start screens
// and what the rules and the shell ask of them. Call before start-up.
void installFrontEndScreenOpeners();

}  // namespace vostrel
