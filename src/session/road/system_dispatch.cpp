#include <algorithm>
#include <optional>

#include "session/connection/network_connection.h"
#include "session/network_session.h"
#include "session/reliable/reliable_layer.h"
#include "session/road/batch_dispatch.h"
#include "session/road/player_table.h"
#include "session/road/system_bodies.h"
#include "session/road/wire_bytes.h"

namespace vostrel {

namespace {

void runHandler(NetworkMessageHandler handler, std::span<const uint8_t> message) {
  if (handler != nullptr) handler(message);
}

void receiveAddPlayer(std::span<const uint8_t> message, NetworkMessageHandler handler) {
  const std::optional<AddPlayerBody> added = decodeAddPlayerBody(message.subspan(kNetworkHeaderBytes));
  if (!added) return;
  NetworkSession& session = networkSession();
  // A player already seated cannot sit twice: numbered packets would wait
  // for acknowledgements from the second seat, which no one sends.
  const auto seated = session.players.begin() + std::clamp(session.playerCount, 0, kNetworkPlayerSlots);
  const bool alreadySeated = std::any_of(session.players.begin(), seated, [&](const NetworkPlayerEntry& entry) {
    return entry.playerId == added->playerId;
  });
  if (added->slot != session.playerCount || added->newCount != session.playerCount + 1 || alreadySeated) {
    session.lastError = 18;
    return;
  }
  // A ninth player has no slot.
  if (added->slot >= kNetworkPlayerSlots) return;
  session.players[static_cast<size_t>(added->slot)] = {.playerId = added->playerId, .name = added->name};
  session.playerCount = added->newCount;
  if (added->playerId == session.localPlayerId) {
    session.localSlot = added->slot;
  } else if (!session.host) {
    // The newcomer has never heard from this program: it learns where this
    // program's numbers stand before the first packet reaches it.
    sendSequenceSync(added->playerId, handler);
  }
  runHandler(handler, message);
}

void receiveRemovePlayer(std::span<const uint8_t> message, NetworkMessageHandler handler) {
  NetworkSession& session = networkSession();
  // The host keeps its table from what the transport tells it.
  if (session.host) {
    runHandler(handler, message);
    return;
  }
  const std::optional<RemovePlayerBody> removed = decodeRemovePlayerBody(message.subspan(kNetworkHeaderBytes));
  if (!removed) return;
  if (removed->newCount != session.playerCount - 1) {
    session.lastError = 15;
    return;
  }
  if (removed->slot < 0 || removed->slot >= session.playerCount) return;
  if (session.players[static_cast<size_t>(removed->slot)].playerId == removed->playerId) {
    removePlayerTableEntry(session, removed->slot);
    if (session.localSlot > removed->slot) --session.localSlot;
  }
  runHandler(handler, message);
}

void receivePlayerTable(std::span<const uint8_t> message, NetworkMessageHandler handler) {
  NetworkSession& session = networkSession();
  if (!session.host) {
    const std::optional<PlayerTableBody> table = decodePlayerTableBody(message.subspan(kNetworkHeaderBytes));
    if (!table) return;
    session.players = {};
    for (int32_t slot = 0; slot < table->count; ++slot)
      session.players[static_cast<size_t>(slot)] = table->players[static_cast<size_t>(slot)];
    session.playerCount = table->count;
    // The table comes from the host, which sits in its first slot.
    session.hostPlayerId = table->players[0].playerId;
    session.hostSlot = 0;
  }
  runHandler(handler, message);
}

void receiveSequenceSync(const NetworkMessageHeader& header, std::span<const uint8_t> message) {
  const std::span<const uint8_t> body = message.subspan(kNetworkHeaderBytes);
  if (body.size() < kSequenceSyncBodyBytes) return;
  syncPeerSequence(header.senderSlot, readWireInt32(body, 0));
}

// Refused, dismissed or told to leave: this program leaves the session.
// Only a peer sends these, so without a transport there is nothing to leave.
void receiveLeaving(int16_t type, std::span<const uint8_t> message, NetworkMessageHandler handler) {
  if (peerTransport() == nullptr) return;
  const bool host = networkSession().host;
  // The host is never refused or dismissed; it only leaves.
  if (host && type != kLeaveType) return;
  if (leaveNetworkSession() == -1 && !host) runHandler(handler, message);
}

// A leave message ends the session of every player only when the host says
// it; a member's own ends only its own place, and the others learn it is
// gone from the transport, as they do of any player that goes.
bool endsThisProgramsPlace(const NetworkMessageHeader& header) {
  const NetworkSession& session = networkSession();
  return header.senderSlot == session.hostSlot || header.senderSlot == session.localSlot;
}

// Who sits where and who must go is the host's to say: taken from any other
// player, such a message could seat players no one answers for, whom
// numbered packets would wait on forever, or send this program away.
bool isFromTheHostAlone(const NetworkMessageHeader& header) {
  switch (header.type) {
    case kAddPlayerType:
    case kRemovePlayerType:
    case kPlayerTableType:
    case kRefusedType:
    case kDismissedType: return true;
    default: return false;
  }
}

}  // namespace

bool dispatchNetworkMessage(std::span<const uint8_t> message, NetworkMessageHandler handler) {
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(message);
  if (!header) return false;
  if (isFromTheHostAlone(*header) && header->senderSlot != networkSession().hostSlot) return true;
  if (header->type == kLeaveType && !endsThisProgramsPlace(*header)) return true;
  switch (header->type) {
    case kAddPlayerType: receiveAddPlayer(message, handler); break;
    case kRemovePlayerType: receiveRemovePlayer(message, handler); break;
    case kPlayerTableType: receivePlayerTable(message, handler); break;
    case kSequenceSyncType: receiveSequenceSync(*header, message); break;
    case kBatchPacketType: dispatchBatchPacket(message, handler); break;
    case kRefusedType:
    case kDismissedType:
    case kLeaveType: receiveLeaving(header->type, message, handler); break;
    default: runHandler(handler, message);
  }
  return true;
}

}  // namespace vostrel
