#include "session/network_session.h"
#include "session/reliable/reliable_layer.h"
#include "session/road/send_batches.h"
#include "session/road/send_queue.h"

namespace vostrel {

int32_t pollNetworkSession(NetworkMessageHandler handler) {
  if (networkSession().offline) return -1;
  // What waited for room goes before the batch that may follow it.
  sendQueuedMessages();
  serviceSendBatches();
  if (peerTransport() != nullptr) {
    setReliableHandler(handler);
    pumpReliableLayer();
  }
  return 0;
}

}  // namespace vostrel
