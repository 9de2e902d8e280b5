#pragma once

#include <cstdint>
#include <span>

#include "session/peer_transport.h"

namespace vostrel {

// Messages the reliable layer had no room for wait here, in the order they
// were sent, and go out once it has: a send is never lost to a full window.
// While anything waits, every later message waits behind it.
inline constexpr int32_t kMostQueuedSends = 4096;

enum class OnlineSendResult { sent, queued, refused };

// Sends a whole message (header and body) to the other players: alone, as
// one numbered packet, or in the broadcast batch. Queued when the layer or
// the batch has no room, or something already waits; refused only when the
// queue holds kMostQueuedSends messages.
OnlineSendResult sendOrQueueOnline(std::span<const uint8_t> message, PeerId destination, bool alone);
// At a poll: sends what waits, in order, while the layer takes it.
void sendQueuedMessages();
void clearSendQueue();

}  // namespace vostrel
