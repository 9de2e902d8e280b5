#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vostrel {

// Fields of the graphics files' fixed-layout records, little-endian at a byte
// offset. Callers have checked that the record's bytes are all there.

uint16_t loadU16(std::span<const uint8_t> bytes, size_t at);
uint32_t loadU32(std::span<const uint8_t> bytes, size_t at);
int32_t loadI32(std::span<const uint8_t> bytes, size_t at);
void storeU16(std::span<uint8_t> bytes, size_t at, uint16_t value);
void storeU32(std::span<uint8_t> bytes, size_t at, uint32_t value);
void storeI32(std::span<uint8_t> bytes, size_t at, int32_t value);

// A NUL-terminated text in a field of `size` bytes; a field without a NUL
// gives all its bytes.
std::string loadText(std::span<const uint8_t> bytes, size_t at, size_t size);
// Writes at most size - 1 characters and fills the rest of the field with NULs.
void storeText(std::span<uint8_t> bytes, size_t at, size_t size, std::string_view text);

// The fields of one fixed-layout record, read from its bytes or written to
// them by the same sequence of calls, so that both directions share one layout.
class FixedRecord {
public:
  static FixedRecord reader(std::span<const uint8_t> bytes) { return FixedRecord(bytes, {}); }
  static FixedRecord writer(std::span<uint8_t> bytes) { return FixedRecord(bytes, bytes); }

  void field(size_t at, uint8_t& value);
  void field(size_t at, int32_t& value);
  void text(size_t at, size_t size, std::string& value);

private:
  FixedRecord(std::span<const uint8_t> in, std::span<uint8_t> out) : in_(in), out_(out) {}
  bool writing() const { return !out_.empty(); }

  std::span<const uint8_t> in_;
  std::span<uint8_t> out_;
};

}  // namespace vostrel
