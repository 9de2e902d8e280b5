#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/net/udp_socket.h"

namespace vostrel {

// The key a host answers joining with: what it sends to an address, only a
// program that receives at that address can echo back.
using PeerCookieKey = std::array<uint8_t, 16>;

// A word from the system's random source, never 0; none when that source
// cannot be read.
std::optional<uint64_t> randomPeerWord();
std::optional<PeerCookieKey> randomPeerCookieKey();

// The cookie of an address under the key (SipHash-2-4 of the address and
// port): unguessable without the key, the same each time it is asked.
uint64_t peerAddressCookie(const PeerCookieKey& key, platform::UdpAddress address);

}  // namespace vostrel
