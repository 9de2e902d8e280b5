#include <algorithm>
#include <cstdint>

#include "session/reliable/reliable_layer_state.h"

namespace vostrel {

void sendPeerPacket(PeerId to, std::span<const uint8_t> packet, int tries) {
  PeerTransport* transport = peerTransport();
  if (transport == nullptr) return;
  const PeerId from = networkSession().localPlayerId;
  for (int attempt = 0; attempt < tries; ++attempt)
    if (transport->send(from, to, packet) != PeerSendResult::busy) return;
}

OutstandingPacketSlot* keptPacket(int32_t sequence) {
  OutstandingPacketSlot& slot = reliableLayer().outstanding[static_cast<uint32_t>(sequence) % kKeptPackets];
  return slot.inUse && readPacketSequence(slot.packet) == sequence ? &slot : nullptr;
}

int32_t packetsInFlight(int32_t slot) {
  PlayerSendPosition& position = reliableLayer().sendPosition[static_cast<size_t>(slot)];
  // A number no longer kept (cancelled, or never kept while the program
  // was alone) waits for no acknowledgement.
  while (position.acknowledgedUpTo + 1 < position.nextToSend && keptPacket(position.acknowledgedUpTo + 1) == nullptr)
    ++position.acknowledgedUpTo;
  return static_cast<int32_t>(std::max<int64_t>(int64_t{position.nextToSend} - 1 - position.acknowledgedUpTo, 0));
}

int32_t windowShare() { return kOutstandingPackets / std::max(reliablePlayersInUse() - 1, 1); }

namespace {

// Unseated, the local player's packets are dropped by every player. Alone,
// a packet for all reaches at most a joiner the transport seated before the
// session did, which starts this program's stream after it: its number
// would be a gap no one fills. A packet for one player, such as the refusal
// of a newcomer, goes out.
bool isTakenByAnyone(PeerId destination) {
  const NetworkSession& session = networkSession();
  return isReliablePlayerSlot(session.localSlot) && (session.playerCount >= 2 || destination != kAllPeers);
}

void keepOutstandingPacket(OutstandingPacketSlot& slot, std::span<const uint8_t> packet) {
  slot.inUse = true;
  // Only the other players seated now owe an acknowledgement: one seated
  // later starts after this packet.
  const int32_t players = reliablePlayersInUse();
  const int32_t localSlot = networkSession().localSlot;
  for (int32_t player = 0; player < kReliablePlayerSlots; ++player)
    slot.acknowledged[static_cast<size_t>(player)] = player >= players || player == localSlot;
  slot.length = static_cast<int16_t>(packet.size());
  slot.sentAt.fill(networkMilliseconds());
  std::copy(packet.begin(), packet.end(), slot.packet.begin());
}

// Players not seated, and this program itself, are past every number.
void moveUnseatedPastEveryNumber(int32_t sequence) {
  ReliableMessageLayer& layer = reliableLayer();
  const int32_t players = reliablePlayersInUse();
  const int32_t localSlot = networkSession().localSlot;
  for (int32_t player = 0; player < kReliablePlayerSlots; ++player)
    if (player >= players || player == localSlot)
      layer.sendPosition[static_cast<size_t>(player)] = PlayerSendPosition{sequence, sequence + 1};
}

bool hasRoom(int32_t slot) { return packetsInFlight(slot) < windowShare(); }

void sendLayerPacket(int16_t type, int32_t sequence, int32_t slot) {
  std::array<uint8_t, kNetworkHeaderBytes> packet{};
  writeNetworkMessageHeader({.type = type,
                             .senderSlot = static_cast<int16_t>(networkSession().localSlot),
                             .sequence = sequence,
                             .destination = -1},
                            packet);
  sendPeerPacket(getPlayerIdAtSlot(slot), packet, kPersistentSendTries);
}

}  // namespace

int32_t sendReliablePacket(std::span<const uint8_t> packet, bool unsequenced, PeerId destination) {
  if (packet.size() < kNetworkHeaderBytes || packet.size() > kNetworkMessageBytes) return -1;
  if (!unsequenced && !isTakenByAnyone(destination)) return 0;
  ReliableMessageLayer& layer = reliableLayer();
  // Alone, the session has no one to keep a packet for.
  OutstandingPacketSlot* kept = nullptr;
  if (!unsequenced && networkSession().playerCount >= 2) {
    kept = &layer.outstanding[(static_cast<uint32_t>(layer.sequenceCounter) + 1) % kKeptPackets];
    // Not sent and given no number: the caller may send it again later.
    if (kept->inUse) return -1;
  }
  std::array<uint8_t, kNetworkMessageBytes> buffer{};
  std::copy(packet.begin(), packet.end(), buffer.begin());
  const std::span<uint8_t> sent(buffer.data(), packet.size());

  const int32_t sequence = unsequenced ? -1 : ++layer.sequenceCounter;
  writeNetworkMessageHeader({.type = readNetworkMessageHeader(packet)->type,
                             .senderSlot = static_cast<int16_t>(networkSession().localSlot),
                             .sequence = sequence,
                             .destination = destination == kAllPeers ? -1 : destination},
                            sent.first<kNetworkHeaderBytes>());
  if (!unsequenced) {
    layer.lastSentSequence = sequence;
    moveUnseatedPastEveryNumber(sequence);
  }
  if (kept == nullptr) {
    sendPeerPacket(kAllPeers, sent, kSendTries);
    return sequence;
  }
  keepOutstandingPacket(*kept, sent);
  sendWaitingPackets();
  return sequence;
}

void sendWaitingPackets() {
  ReliableMessageLayer& layer = reliableLayer();
  const int32_t players = reliablePlayersInUse();
  const int32_t localSlot = networkSession().localSlot;
  for (;;) {
    // The earliest number some player with room has not been sent; every
    // such player waiting for it gets it in one go, all of them in one send
    // when no other player is left out.
    int64_t earliest = INT64_MAX;
    for (int32_t player = 0; player < players; ++player)
      if (player != localSlot && hasRoom(player) &&
          layer.sendPosition[static_cast<size_t>(player)].nextToSend <= layer.sequenceCounter)
        earliest = std::min<int64_t>(earliest, layer.sendPosition[static_cast<size_t>(player)].nextToSend);
    if (earliest == INT64_MAX) return;
    const auto sequence = static_cast<int32_t>(earliest);
    OutstandingPacketSlot* kept = keptPacket(sequence);
    std::array<bool, kReliablePlayerSlots> going{};
    int32_t goingCount = 0;
    for (int32_t player = 0; player < players; ++player) {
      PlayerSendPosition& position = layer.sendPosition[static_cast<size_t>(player)];
      if (player == localSlot || position.nextToSend != sequence || !hasRoom(player)) continue;
      ++position.nextToSend;
      // A packet no longer kept was acknowledged by all, or cancelled.
      if (kept == nullptr || kept->acknowledged[static_cast<size_t>(player)]) continue;
      going[static_cast<size_t>(player)] = true;
      ++goingCount;
    }
    if (goingCount == 0) continue;
    const uint32_t now = networkMilliseconds();
    const std::span<const uint8_t> packet(kept->packet.data(), static_cast<size_t>(kept->length));
    const bool toAll = goingCount == players - 1;
    if (toAll) sendPeerPacket(kAllPeers, packet, kSendTries);
    for (int32_t player = 0; player < players; ++player) {
      if (!going[static_cast<size_t>(player)]) continue;
      kept->sentAt[static_cast<size_t>(player)] = now;
      if (!toAll) sendPeerPacket(getPlayerIdAtSlot(player), packet, kSendTries);
    }
  }
}

int32_t nextSequenceToSend() {
  return static_cast<int32_t>(std::min<int64_t>(int64_t{reliableLayer().sequenceCounter} + 1, INT32_MAX));
}

void sendAcknowledgement(int32_t sequence, int32_t slot) { sendLayerPacket(kAcknowledgementType, sequence, slot); }

void requestResend(int32_t sequence, int32_t slot) {
  ++reliableLayer().resendRequestsSent[static_cast<size_t>(slot)];
  sendLayerPacket(kResendRequestType, sequence, slot);
}

void cancelOutstandingPacket(int32_t sequence) {
  if (OutstandingPacketSlot* kept = keptPacket(sequence)) kept->inUse = false;
}

}  // namespace vostrel
