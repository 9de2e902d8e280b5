/*
 * Holds the layer's shared state and the small operations on it that the sending, receiving and
 * peer code build on. The functions that touch the state go through reliableLayer(), so selecting
 * another layer redirects them all at once, the reset and the handler included. The queries that
 * take a slot check it and answer 0 or -1 when it is out of range; currentResendBudget does not,
 * so its callers must pass a valid one.
 */
#include "session/reliable/reliable_layer_state.h"

#include <algorithm>
#include <numeric>

namespace vostrel {

namespace {

ReliableMessageLayer* selectedReliableLayer = nullptr;

ReliableMessageLayer& processReliableLayer() {
  static ReliableMessageLayer layer;
  return layer;
}

}  // namespace

ReliableMessageLayer& reliableLayer() {
  return selectedReliableLayer != nullptr ? *selectedReliableLayer : processReliableLayer();
}

// Only the pointer is kept: the layer must outlive its selection.
void selectReliableLayer(ReliableMessageLayer* layer) { selectedReliableLayer = layer; }

void resetReliableLayer() {
  // Field by field: a fresh layer as a temporary would take most of a
  // megabyte of stack.
  ReliableMessageLayer& layer = reliableLayer();
  // Clearing the flag is what frees a slot; its old bytes and acknowledgement flags stay behind.
  for (OutstandingPacketSlot& slot : layer.outstanding) slot.inUse = false;
  for (auto& player : layer.reorder)
    for (ReorderSlot& slot : player) slot.used = false;
  // -1 marks a stream whose start is unknown: that player's packets are held, not delivered, until
  // the start is fixed.
  layer.lastDelivered.fill(-1);
  layer.sequenceCounter = 0;
  for (auto& samples : layer.roundTripSamples) samples.fill(0);
  layer.ringPosition.fill(0);
  layer.resendRequestsSent.fill(0);
  layer.handler = nullptr;
  layer.lastSentSequence = -1;
  for (auto& asked : layer.resendAsked) asked.fill(ResendAsk{});
  layer.resendBudget.fill(ResendBudget{});
  layer.windowHold.fill(WindowHold{});
  layer.sendPosition.fill(PlayerSendPosition{});
}

// An interval opened at 0xFFFFFF00 and looked at when the clock reads 0x100 is 512 ms old and goes
// on; from 3000 ms both counts restart at zero.
ResendBudget& currentResendBudget(int32_t slot) {
  ResendBudget& budget = reliableLayer().resendBudget[static_cast<size_t>(slot)];
  const uint32_t now = networkMilliseconds();
  // Unsigned: the clock wraps.
  if (!budget.open || now - budget.intervalStart >= kReliableResendMilliseconds)
    budget = ResendBudget{.open = true, .intervalStart = now};
  return budget;
}

int32_t reliablePlayersInUse() { return std::clamp(networkSession().playerCount, 0, kReliablePlayerSlots); }

bool isReliablePlayerSlot(int32_t slot) { return slot >= 0 && slot < kReliablePlayerSlots; }

// The sender's own slot is checked too, so its flag must be set before a packet can count as
// acknowledged.
bool isAcknowledgedByAll(const OutstandingPacketSlot& slot, int32_t players) {
  for (int32_t player = 0; player < players; ++player)
    if (!slot.acknowledged[static_cast<size_t>(player)]) return false;
  return true;
}

int32_t readPacketSequence(std::span<const uint8_t> packet) {
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(packet);
  return header ? header->sequence : -1;
}

namespace {

void rewriteReliableHeader(std::span<uint8_t> packet, void (*change)(NetworkMessageHeader&, int32_t), int32_t value) {
  std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(packet);
  if (!header) return;
  change(*header, value);
  writeNetworkMessageHeader(*header, packet.first<kNetworkHeaderBytes>());
}

}  // namespace

void writePacketSequence(std::span<uint8_t> packet, int32_t sequence) {
  rewriteReliableHeader(
      packet, [](NetworkMessageHeader& header, int32_t value) { header.sequence = value; }, sequence);
}

void writePacketDestination(std::span<uint8_t> packet, int32_t destination) {
  rewriteReliableHeader(
      packet, [](NetworkMessageHeader& header, int32_t value) { header.destination = value; }, destination);
}

void setReliableHandler(NetworkMessageHandler handler) { reliableLayer().handler = handler; }

NetworkMessageHandler getReliableHandler() { return reliableLayer().handler; }

int32_t getLastSentSequence() { return reliableLayer().lastSentSequence; }

// The sum is divided by all 20 samples, filled or not: a single 200 ms sample after a reset gives
// 10.
int32_t averageRoundTripTime(int32_t slot) {
  if (!isReliablePlayerSlot(slot)) return 0;
  const auto& samples = reliableLayer().roundTripSamples[static_cast<size_t>(slot)];
  return static_cast<int32_t>(std::accumulate(samples.begin(), samples.end(), int64_t{0}) / kRoundTripSamples);
}

int32_t getResendRequestCount(int32_t slot) {
  return isReliablePlayerSlot(slot) ? reliableLayer().resendRequestsSent[static_cast<size_t>(slot)] : 0;
}

int32_t getLastDeliveredSequence(int32_t slot) {
  return isReliablePlayerSlot(slot) ? reliableLayer().lastDelivered[static_cast<size_t>(slot)] : -1;
}

}  // namespace vostrel
