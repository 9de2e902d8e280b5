#include "session/reliable/reliable_layer_state.h"

namespace vostrel {

void applyAcknowledgement(int32_t sequence, int32_t slot) {
  ReliableMessageLayer& layer = reliableLayer();
  const auto player = static_cast<size_t>(slot);
  const uint32_t now = networkMilliseconds();
  const int32_t players = reliablePlayersInUse();
  for (OutstandingPacketSlot& kept : layer.outstanding) {
    if (!kept.inUse) continue;
    const int32_t keptSequence = readPacketSequence(kept.packet);
    if (keptSequence > sequence) continue;
    kept.acknowledged[player] = true;
    if (keptSequence == sequence) {
      auto& position = layer.ringPosition[player];
      layer.roundTripSamples[player][static_cast<size_t>(position)] = static_cast<int32_t>(now - kept.sentAt);
      position = static_cast<int16_t>((position + 1) % kRoundTripSamples);
    }
    if (isAcknowledgedByAll(kept, players)) kept.inUse = false;
  }
}

void resendRequestedPacket(int32_t sequence, int32_t slot) {
  for (const OutstandingPacketSlot& kept : reliableLayer().outstanding) {
    if (!kept.inUse || readPacketSequence(kept.packet) != sequence) continue;
    // No player draws more than it sent in the interval; what is not sent
    // again now goes out with the overdue packets.
    ResendBudget& budget = currentResendBudget(slot);
    const auto length = static_cast<uint32_t>(kept.length);
    if (budget.resent + length > budget.received) return;
    budget.resent += length;
    sendPeerPacket(getPlayerIdAtSlot(slot),
                   std::span<const uint8_t>(kept.packet.data(), static_cast<size_t>(kept.length)),
                   kPersistentSendTries);
    return;
  }
}

void resendOverduePackets() {
  const uint32_t now = networkMilliseconds();
  for (OutstandingPacketSlot& kept : reliableLayer().outstanding) {
    // Unsigned: the clock wraps.
    if (!kept.inUse || now - kept.sentAt <= kReliableResendMilliseconds) continue;
    kept.sentAt = now;
    sendPeerPacket(kAllPeers, std::span<const uint8_t>(kept.packet.data(), static_cast<size_t>(kept.length)),
                   kSendTries);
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

void waitForAcknowledgement(int32_t sequence) {
  // Without a transport no acknowledgement can ever arrive.
  if (peerTransport() == nullptr) return;
  for (;;) {
    bool waiting = false;
    for (const OutstandingPacketSlot& kept : reliableLayer().outstanding) {
      if (kept.inUse && readPacketSequence(kept.packet) == sequence &&
          !isAcknowledgedByAll(kept, reliablePlayersInUse()))
        waiting = true;
    }
    if (!waiting || !pumpAndGiveWay()) return;
  }
}

}  // namespace vostrel
