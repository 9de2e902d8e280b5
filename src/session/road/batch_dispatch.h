#pragma once

#include <cstdint>
#include <span>

#include "session/network_session.h"

namespace vostrel {

// Runs each message of a received batch through `dispatchNetworkMessage`
// with the handler, in order. A batch that is not whole (an entry past its
// end, shorter than a header, a batch inside it, a sender slot not the
// batch's own) is dropped entire, so none of it runs.
void dispatchBatchPacket(std::span<const uint8_t> batch, NetworkMessageHandler handler);

}  // namespace vostrel
