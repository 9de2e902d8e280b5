#pragma once

#include <array>
#include <span>

#include "session/peer_transport.h"

namespace vostrel {

// A name as a peer sent it: it ends at the first NUL within its 32 bytes and
// keeps at most 31 characters, so the copy always ends with a NUL.
std::array<char, kPeerNameBytes> boundedPlayerName(std::span<const char> text);

}  // namespace vostrel
