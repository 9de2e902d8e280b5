#include "session/network_session.h"
#include "session/reliable/reliable_layer.h"
#include "session/road/send_batches.h"

namespace vostrel {

int32_t pollNetworkSession(NetworkMessageHandler handler) {
  if (networkSession().offline) return -1;
  serviceSendBatches();
  if (peerTransport() != nullptr) {
    setReliableHandler(handler);
    pumpReliableLayer();
  }
  return 0;
}

}  // namespace vostrel
