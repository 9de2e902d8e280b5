#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "session/network_session.h"

namespace vostrel {

// The session's own messages.
inline constexpr int16_t kAddPlayerType = 0;
inline constexpr int16_t kRemovePlayerType = 1;
inline constexpr int16_t kRefusedType = 3;
inline constexpr int16_t kPlayerTableType = 5;
inline constexpr int16_t kDismissedType = 6;
inline constexpr int16_t kLeaveType = 7;
inline constexpr int16_t kSequenceSyncType = 9;
inline constexpr int16_t kBatchPacketType = 13;

inline constexpr size_t kAddPlayerBodyBytes = 44;
inline constexpr size_t kRemovePlayerBodyBytes = 12;
inline constexpr size_t kPlayerTableBodyBytes = 292;
inline constexpr size_t kSequenceSyncBodyBytes = 4;
// A batch starts with its header and an int16 count of the messages in it.
inline constexpr size_t kBatchHeadBytes = kNetworkHeaderBytes + 2;

struct AddPlayerBody {
  PeerId playerId = 0;
  std::array<char, kPeerNameBytes> name{};
  int32_t slot = 0;
  int32_t newCount = 0;
};

struct RemovePlayerBody {
  int32_t slot = 0;
  PeerId playerId = 0;
  int32_t newCount = 0;
};

struct PlayerTableBody {
  std::array<NetworkPlayerEntry, kNetworkPlayerSlots> players{};
  int32_t count = 0;
};

std::array<uint8_t, kAddPlayerBodyBytes> encodeAddPlayerBody(const AddPlayerBody& body);
std::array<uint8_t, kPlayerTableBodyBytes> encodePlayerTableBody(const PlayerTableBody& body);

// None for a body too short for its message. Names end at the first NUL.
std::optional<AddPlayerBody> decodeAddPlayerBody(std::span<const uint8_t> body);
std::optional<RemovePlayerBody> decodeRemovePlayerBody(std::span<const uint8_t> body);
// None too for a count outside 0 to 8.
std::optional<PlayerTableBody> decodePlayerTableBody(std::span<const uint8_t> body);

}  // namespace vostrel

namespace vostrel {

// Tells one player the number of this program's last sent packet, so that
// it expects the next one; sent at once, not waited for, and run here too.
void sendSequenceSync(PeerId to, NetworkMessageHandler handler);

}  // namespace vostrel
