#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vostrel {

// Every message of the session, every order among them, starts with these 12
// little-endian bytes: type, sender's player slot, sequence, destination.
struct NetworkMessageHeader {
  int16_t type = 0;
  int16_t senderSlot = -1;   // -1 while no session is open
  int32_t sequence = -1;     // -1: not sequenced
  int32_t destination = -1;  // -1: every player

  friend bool operator==(const NetworkMessageHeader&, const NetworkMessageHeader&) = default;
};

inline constexpr size_t kNetworkHeaderBytes = 12;
inline constexpr int32_t kMaxNetworkBodyBytes = 500;
inline constexpr size_t kNetworkMessageBytes = 512;

void writeNetworkMessageHeader(const NetworkMessageHeader& header, std::span<uint8_t, kNetworkHeaderBytes> out);
// None when the message is too short to hold a header.
std::optional<NetworkMessageHeader> readNetworkMessageHeader(std::span<const uint8_t> message);

}  // namespace vostrel
