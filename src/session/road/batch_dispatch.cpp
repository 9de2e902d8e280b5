/*
 * Walks the entries of a received batch, a 16-bit length before each message, checking them all
 * before handing any to the dispatcher.
 */
#include "session/road/batch_dispatch.h"

#include "session/road/system_bodies.h"
#include "session/road/wire_bytes.h"

namespace vostrel {

void dispatchBatchPacket(std::span<const uint8_t> batch, NetworkMessageHandler handler) {
  if (peerTransport() == nullptr || batch.size() < kBatchHeadBytes) return;
  const int16_t senderSlot = readNetworkMessageHeader(batch)->senderSlot;
  const int16_t count = readWireInt16(batch, kNetworkHeaderBytes);
  if (count < 0) return;
  // The first pass only checks, so that a batch runs whole or not at all.
  for (const bool run : {false, true}) {
    size_t offset = kBatchHeadBytes;
    for (int16_t entry = 0; entry < count; ++entry) {
      // The offset never passes the batch's end, so this unsigned subtraction cannot wrap.
      if (batch.size() - offset < 2) return;
      const int16_t length = readWireInt16(batch, offset);
      offset += 2;
      // Compared as signed, so a negative length is dropped here before the cast to size_t could
      // turn it into a huge one.
      if (length < static_cast<int16_t>(kNetworkHeaderBytes) || batch.size() - offset < static_cast<size_t>(length))
        return;
      const std::span<const uint8_t> message = batch.subspan(offset, static_cast<size_t>(length));
      const NetworkMessageHeader header = *readNetworkMessageHeader(message);
      if (header.type == kBatchPacketType || header.senderSlot != senderSlot) return;
      if (run) dispatchNetworkMessage(message, handler);
      offset += static_cast<size_t>(length);
    }
  }
}

}  // namespace vostrel
