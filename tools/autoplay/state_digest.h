#pragma once

#include <cstdint>

namespace vostrel::autoplay {

// A 64-bit FNV-1a digest of the game in play: the game-state block, every
// unit's state block and words 0-4 of every hex. Two games that played the
// same way end with the same digest.
uint64_t digestGameInPlay();

}  // namespace vostrel::autoplay
