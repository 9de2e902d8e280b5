#include "session/road/send_queue.h"

#include <algorithm>
#include <array>
#include <deque>

#include "session/network_message.h"
#include "session/network_session.h"
#include "session/reliable/reliable_layer.h"
#include "session/road/send_batches.h"

namespace vostrel {

namespace {

struct QueuedSend {
  PeerId destination = kAllPeers;
  bool alone = false;
  int16_t length = 0;
  std::array<uint8_t, kNetworkMessageBytes> message{};
};

// Empty but while one player holds its share of the window: the memory
// is taken only then.
std::deque<QueuedSend>& sendQueue() {
  static std::deque<QueuedSend> queue;
  return queue;
}

bool sendNow(std::span<const uint8_t> message, PeerId destination, bool alone) {
  if (!alone) return queueBatchedMessage(message, false);
  // What was batched before this message must arrive before it.
  return flushBroadcastBatch() && sendReliablePacket(message, false, destination) != -1;
}

}  // namespace

OnlineSendResult sendOrQueueOnline(std::span<const uint8_t> message, PeerId destination, bool alone) {
  std::deque<QueuedSend>& queue = sendQueue();
  if (queue.empty() && sendNow(message, destination, alone)) return OnlineSendResult::sent;
  if (queue.size() >= static_cast<size_t>(kMostQueuedSends) || message.size() > kNetworkMessageBytes)
    return OnlineSendResult::refused;
  QueuedSend& queued = queue.emplace_back();
  queued.destination = destination;
  queued.alone = alone;
  queued.length = static_cast<int16_t>(message.size());
  std::copy(message.begin(), message.end(), queued.message.begin());
  return OnlineSendResult::queued;
}

void sendQueuedMessages() {
  std::deque<QueuedSend>& queue = sendQueue();
  const int32_t localSlot = networkSession().localSlot;
  if (localSlot < 0 || peerTransport() == nullptr) return;
  while (!queue.empty()) {
    QueuedSend& next = queue.front();
    const std::span<uint8_t> message(next.message.data(), static_cast<size_t>(next.length));
    // The program's slot may have moved down while the message waited; a
    // batch takes only messages of the slot it names.
    NetworkMessageHeader header = *readNetworkMessageHeader(message);
    header.senderSlot = static_cast<int16_t>(localSlot);
    writeNetworkMessageHeader(header, message.first<kNetworkHeaderBytes>());
    if (!sendNow(message, next.destination, next.alone)) return;
    queue.pop_front();
  }
}

int32_t queuedNetworkMessageCount() { return static_cast<int32_t>(sendQueue().size()); }

void clearSendQueue() { sendQueue().clear(); }

}  // namespace vostrel
