/*
 * Converts the message header to and from a fixed little-endian layout, with type at byte 0,
 * sender slot at 2, sequence at 4 and destination at 8. Writer and reader must keep the same
 * offsets.
 */
#include "session/network_message.h"

namespace vostrel {

namespace {

template <typename T>
void putLittleEndian(T value, uint8_t* out) {
  // Shifting the unsigned form gives the same bytes on any machine: 258 becomes 02 01, and -1 as
  // 16 bits becomes FF FF.
  const auto bits = static_cast<std::make_unsigned_t<T>>(value);
  for (size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
}

template <typename T>
T getLittleEndian(const uint8_t* in) {
  std::make_unsigned_t<T> bits = 0;
  for (size_t i = 0; i < sizeof(T); ++i)
    bits = static_cast<decltype(bits)>(bits | (static_cast<decltype(bits)>(in[i]) << (8 * i)));
  return static_cast<T>(bits);
}

}  // namespace

void writeNetworkMessageHeader(const NetworkMessageHeader& header, std::span<uint8_t, kNetworkHeaderBytes> out) {
  putLittleEndian(header.type, &out[0]);
  putLittleEndian(header.senderSlot, &out[2]);
  putLittleEndian(header.sequence, &out[4]);
  putLittleEndian(header.destination, &out[8]);
}

std::optional<NetworkMessageHeader> readNetworkMessageHeader(std::span<const uint8_t> message) {
  // Only a minimum is checked, because the body follows the header in the same span.
  if (message.size() < kNetworkHeaderBytes) return std::nullopt;
  return NetworkMessageHeader{.type = getLittleEndian<int16_t>(&message[0]),
                              .senderSlot = getLittleEndian<int16_t>(&message[2]),
                              .sequence = getLittleEndian<int32_t>(&message[4]),
                              .destination = getLittleEndian<int32_t>(&message[8])};
}

}  // namespace vostrel
