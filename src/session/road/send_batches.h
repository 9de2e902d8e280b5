#pragma once

#include <cstdint>
#include <span>

namespace vostrel {

// Every body this long or longer goes out on its own: with the batch's
// 14-byte head and its 2-byte length a batch could not hold it.
inline constexpr int32_t kLongestBatchedBody = 484;

// Appends a whole message (header and body) to the host batch or the
// broadcast batch, sending that batch first when the message would take it
// past 500 bytes. False, with nothing appended, when that send found the
// reliable layer's slots all waiting.
bool queueBatchedMessage(std::span<const uint8_t> message, bool toHost);
// At a poll: once per send interval, adapts the interval to the transport's
// send queue and sends one pending batch, alternating which is tried first.
void serviceSendBatches();
// Each sends its batch, when it holds anything, as one numbered packet; a
// batch the reliable layer has no room for stays as it is, and the result is
// false.
bool flushHostBatch();
bool flushBroadcastBatch();

}  // namespace vostrel
