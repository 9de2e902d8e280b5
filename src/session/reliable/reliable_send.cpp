#include <algorithm>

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

// The first free slot; when all are taken, the layer is pumped, giving way
// between looks, until an acknowledgement frees one or the player who owes
// it is given up, which frees what only that player had not acknowledged.
// Without a transport nothing can arrive to free one, and with no other
// player left there is no one to keep it for: the packet is then not kept.
OutstandingPacketSlot* takeOutstandingSlot() {
  ReliableMessageLayer& layer = reliableLayer();
  for (;;) {
    for (OutstandingPacketSlot& slot : layer.outstanding)
      if (!slot.inUse) return &slot;
    if (peerTransport() == nullptr || !pumpAndGiveWay() || networkSession().playerCount < 2) return nullptr;
  }
}

OutstandingPacketSlot* storeOutstandingPacket(std::span<const uint8_t> packet) {
  if (networkSession().playerCount < 2) return nullptr;
  OutstandingPacketSlot* slot = takeOutstandingSlot();
  if (slot == nullptr) return nullptr;
  slot->inUse = true;
  slot->acknowledged.fill(false);
  const int32_t localSlot = networkSession().localSlot;
  if (isReliablePlayerSlot(localSlot)) slot->acknowledged[static_cast<size_t>(localSlot)] = true;
  slot->length = static_cast<int16_t>(packet.size());
  slot->sentAt = networkMilliseconds();
  std::copy(packet.begin(), packet.end(), slot->packet.begin());
  return slot;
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
  ReliableMessageLayer& layer = reliableLayer();
  std::array<uint8_t, kNetworkMessageBytes> buffer{};
  std::copy(packet.begin(), packet.end(), buffer.begin());
  const std::span<uint8_t> sent(buffer.data(), packet.size());

  const int32_t sequence = unsequenced ? -1 : ++layer.sequenceCounter;
  writeNetworkMessageHeader({.type = readNetworkMessageHeader(packet)->type,
                             .senderSlot = static_cast<int16_t>(networkSession().localSlot),
                             .sequence = sequence,
                             .destination = destination == kAllPeers ? -1 : destination},
                            sent.first<kNetworkHeaderBytes>());

  OutstandingPacketSlot* kept = unsequenced ? nullptr : storeOutstandingPacket(sent);
  // A handler run while the store waited may have sent packets of its own:
  // the numbers must still go out without a gap.
  if (kept != nullptr && layer.lastSentSequence != -1 && sequence != layer.lastSentSequence + 1) {
    writePacketSequence(sent, layer.lastSentSequence + 1);
    writePacketSequence(std::span<uint8_t>(kept->packet.data(), sent.size()), layer.lastSentSequence + 1);
  }

  sendPeerPacket(kAllPeers, sent, kSendTries);
  if (!unsequenced) layer.lastSentSequence = readPacketSequence(sent);
  return sequence;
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
