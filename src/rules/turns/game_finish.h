#pragma once

namespace vostrel {

// The game is over: the finished byte is set and neither side is played by
// the computer any more, so every unit shows and nothing waits to be placed.
void markGameFinished();

}  // namespace vostrel
