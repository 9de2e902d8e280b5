#include "session/connection/network_connection.h"
#include "session/peer/peer_service.h"

namespace vostrel {

// The service hands every datagram to the system as it is sent, so there is
// no send queue to empty and nothing to wait for before the session closes.

int32_t leaveNetworkSession() {
  if (peerTransport() == nullptr) return -1;
  if (PeerService* service = connectionPeerService()) service->leaveSession();
  NetworkSession& session = networkSession();
  session.connectionReady = false;
  session.playerCount = 0;
  session.localSlot = -1;
  session.closedToNewPlayers = false;
  session.lastError = -1;
  session.offline = false;
  return -1;
}

int32_t closeNetworkSession() {
  NetworkSession& session = networkSession();
  if (session.connectionReady) {
    if (PeerService* service = connectionPeerService()) service->leaveSession();
  }
  session.connectionReady = false;
  session.offline = false;
  session.sessionOpen = false;
  session.closedToNewPlayers = false;
  return 0;
}

int32_t closeSessionToNewPlayers() {
  NetworkSession& session = networkSession();
  if (session.offline || !session.host) {
    session.closedToNewPlayers = true;
    return 0;
  }
  PeerService* service = connectionPeerService();
  if (service == nullptr || !service->inSession()) {
    // No session left to close.
    session.lastError = 0;
    return 0;
  }
  service->closeToNewPlayers();
  session.closedToNewPlayers = true;
  return 0;
}

}  // namespace vostrel
