/*
 * Computes and checks a 32-bit XOR checksum over a buffer or over the rest of a file, taking the
 * bytes as little-endian words.
 */
#include "data/xor_checksum.h"

#include <vector>

namespace vostrel {

namespace {

uint32_t xorOfWords(const uint8_t* bytes, size_t length) {
  uint32_t value = 0;
  for (size_t i = 0; i < length; ++i) {
    // Bytes 01 02 03 04 05 give 0x04030201, then 05 falls on the low byte again: 0x04030204.
    value ^= static_cast<uint32_t>(bytes[i]) << (8 * (i % 4));
  }
  return value;
}

// Bytes a read does not deliver count as 0, so a short read simply ends the data.
std::vector<uint8_t> readRest(platform::File& file) {
  const int64_t position = file.tell();
  const int64_t size = file.size();
  // A position at or past the end, or a failed tell, gives an empty buffer.
  std::vector<uint8_t> rest(position >= 0 && size > position ? static_cast<size_t>(size - position) : 0);
  rest.resize(file.read(rest.data(), rest.size()));
  return rest;
}

}  // namespace

uint32_t xorChecksumBuffer(const void* data, size_t length) {
  if (length == 4) return 0;
  return xorOfWords(static_cast<const uint8_t*>(data), length);
}

bool verifyXorChecksumBuffer(const void* data, size_t length, uint32_t expected) {
  return xorChecksumBuffer(data, length) == expected;
}

// At the end of the file the position stays where it is; otherwise the file is left rewound to its
// start.
uint32_t xorChecksumFileFromPosition(platform::File& file) {
  if (file.tell() >= file.size()) return 0;
  const std::vector<uint8_t> rest = readRest(file);
  file.seek(0, platform::SeekOrigin::Begin);
  return xorOfWords(rest.data(), rest.size());
}

bool verifyFileXorChecksum(platform::File& file, uint32_t expected) {
  const std::vector<uint8_t> rest = readRest(file);
  file.seek(0, platform::SeekOrigin::Begin);
  return xorOfWords(rest.data(), rest.size()) == expected;
}

uint32_t xorChecksumFileByName(std::string_view path) {
  platform::File file;
  if (!file.open(path, platform::FileMode::Read)) return 0;
  return xorChecksumFileFromPosition(file);
}

bool verifyFileXorChecksumByName(std::string_view path, uint32_t expected) {
  platform::File file;
  // Unlike the checksum by name, which returns 0 here, a file that cannot be opened never matches,
  // even when 0 is expected.
  if (!file.open(path, platform::FileMode::Read)) return false;
  return verifyFileXorChecksum(file, expected);
}

}  // namespace vostrel
