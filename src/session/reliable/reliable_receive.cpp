#include <algorithm>
#include <cstdint>

#include "session/reliable/reliable_layer_state.h"
#include "session/road/system_bodies.h"
#include "session/road/wire_bytes.h"

namespace vostrel {

namespace {

// A hostile sender could name a number far ahead; no real gap is longer
// than the packets a sender keeps, so no more numbers than a player's held
// slots are asked for at once.
constexpr int64_t kMostResendRequestsAtOnce = kReorderSlotsPerPlayer;

int32_t heldSequence(const ReorderSlot& slot) {
  return readPacketSequence(std::span<const uint8_t>(slot.packet.data(), static_cast<size_t>(slot.length)));
}

bool isHeld(int32_t slot, int32_t sequence) {
  for (const ReorderSlot& held : reliableLayer().reorder[static_cast<size_t>(slot)])
    if (held.used && heldSequence(held) == sequence) return true;
  return false;
}

void storeOutOfOrderPacket(int32_t slot, std::span<const uint8_t> packet) {
  if (isHeld(slot, readPacketSequence(packet))) return;
  for (ReorderSlot& held : reliableLayer().reorder[static_cast<size_t>(slot)]) {
    if (held.used) continue;
    held.used = true;
    held.length = static_cast<int16_t>(packet.size());
    std::copy(packet.begin(), packet.end(), held.packet.begin());
    return;
  }
}

// A packet for another player still counts as delivered, but only its
// addressee runs it.
void deliverReliablePacket(std::span<const uint8_t> packet) {
  const int32_t destination = readNetworkMessageHeader(packet)->destination;
  if (destination != -1 && destination != networkSession().localPlayerId) return;
  dispatchNetworkMessage(packet, reliableLayer().handler);
}

// Delivers the held packets that follow the last delivered one, in number
// order. Each is copied out and its slot freed first: the handler may send,
// and a send may pump the layer again.
void deliverHeldSuccessors(int32_t slot) {
  ReliableMessageLayer& layer = reliableLayer();
  auto& lastDelivered = layer.lastDelivered[static_cast<size_t>(slot)];
  bool delivered = true;
  while (delivered) {
    delivered = false;
    for (ReorderSlot& held : layer.reorder[static_cast<size_t>(slot)]) {
      if (!held.used || int64_t{heldSequence(held)} != int64_t{lastDelivered} + 1) continue;
      std::array<uint8_t, kNetworkMessageBytes> packet = held.packet;
      const auto length = static_cast<size_t>(held.length);
      held.used = false;
      lastDelivered = readPacketSequence(std::span<const uint8_t>(packet.data(), length));
      deliverReliablePacket(std::span<const uint8_t>(packet.data(), length));
      delivered = true;
    }
  }
  for (ReorderSlot& held : layer.reorder[static_cast<size_t>(slot)])
    if (held.used && heldSequence(held) <= lastDelivered) held.used = false;
}

// Every early packet names the same gap again: each missing number is asked
// for once per resend interval, the time its sender takes to send it again
// unasked.
void requestResendOnce(int32_t sequence, int32_t slot) {
  ResendAsk& asked =
      reliableLayer().resendAsked[static_cast<size_t>(slot)][static_cast<size_t>(sequence) % kReorderSlotsPerPlayer];
  const uint32_t now = networkMilliseconds();
  // Unsigned: the clock wraps.
  if (asked.sequence == sequence && now - asked.askedAt < kReliableResendMilliseconds) return;
  asked = ResendAsk{sequence, now};
  requestResend(sequence, slot);
}

// Asks again for the numbers after the last delivered one and before this
// one that are not held.
void requestMissingBefore(int32_t slot, int32_t sequence) {
  const int64_t delivered = reliableLayer().lastDelivered[static_cast<size_t>(slot)];
  const int64_t lastMissing = std::min<int64_t>(int64_t{sequence} - 1, delivered + kMostResendRequestsAtOnce);
  for (int64_t missing = delivered + 1; missing <= lastMissing; ++missing)
    if (!isHeld(slot, static_cast<int32_t>(missing))) requestResendOnce(static_cast<int32_t>(missing), slot);
}

// A sync addressed to this program names the last number its sender had
// given when it seated this program: what it numbered since is kept for
// this program, so its stream for this program starts after that number,
// at the sync's own at the latest.
std::optional<int32_t> syncStreamStart(std::span<const uint8_t> packet) {
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(packet);
  const std::span<const uint8_t> body = packet.subspan(kNetworkHeaderBytes);
  if (!header || header->type != kSequenceSyncType || header->destination != networkSession().localPlayerId ||
      body.size() < kSequenceSyncBodyBytes)
    return std::nullopt;
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{readWireInt32(body, 0)} + 1, 1, header->sequence));
}

std::optional<int32_t> heldSyncStart(int32_t slot) {
  for (const ReorderSlot& held : reliableLayer().reorder[static_cast<size_t>(slot)]) {
    if (!held.used) continue;
    const std::optional<int32_t> start =
        syncStreamStart(std::span<const uint8_t>(held.packet.data(), static_cast<size_t>(held.length)));
    if (start) return start;
  }
  return std::nullopt;
}

bool isStreamStartKnown(int32_t slot) { return reliableLayer().lastDelivered[static_cast<size_t>(slot)] >= 0; }

// Fixes where the player's stream starts once that is known, then delivers
// what was held from there, acknowledges it and asks for what is missing.
void startStreamOnceKnown(int32_t slot) {
  PeerTransport* transport = peerTransport();
  std::optional<int32_t> first =
      transport != nullptr ? transport->firstSequenceOf(getPlayerIdAtSlot(slot)) : std::nullopt;
  if (!first) first = heldSyncStart(slot);
  if (!first || *first < 1) return;
  ReliableMessageLayer& layer = reliableLayer();
  layer.lastDelivered[static_cast<size_t>(slot)] = *first - 1;
  deliverHeldSuccessors(slot);
  int32_t highestHeld = -1;
  for (const ReorderSlot& held : layer.reorder[static_cast<size_t>(slot)])
    if (held.used) highestHeld = std::max(highestHeld, heldSequence(held));
  if (highestHeld > 0) requestMissingBefore(slot, highestHeld);
  if (layer.lastDelivered[static_cast<size_t>(slot)] >= *first)
    sendAcknowledgement(layer.lastDelivered[static_cast<size_t>(slot)], slot);
}

void handleSequencedPacket(int32_t slot, std::span<const uint8_t> packet) {
  ReliableMessageLayer& layer = reliableLayer();
  if (!isStreamStartKnown(slot)) {
    storeOutOfOrderPacket(slot, packet);
    startStreamOnceKnown(slot);
    return;
  }
  const int64_t delivered = layer.lastDelivered[static_cast<size_t>(slot)];
  const int32_t sequence = readPacketSequence(packet);
  if (delivered >= sequence) {
    sendAcknowledgement(static_cast<int32_t>(delivered), slot);
    return;
  }
  if (delivered + 1 < sequence) {
    storeOutOfOrderPacket(slot, packet);
    requestMissingBefore(slot, sequence);
    return;
  }
  layer.lastDelivered[static_cast<size_t>(slot)] = sequence;
  deliverReliablePacket(packet);
  deliverHeldSuccessors(slot);
  sendAcknowledgement(layer.lastDelivered[static_cast<size_t>(slot)], slot);
}

// A start told after the player's packets arrived: the transport learns it
// from a list that came in later.
void startStreamsNowKnown() {
  const int32_t players = reliablePlayersInUse();
  for (int32_t slot = 0; slot < players; ++slot) {
    if (slot == networkSession().localSlot || isStreamStartKnown(slot)) continue;
    const auto& held = reliableLayer().reorder[static_cast<size_t>(slot)];
    if (std::any_of(held.begin(), held.end(), [](const ReorderSlot& each) { return each.used; }))
      startStreamOnceKnown(slot);
  }
}

}  // namespace

void handleReceivedReliablePacket(PeerId from, std::span<const uint8_t> packet) {
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(packet);
  // Every packet is hostile: it must hold a header and fit the layer's
  // buffers, and its sender slot must be the one of the player it came from.
  if (!header || packet.size() > kNetworkMessageBytes) return;
  if (!isReliablePlayerSlot(header->senderSlot) || findPlayerSlot(from) != header->senderSlot) return;
  const bool layerPacket = header->type == kAcknowledgementType || header->type == kResendRequestType;
  // Every player numbers what it sends: a packet without a number is no
  // player's, or is one of its packets sent again with the number taken
  // out, which would be run twice.
  if (!layerPacket && header->sequence < 0) return;
  const int32_t slot = header->senderSlot;
  currentResendBudget(slot).received += static_cast<uint32_t>(packet.size());
  if (header->type == kAcknowledgementType) {
    applyAcknowledgement(header->sequence, slot);
  } else if (header->type == kResendRequestType) {
    resendRequestedPacket(header->sequence, slot);
  } else {
    handleSequencedPacket(slot, packet);
  }
}

namespace {

// False when what was received ended the connection.
bool takeEverythingWaiting() {
  for (;;) {
    // A handler may have ended the connection.
    PeerTransport* transport = peerTransport();
    if (transport == nullptr) return false;
    const std::optional<ReceivedPeerPacket> received = transport->receive(networkSession().localPlayerId);
    if (!received) return true;
    if (received->isSystem) {
      handleSystemPacket(received->system);
      continue;
    }
    if (received->length == 0) return true;
    if (received->length > received->bytes.size()) continue;
    handleReceivedReliablePacket(received->from, std::span<const uint8_t>(received->bytes.data(), received->length));
  }
}

}  // namespace

void pumpReliableLayer() {
  if (!takeEverythingWaiting()) return;
  startStreamsNowKnown();
  // Delivering may have ended the connection.
  if (peerTransport() == nullptr) return;
  // A player given up is gone once the transport's word of it is taken in.
  if (giveUpPlayersHoldingTheWindow() && !takeEverythingWaiting()) return;
  resendOverduePackets();
}

void syncPeerSequence(int32_t slot, int32_t sequence) {
  if (!isReliablePlayerSlot(slot)) return;
  ReliableMessageLayer& layer = reliableLayer();
  for (ReorderSlot& held : layer.reorder[static_cast<size_t>(slot)])
    if (held.used && heldSequence(held) < sequence) held.used = false;
  auto& lastDelivered = layer.lastDelivered[static_cast<size_t>(slot)];
  if (lastDelivered <= sequence)
    lastDelivered = static_cast<int32_t>(std::min<int64_t>(int64_t{sequence} + 1, INT32_MAX));
}

}  // namespace vostrel
