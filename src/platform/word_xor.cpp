#include "platform/word_xor.h"

#include <bit>
#include <cstring>

namespace vostrel::platform {

namespace {

uint64_t loadNative64(const uint8_t* bytes) {
  uint64_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace

uint32_t xorOfLittleEndianWords(std::span<const uint8_t> bytes) {
  // Words are combined in the machine's byte order and put in little-endian
  // order once at the end, which exclusive or allows. Four independent lanes
  // keep the loads from waiting on one another.
  constexpr size_t kLanes = 4;
  constexpr size_t kStride = kLanes * sizeof(uint64_t);
  const uint8_t* data = bytes.data();
  const size_t size = bytes.size();
  uint64_t lanes[kLanes] = {};
  size_t at = 0;
  for (; at + kStride <= size; at += kStride) {
    for (size_t lane = 0; lane < kLanes; ++lane) lanes[lane] ^= loadNative64(data + at + lane * sizeof(uint64_t));
  }
  uint64_t pair = lanes[0] ^ lanes[1] ^ lanes[2] ^ lanes[3];
  for (; at + sizeof(uint64_t) <= size; at += sizeof(uint64_t)) pair ^= loadNative64(data + at);
  uint32_t value = static_cast<uint32_t>(pair) ^ static_cast<uint32_t>(pair >> 32);
  if constexpr (std::endian::native == std::endian::big) {
    value = (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
  }
  // `at` is a multiple of 4 here, so a byte's place in its word is its index mod 4.
  for (; at < size; ++at) value ^= static_cast<uint32_t>(data[at]) << (8 * (at % 4));
  return value;
}

}  // namespace vostrel::platform
