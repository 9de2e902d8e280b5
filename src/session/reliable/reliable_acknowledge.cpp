#include <algorithm>

#include "session/reliable/reliable_layer_state.h"

namespace vostrel {

void applyAcknowledgement(int32_t sequence, int32_t slot) {
  ReliableMessageLayer& layer = reliableLayer();
  const auto player = static_cast<size_t>(slot);
  const uint32_t now = networkMilliseconds();
  const int32_t players = reliablePlayersInUse();
  // Nothing past the last number given can be acknowledged; a player that
  // says it has more than it was sent is not sent that part again.
  PlayerSendPosition& position = layer.sendPosition[player];
  const int32_t upTo = std::min(sequence, layer.sequenceCounter);
  position.acknowledgedUpTo = std::max(position.acknowledgedUpTo, upTo);
  position.nextToSend = std::max(position.nextToSend, position.acknowledgedUpTo + 1);
  bool takenIn = false;
  for (OutstandingPacketSlot& kept : layer.outstanding) {
    if (!kept.inUse) continue;
    const int32_t keptSequence = readPacketSequence(kept.packet);
    if (keptSequence > sequence) continue;
    takenIn = takenIn || !kept.acknowledged[player];
    kept.acknowledged[player] = true;
    if (keptSequence == sequence) {
      auto& ring = layer.ringPosition[player];
      layer.roundTripSamples[player][static_cast<size_t>(ring)] = static_cast<int32_t>(now - kept.sentAt[player]);
      ring = static_cast<int16_t>((ring + 1) % kRoundTripSamples);
    }
    if (isAcknowledgedByAll(kept, players)) kept.inUse = false;
  }
  // A player that acknowledges something new takes in what it is sent, and
  // has room for what waited for it.
  if (takenIn) {
    layer.windowHold[player] = WindowHold{};
    sendWaitingPackets();
  }
}

void resendRequestedPacket(int32_t sequence, int32_t slot) {
  OutstandingPacketSlot* kept = keptPacket(sequence);
  if (kept == nullptr) return;
  // No player draws more than it sent in the interval; what is not sent
  // again now goes out with the overdue packets.
  ResendBudget& budget = currentResendBudget(slot);
  const auto length = static_cast<uint32_t>(kept->length);
  if (budget.resent + length > budget.received) return;
  budget.resent += length;
  kept->sentAt[static_cast<size_t>(slot)] = networkMilliseconds();
  sendPeerPacket(getPlayerIdAtSlot(slot),
                 std::span<const uint8_t>(kept->packet.data(), static_cast<size_t>(kept->length)),
                 kPersistentSendTries);
}

void resendOverduePackets() {
  // Room a player's share gained since the last pump is used first.
  sendWaitingPackets();
  ReliableMessageLayer& layer = reliableLayer();
  const uint32_t now = networkMilliseconds();
  const int32_t players = reliablePlayersInUse();
  for (OutstandingPacketSlot& kept : layer.outstanding) {
    if (!kept.inUse) continue;
    const int32_t sequence = readPacketSequence(kept.packet);
    // Each player that was sent the packet and has not acknowledged it gets
    // it again once its last copy is overdue; all at once when all are.
    std::array<bool, kReliablePlayerSlots> overdue{};
    int32_t overdueCount = 0;
    for (int32_t player = 0; player < players; ++player) {
      const auto at = static_cast<size_t>(player);
      // Unsigned: the clock wraps.
      if (kept.acknowledged[at] || sequence >= layer.sendPosition[at].nextToSend ||
          now - kept.sentAt[at] <= kReliableResendMilliseconds)
        continue;
      overdue[at] = true;
      ++overdueCount;
    }
    if (overdueCount == 0) continue;
    const std::span<const uint8_t> packet(kept.packet.data(), static_cast<size_t>(kept.length));
    const bool toAll = overdueCount == players - 1;
    if (toAll) sendPeerPacket(kAllPeers, packet, kSendTries);
    for (int32_t player = 0; player < players; ++player) {
      if (!overdue[static_cast<size_t>(player)]) continue;
      kept.sentAt[static_cast<size_t>(player)] = now;
      if (!toAll) sendPeerPacket(getPlayerIdAtSlot(player), packet, kSendTries);
    }
  }
}

bool pumpAndGiveWay() {
  pumpReliableLayer();
  // What the pump received may have ended the connection.
  PeerTransport* transport = peerTransport();
  if (transport == nullptr) return false;
  transport->giveWayWhileWaiting();
  return true;
}

namespace {

const OutstandingPacketSlot* awaitedPacket(int32_t sequence) {
  for (const OutstandingPacketSlot& kept : reliableLayer().outstanding)
    if (kept.inUse && readPacketSequence(kept.packet) == sequence && !isAcknowledgedByAll(kept, reliablePlayersInUse()))
      return &kept;
  return nullptr;
}

void giveUpPlayersOwing(const OutstandingPacketSlot& kept) {
  PeerTransport* transport = peerTransport();
  const int32_t players = reliablePlayersInUse();
  for (int32_t slot = 0; slot < players && transport != nullptr; ++slot)
    if (!kept.acknowledged[static_cast<size_t>(slot)]) transport->giveUpPlayer(getPlayerIdAtSlot(slot));
}

}  // namespace

void waitForAcknowledgement(int32_t sequence) {
  // Without a transport no acknowledgement can ever arrive.
  if (peerTransport() == nullptr) return;
  const uint32_t start = networkMilliseconds();
  for (;;) {
    const OutstandingPacketSlot* awaited = awaitedPacket(sequence);
    if (awaited == nullptr) return;
    // A player that keeps saying it is alive but has not acknowledged the
    // packet in the silence limit is given up by the host as a silent one
    // would be: no wait lasts longer on a player.
    if (networkMilliseconds() - start >= kPeerSilenceLimitMs) {
      if (networkSession().host) giveUpPlayersOwing(*awaited);
      return;
    }
    if (!pumpAndGiveWay()) return;
  }
}

}  // namespace vostrel
