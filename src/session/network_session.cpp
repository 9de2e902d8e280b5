#include "session/network_session.h"

#include <cstring>

#include "session/connection/network_connection.h"
#include "session/reliable/reliable_layer.h"
#include "session/road/send_batches.h"
#include "session/road/send_queue.h"

namespace vostrel {

bool isSameGuid(const NetworkGuid& first, const NetworkGuid& second) { return first == second; }

bool isDifferentGuid(const NetworkGuid& first, const NetworkGuid& second) { return first != second; }

namespace {

// How deep sends run inside one another: a handler that an earlier send's
// local delivery runs may send again, and such a send cannot wait for a batch.
int16_t sendNestingDepth = 0;

struct SendNesting {
  SendNesting() { ++sendNestingDepth; }
  ~SendNesting() { --sendNestingDepth; }
  SendNesting(const SendNesting&) = delete;
  SendNesting& operator=(const SendNesting&) = delete;
};

}  // namespace

NetworkSession& networkSession() {
  static NetworkSession session;
  return session;
}

void constructNetworkSession(const NetworkGuid& applicationGuid) {
  NetworkSession& session = networkSession();
  session = NetworkSession{};
  session.applicationGuid = applicationGuid;
  // The program is never started by a lobby; the transport, when one is
  // installed, is its network object.
  session.lastError = peerTransport() != nullptr ? -1 : 0;
  resetSendBatching();
  resetReliableLayer();
}

void destroyNetworkSession() {
  NetworkSession& session = networkSession();
  // The transport sends what it was handed without a way to take it back,
  // so there is no queue to empty before the connection ends.
  if (peerTransport() != nullptr) session.connectionReady = false;
  // The peer service a connection made is the session's to release.
  releaseNetworkConnection();
  resetReliableLayer();
}

bool sendNetworkMessage(int32_t recipient, int16_t type, const void* body, int32_t length,
                        NetworkMessageHandler handler, bool immediate, bool waitForAcknowledgement,
                        bool deliverLocally) {
  if (length < 0 || length > kMaxNetworkBodyBytes || (body == nullptr && length > 0)) return false;
  const SendNesting nesting;
  NetworkSession& session = networkSession();
  const PeerId destination = recipient == kSessionHost ? session.hostPlayerId : recipient;
  const bool toItself = recipient == kSessionHost && session.host;

  std::array<uint8_t, kNetworkMessageBytes> message{};
  writeNetworkMessageHeader({.type = type, .senderSlot = static_cast<int16_t>(session.localSlot)},
                            std::span<uint8_t, kNetworkHeaderBytes>(message.data(), kNetworkHeaderBytes));
  if (length > 0) std::memcpy(message.data() + kNetworkHeaderBytes, body, static_cast<size_t>(length));
  const std::span<const uint8_t> whole(message.data(), kNetworkHeaderBytes + static_cast<size_t>(length));

  // Offline, and without a transport to carry it, nothing goes out.
  if (!session.offline && !toItself && peerTransport() != nullptr) {
    // A batch goes to every player, whoever the message was for.
    const bool alone = length > kLongestBatchedBody || waitForAcknowledgement || sendNestingDepth > 1 || immediate;
    switch (sendOrQueueOnline(whole, destination, alone)) {
      case OnlineSendResult::sent:
        if (waitForAcknowledgement) vostrel::waitForAcknowledgement(getLastSentSequence());
        break;
      // Waiting behind others, it is not waited for: no wait holds the tick.
      case OnlineSendResult::queued: break;
      // Neither sent nor run here, so that the caller can send it again.
      case OnlineSendResult::refused: return false;
    }
  }

  if (deliverLocally) {
    dispatchNetworkMessage(whole, handler);
    session.lastError = -1;
  }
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
