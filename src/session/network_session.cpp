#include "session/network_session.h"

#include <cstring>

namespace vostrel {

bool isSameGuid(const NetworkGuid& first, const NetworkGuid& second) { return first == second; }

bool isDifferentGuid(const NetworkGuid& first, const NetworkGuid& second) { return first != second; }

namespace {

// Add and remove player, refused, player table, dismissed, leave, sequence
// sync and batch.
bool isSessionMessageType(int16_t type) {
  switch (type) {
    case 0:
    case 1:
    case 3:
    case 5:
    case 6:
    case 7:
    case 9:
    case 13: return true;
    default: return false;
  }
}

}  // namespace

NetworkSession& networkSession() {
  static NetworkSession session;
  return session;
}

void constructNetworkSession(const NetworkGuid& applicationGuid) {
  NetworkSession& session = networkSession();
  session = NetworkSession{};
  session.applicationGuid = applicationGuid;
  // The program is never started by a lobby and has no transport to create.
  session.lastError = 0;
}

void sendNetworkMessage(int32_t /*recipient*/, int16_t type, const void* body, int32_t length,
                        NetworkMessageHandler handler, bool /*immediate*/, bool /*waitForAcknowledgement*/,
                        bool deliverLocally) {
  if (length < 0 || length > kMaxNetworkBodyBytes || (body == nullptr && length > 0)) return;
  NetworkSession& session = networkSession();

  std::array<uint8_t, kNetworkMessageBytes> message{};
  writeNetworkMessageHeader({.type = type, .senderSlot = static_cast<int16_t>(session.localSlot)},
                            std::span<uint8_t, kNetworkHeaderBytes>(message.data(), kNetworkHeaderBytes));
  if (length > 0) std::memcpy(message.data() + kNetworkHeaderBytes, body, static_cast<size_t>(length));

  // Offline, nothing goes out: the recipient, urgency and acknowledgement
  // matter only to peers.
  if (deliverLocally) {
    dispatchNetworkMessage(std::span<const uint8_t>(message.data(), kNetworkHeaderBytes + static_cast<size_t>(length)),
                           handler);
    session.lastError = -1;
  }
}

bool dispatchNetworkMessage(std::span<const uint8_t> message, NetworkMessageHandler handler) {
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(message);
  if (!header) return false;
  const bool sessionOwn = isSessionMessageType(header->type);
  if (!sessionOwn && handler != nullptr) handler(message);
  return true;
}

int32_t getLocalPlayerSlot() { return networkSession().localSlot; }

int32_t getNetworkLastError() { return networkSession().lastError; }

int32_t getNetworkPlayerCount() { return networkSession().playerCount; }

PeerId getLocalPlayerId() { return networkSession().localPlayerId; }

bool isSessionHost() { return networkSession().host; }

bool isLobbied() { return networkSession().lobbied; }

bool isSessionOpen() { return networkSession().sessionOpen; }

bool isSessionClosedToNewPlayers() { return networkSession().closedToNewPlayers; }

}  // namespace vostrel
