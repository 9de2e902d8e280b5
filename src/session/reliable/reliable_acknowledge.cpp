#include "session/reliable/reliable_layer_state.h"

namespace vostrel {

void applyAcknowledgement(int32_t sequence, int32_t slot) {
  ReliableMessageLayer& layer = reliableLayer();
  const auto player = static_cast<size_t>(slot);
  const uint32_t now = networkMilliseconds();
  const int32_t players = reliablePlayersInUse();
  bool takenIn = false;
  for (OutstandingPacketSlot& kept : layer.outstanding) {
    if (!kept.inUse) continue;
    const int32_t keptSequence = readPacketSequence(kept.packet);
    if (keptSequence > sequence) continue;
    takenIn = takenIn || !kept.acknowledged[player];
    kept.acknowledged[player] = true;
    if (keptSequence == sequence) {
      auto& position = layer.ringPosition[player];
      layer.roundTripSamples[player][static_cast<size_t>(position)] = static_cast<int32_t>(now - kept.sentAt);
      position = static_cast<int16_t>((position + 1) % kRoundTripSamples);
    }
    if (isAcknowledgedByAll(kept, players)) kept.inUse = false;
  }
  // A player that acknowledges something new takes in what it is sent.
  if (takenIn) layer.windowHold[player] = WindowHold{};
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
    // packet in the silence limit is given up as a silent one would be:
    // no wait lasts longer on a player.
    if (networkMilliseconds() - start >= kPeerSilenceLimitMs) {
      giveUpPlayersOwing(*awaited);
      return;
    }
    if (!pumpAndGiveWay()) return;
  }
}

}  // namespace vostrel
