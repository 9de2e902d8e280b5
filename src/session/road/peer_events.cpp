#include <array>

#include "session/network_message.h"
#include "session/network_session.h"
#include "session/reliable/reliable_layer.h"
#include "session/road/player_name.h"
#include "session/road/system_bodies.h"

namespace vostrel {

namespace {

void sendBody(int32_t recipient, int16_t type, std::span<const uint8_t> body, NetworkMessageHandler handler,
              bool immediate, bool wait, bool deliverLocally) {
  sendNetworkMessage(recipient, type, body.data(), static_cast<int32_t>(body.size()), handler, immediate, wait,
                     deliverLocally);
}

// The host seats a newcomer: it tells itself first, then the newcomer the
// table as it stood, then everyone the new seat. Nothing here waits for the
// newcomer: the reliable layer sends again what goes unacknowledged, and a
// newcomer that never answers is given up like any silent player, while the
// host's tick goes on.
void welcomeNewcomer(const PeerSystemMessage& message) {
  NetworkSession& session = networkSession();
  const NetworkMessageHandler handler = getReliableHandler();
  if (session.closedToNewPlayers) {
    // Sent on its own to the newcomer alone: in a batch it would reach the
    // players already seated, and they would leave.
    sendNetworkMessage(message.player, kRefusedType, nullptr, 0, handler, true, false, true);
    return;
  }
  if (message.playerCount != session.playerCount + 1 || message.playerCount > kNetworkPlayerSlots) {
    session.lastError = 18;
    return;
  }
  const auto table = encodePlayerTableBody({.players = session.players, .count = session.playerCount});
  const auto added = encodeAddPlayerBody({.playerId = message.player,
                                          .name = boundedPlayerName(message.name),
                                          .slot = session.playerCount,
                                          .newCount = message.playerCount});
  sendBody(kSessionHost, kPlayerTableType, table, handler, false, false, true);
  sendBody(kSessionHost, kAddPlayerType, added, handler, false, false, true);
  sendBody(message.player, kPlayerTableType, table, handler, false, false, false);
  // Sent on its own, after the batch that holds the table.
  sendBody(kAllPlayers, kAddPlayerType, added, handler, true, false, false);
  sendSequenceSync(message.player, handler);
}

// The transport has let this program's own player go, as a host does a
// player it found silent: the session ends as when the host says to leave,
// and the handler hears of it the same way, so that the player is told.
void leaveAsLetGo() {
  std::array<uint8_t, kNetworkHeaderBytes> leave{};
  writeNetworkMessageHeader({.type = kLeaveType, .senderSlot = static_cast<int16_t>(networkSession().hostSlot)},
                            leave);
  dispatchNetworkMessage(leave, getReliableHandler());
}

}  // namespace

void handleDirectPlaySystemMessage(const PeerSystemMessage& message) {
  switch (message.kind) {
    case PeerSystemKind::becameHost: becomeSessionHost(); break;
    case PeerSystemKind::destroyPlayer:
      if (message.player == networkSession().localPlayerId && !networkSession().host) {
        leaveAsLetGo();
      } else {
        removeNetworkPlayer(message.player);
      }
      break;
    case PeerSystemKind::createPlayer:
      if (networkSession().host) welcomeNewcomer(message);
      break;
  }
}

}  // namespace vostrel
