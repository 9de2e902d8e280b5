/*
 * Copies a name into a zeroed array of fixed size.
 */
#include "session/road/player_name.h"

#include <algorithm>

namespace vostrel {

std::array<char, kPeerNameBytes> boundedPlayerName(std::span<const char> text) {
  std::array<char, kPeerNameBytes> name{};
  // Leaves the last zero in place, as the text may hold no NUL.
  const size_t limit = std::min(text.size(), kPeerNameBytes - 1);
  for (size_t i = 0; i < limit && text[i] != '\0'; ++i) name[i] = text[i];
  return name;
}

}  // namespace vostrel
