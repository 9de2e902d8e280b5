/*
 * Reads and writes integers and texts at byte offsets, building numbers by shifts so that the
 * result does not depend on the host's byte order. FixedRecord sits on top and sends each field
 * call to a load or a store, depending on its direction.
 */
#include "gfx/little_endian_fields.h"

#include <algorithm>
#include <cstring>

namespace vostrel {

uint16_t loadU16(std::span<const uint8_t> bytes, size_t at) {
  // The bytes 0x34, 0x12 give 0x1234.
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

uint32_t loadU32(std::span<const uint8_t> bytes, size_t at) {
  uint32_t value = 0;
  // Each byte is widened to unsigned before the shift, so a high top byte does not shift into the
  // sign of an int.
  for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

int32_t loadI32(std::span<const uint8_t> bytes, size_t at) { return static_cast<int32_t>(loadU32(bytes, at)); }

void storeU16(std::span<uint8_t> bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<uint8_t>(value);
  bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

void storeU32(std::span<uint8_t> bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void storeI32(std::span<uint8_t> bytes, size_t at, int32_t value) { storeU32(bytes, at, static_cast<uint32_t>(value)); }

std::string loadText(std::span<const uint8_t> bytes, size_t at, size_t size) {
  const auto* first = reinterpret_cast<const char*>(bytes.data() + at);
  // strnlen stops at the field's end when there is no NUL.
  return std::string(first, strnlen(first, size));
}

void storeText(std::span<uint8_t> bytes, size_t at, size_t size, std::string_view text) {
  // The size must be at least 1, as size - 1 would wrap at 0. A 10-character text in a field of 8
  // keeps 7 characters and a NUL.
  const size_t length = std::min(text.size(), size - 1);
  std::fill_n(bytes.begin() + static_cast<ptrdiff_t>(at), size, uint8_t{0});
  std::copy_n(text.begin(), length, bytes.begin() + static_cast<ptrdiff_t>(at));
}

// When writing, the value is only read; when reading, it is replaced. The direction follows from
// whether the output span is empty.
void FixedRecord::field(size_t at, uint8_t& value) {
  if (writing()) {
    out_[at] = value;
  } else {
    value = in_[at];
  }
}

void FixedRecord::field(size_t at, int32_t& value) {
  if (writing()) {
    storeI32(out_, at, value);
  } else {
    value = loadI32(in_, at);
  }
}

// A text that fills its whole field reads back in full, but writing it again drops its last
// character to make room for the NUL.
void FixedRecord::text(size_t at, size_t size, std::string& value) {
  if (writing()) {
    storeText(out_, at, size, value);
  } else {
    value = loadText(in_, at, size);
  }
}

}  // namespace vostrel
