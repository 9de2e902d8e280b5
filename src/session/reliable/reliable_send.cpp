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

namespace {

// The first free slot, or none. Nothing waits here for one to free: the
// player that holds them all is given up once it has held its share for the
// silence limit, and until then the send fails.
OutstandingPacketSlot* freeOutstandingSlot() {
  for (OutstandingPacketSlot& slot : reliableLayer().outstanding)
    if (!slot.inUse) return &slot;
  return nullptr;
}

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
  slot.acknowledged.fill(false);
  const int32_t localSlot = networkSession().localSlot;
  if (isReliablePlayerSlot(localSlot)) slot.acknowledged[static_cast<size_t>(localSlot)] = true;
  slot.length = static_cast<int16_t>(packet.size());
  slot.sentAt = networkMilliseconds();
  std::copy(packet.begin(), packet.end(), slot.packet.begin());
}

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
    kept = freeOutstandingSlot();
    // Not sent and given no number: the caller may send it again later.
    if (kept == nullptr) return -1;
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
  if (kept != nullptr) keepOutstandingPacket(*kept, sent);
  sendPeerPacket(kAllPeers, sent, kSendTries);
  if (!unsequenced) layer.lastSentSequence = sequence;
  return sequence;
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
  for (OutstandingPacketSlot& slot : reliableLayer().outstanding) {
    if (slot.inUse && readPacketSequence(slot.packet) == sequence) {
      slot.inUse = false;
      return;
    }
  }
}

}  // namespace vostrel
