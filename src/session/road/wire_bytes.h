#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vostrel {

// The session's messages carry their numbers little-endian whatever the
// machine; these read and write them at an offset the caller has checked.
inline int32_t readWireInt32(std::span<const uint8_t> bytes, size_t offset) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
  return static_cast<int32_t>(value);
}

inline int16_t readWireInt16(std::span<const uint8_t> bytes, size_t offset) {
  return static_cast<int16_t>(static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8)));
}

inline void writeWireInt32(int32_t value, std::span<uint8_t> bytes, size_t offset) {
  const auto bits = static_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

inline void writeWireInt16(int16_t value, std::span<uint8_t> bytes, size_t offset) {
  const auto bits = static_cast<uint16_t>(value);
  bytes[offset] = static_cast<uint8_t>(bits);
  bytes[offset + 1] = static_cast<uint8_t>(bits >> 8);
}

}  // namespace vostrel
