#include "session/road/send_batches.h"

#include <algorithm>
#include <array>

#include "session/network_session.h"
#include "session/reliable/reliable_layer.h"
#include "session/road/send_queue.h"
#include "session/road/system_bodies.h"
#include "session/road/wire_bytes.h"

namespace vostrel {

namespace {

constexpr int32_t kFullestBatch = 500;
constexpr int32_t kIntervalStep = 5;

struct BatchClock {
  uint32_t nextFlush = 0;  // 0 before the first flush
  bool broadcastFirst = false;
};

BatchClock batchClock;

bool flushBatch(std::array<uint8_t, kNetworkBatchBytes>& batch, int16_t& length, PeerId destination) {
  if (length == 0 || peerTransport() == nullptr) return true;
  // Not taken by a full window, the batch stays to go at a later poll.
  if (sendReliablePacket(std::span<const uint8_t>(batch.data(), static_cast<size_t>(length)), false, destination) ==
      -1)
    return false;
  length = 0;
  return true;
}

}  // namespace

bool flushHostBatch() {
  NetworkSession& session = networkSession();
  return flushBatch(session.hostBatch, session.hostBatchLength, session.hostPlayerId);
}

bool flushBroadcastBatch() {
  NetworkSession& session = networkSession();
  return flushBatch(session.broadcastBatch, session.broadcastBatchLength, kAllPeers);
}

bool queueBatchedMessage(std::span<const uint8_t> message, bool toHost) {
  NetworkSession& session = networkSession();
  std::array<uint8_t, kNetworkBatchBytes>& batch = toHost ? session.hostBatch : session.broadcastBatch;
  int16_t& length = toHost ? session.hostBatchLength : session.broadcastBatchLength;
  if (length + static_cast<int32_t>(message.size()) + 2 > kFullestBatch &&
      !(toHost ? flushHostBatch() : flushBroadcastBatch()))
    return false;
  if (length == 0) {
    writeNetworkMessageHeader({.type = kBatchPacketType, .senderSlot = static_cast<int16_t>(session.localSlot)},
                              std::span<uint8_t, kNetworkHeaderBytes>(batch.data(), kNetworkHeaderBytes));
    writeWireInt16(0, batch, kNetworkHeaderBytes);
    length = static_cast<int16_t>(kBatchHeadBytes);
  }
  const auto at = static_cast<size_t>(length);
  writeWireInt16(static_cast<int16_t>(message.size()), batch, at);
  std::copy(message.begin(), message.end(), batch.begin() + static_cast<std::ptrdiff_t>(at) + 2);
  length = static_cast<int16_t>(length + static_cast<int32_t>(message.size()) + 2);
  writeWireInt16(static_cast<int16_t>(readWireInt16(batch, kNetworkHeaderBytes) + 1), batch, kNetworkHeaderBytes);
  session.batchPending = true;
  return true;
}

void serviceSendBatches() {
  PeerTransport* transport = peerTransport();
  if (transport == nullptr) return;
  NetworkSession& session = networkSession();
  const uint32_t now = networkMilliseconds();
  // The clock wraps: the difference tells whether the time has come.
  if (batchClock.nextFlush != 0 && static_cast<int32_t>(now - batchClock.nextFlush) <= 0) return;
  batchClock.nextFlush = now + static_cast<uint32_t>(session.sendInterval);

  // A short send queue means the link keeps up: batches may go more often.
  const int32_t queued = transport->sendQueueCount();
  if (queued <= 2) {
    session.sendInterval = std::max(session.sendInterval - kIntervalStep, session.minimumInterval);
  } else if (queued >= 5) {
    session.sendInterval = std::min(session.sendInterval + kIntervalStep, session.maximumInterval);
  }

  if (!session.batchPending) return;
  const bool hostHasContent = session.hostBatchLength > 0;
  const bool broadcastHasContent = session.broadcastBatchLength > 0;
  // The first batch tried that has content goes; the other waits for the
  // next due poll.
  const bool broadcastGoes = batchClock.broadcastFirst ? broadcastHasContent : !hostHasContent;
  if (broadcastGoes) {
    flushBroadcastBatch();
  } else {
    flushHostBatch();
  }
  // A batch the reliable layer had no room for is still pending.
  session.batchPending = session.hostBatchLength > 0 || session.broadcastBatchLength > 0;
  batchClock.broadcastFirst = !batchClock.broadcastFirst;
}

void resetSendBatching() {
  NetworkSession& session = networkSession();
  session.hostBatchLength = 0;
  session.broadcastBatchLength = 0;
  session.batchPending = false;
  session.sendInterval = 100;
  session.minimumInterval = 70;
  session.maximumInterval = 120;
  // A new session's batches start on their own schedule.
  batchClock = BatchClock{};
  clearSendQueue();
}

}  // namespace vostrel
