/*
 * Hosts, finds and joins sessions through the connection's peer service and keeps the outcome in
 * the shared NetworkSession. initNetworkConnection has to come first, since it provides the
 * service, the address and the ready flag used here. Hosting opens the session, creates the local
 * player and sends its seating through the ordinary message dispatch. Joining leaves a provisional
 * table with the host alone in it. A failure code that is returned is also left in lastError.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "session/connection/connection_address.h"
#include "session/connection/network_connection.h"
#include "session/peer/peer_service.h"
#include "session/road/system_bodies.h"

namespace vostrel {

namespace {

// The session's own player in a session opened on the service; none, error
// 6, when either cannot be made.
std::optional<PeerId> openHostedSession(std::string_view name, int32_t maximumPlayers) {
  NetworkSession& session = networkSession();
  PeerService* service = connectionPeerService();
  const std::optional<platform::UdpAddress>& address = connectionAddress();
  const uint16_t port = address ? address->port : kDefaultPeerPort;
  std::optional<PeerId> id;
  // The order matters: the player is created only once the session has opened, and a missing
  // service or unready connection stops before either call.
  if (service != nullptr && session.connectionReady &&
      service->hostSession(name, maximumPlayers, session.applicationGuid, port))
    id = service->createPlayer(std::string_view(session.localPlayerName.data()));
  session.lastError = id ? -1 : 6;
  return id;
}

}  // namespace

int32_t hostNetworkSession(std::string_view name, int32_t maximumPlayers, NetworkMessageHandler handler) {
  NetworkSession& session = networkSession();
  // Slot and name are set before the lobbied check, so a lobbied game gets them too, without a
  // session being opened here.
  session.localSlot = 0;
  session.players[0].name = session.localPlayerName;
  if (session.lobbied) return 0;

  PeerId id = 0;
  if (session.offline) {
    session.lastError = -1;
  } else {
    const std::optional<PeerId> created = openHostedSession(name, maximumPlayers);
    // Leaves before the host flag, the ids and sessionOpen are touched; slot 0 and its name have
    // already been set.
    if (!created) return 6;
    id = *created;
  }
  session.players[0].playerId = id;
  session.host = true;
  // Offline these ids are 0, the value `id` started with.
  session.hostPlayerId = session.localPlayerId = id;
  session.hostSlot = 0;

  // The host seats itself as it seats everyone else.
  std::array<uint8_t, kNetworkHeaderBytes + kAddPlayerBodyBytes> message{};
  writeNetworkMessageHeader({.type = kAddPlayerType, .senderSlot = 0},
                            std::span<uint8_t, kNetworkHeaderBytes>(message.data(), kNetworkHeaderBytes));
  const auto body = encodeAddPlayerBody({.playerId = id, .name = session.localPlayerName, .slot = 0, .newCount = 1});
  std::copy(body.begin(), body.end(), message.begin() + kNetworkHeaderBytes);
  // The ids and the host flag are already in place when the handler sees the message, while
  // sessionOpen is set only after it returns.
  dispatchNetworkMessage(message, handler);

  session.sessionOpen = true;
  readLocalNetworkAddress();
  return 0;
}

int32_t enumerateNetworkSessions(const SessionListCallback& callback) {
  NetworkSession& session = networkSession();
  if (session.offline) return -1;
  PeerService* service = connectionPeerService();
  const std::optional<platform::UdpAddress>& address = connectionAddress();
  if (service == nullptr || !session.connectionReady) {
    session.lastError = 6;
    return 6;
  }
  // With no address the service asks the LAN, when that is allowed.
  const std::string target = address ? platform::udpAddressText(*address) : std::string();
  // Each session found is copied into a fresh entry. An empty callback is allowed: the request
  // still goes out and the answers are dropped.
  const bool asked = service->enumerateSessions(target, session.applicationGuid, [&](const PeerSessionFound& found) {
    SessionListEntry entry;
    entry.name = found.name;
    entry.instanceGuid = found.instanceGuid;
    entry.currentPlayers = found.currentPlayers;
    entry.maximumPlayers = found.maximumPlayers;
    if (callback) callback(entry);
  });
  // The result tells whether the request went out, not whether a session was found: 0 with no
  // callback made is a normal answer.
  session.lastError = asked ? -1 : 6;
  return asked ? 0 : 6;
}

int32_t joinNetworkSession(const NetworkGuid& instanceGuid) {
  NetworkSession& session = networkSession();
  if (session.offline || session.lobbied) return -1;
  PeerService* service = connectionPeerService();
  if (service != nullptr) {
    switch (service->joinSession(instanceGuid)) {
      case PeerJoinResult::noSuchSession: session.lastError = 19; return 19;
      case PeerJoinResult::timedOut:
      case PeerJoinResult::noNewPlayers: session.lastError = 20; return 20;
      // A failed join gets no code of its own: it goes on like a joined one, and the result then
      // rests on createPlayer, which gives 6 if no id comes back.
      case PeerJoinResult::joined:
      case PeerJoinResult::failed: break;
    }
  }
  const std::optional<PeerId> id =
      service != nullptr ? service->createPlayer(std::string_view(session.localPlayerName.data())) : std::nullopt;
  // Without a service there is no id, so this return also guards the later call to hostPlayer().
  if (!id) {
    session.lastError = 6;
    return 6;
  }
  session.localPlayerId = *id;
  session.host = false;
  session.hostSlot = 0;
  // The host's messages seat this player; until its table arrives, the host
  // is the one player known, so that what it sends is taken as its own.
  session.hostPlayerId = service->hostPlayer();
  // Replaces the whole entry, so a name left in slot 0 from earlier hosting does not stay with the
  // host's id.
  session.players[0] = NetworkPlayerEntry{.playerId = session.hostPlayerId};
  session.playerCount = 1;
  return -1;
}

}  // namespace vostrel
