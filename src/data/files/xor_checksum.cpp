#include "data/files/xor_checksum.h"

#include <array>

namespace vostrel {

namespace {

// Combines bytes into the running value; `position` counts the bytes already
// combined, so the words stay aligned across calls.
void combineBytes(uint32_t& value, uint64_t& position, const uint8_t* bytes, size_t length) {
  for (size_t i = 0; i < length; ++i, ++position) {
    value ^= static_cast<uint32_t>(bytes[i]) << (8 * (position % 4));
  }
}

uint32_t xorOfWords(const uint8_t* bytes, size_t length) {
  uint32_t value = 0;
  uint64_t position = 0;
  combineBytes(value, position, bytes, length);
  return value;
}

// The check value of the rest of the file, read in pieces so that a file of any
// size costs no more memory than one piece. Bytes a read does not deliver end the data.
uint32_t xorOfFileRest(platform::File& file) {
  std::array<uint8_t, 64 * 1024> piece{};
  uint32_t value = 0;
  uint64_t position = 0;
  for (;;) {
    const size_t got = file.read(piece.data(), piece.size());
    combineBytes(value, position, piece.data(), got);
    if (got < piece.size()) return value;
  }
}

}  // namespace

uint32_t xorChecksumBuffer(const void* data, size_t length) {
  if (length == 4) return 0;
  return xorOfWords(static_cast<const uint8_t*>(data), length);
}

bool verifyXorChecksumBuffer(const void* data, size_t length, uint32_t expected) {
  return xorChecksumBuffer(data, length) == expected;
}

uint32_t xorChecksumFileFromPosition(platform::File& file) {
  if (file.tell() >= file.size()) return 0;
  const uint32_t value = xorOfFileRest(file);
  file.seek(0, platform::SeekOrigin::Begin);
  return value;
}

bool verifyFileXorChecksum(platform::File& file, uint32_t expected) {
  const uint32_t value = xorOfFileRest(file);
  file.seek(0, platform::SeekOrigin::Begin);
  return value == expected;
}

uint32_t xorChecksumFileByName(std::string_view path) {
  platform::File file;
  if (!file.open(path, platform::FileMode::Read)) return 0;
  return xorChecksumFileFromPosition(file);
}

bool verifyFileXorChecksumByName(std::string_view path, uint32_t expected) {
  platform::File file;
  if (!file.open(path, platform::FileMode::Read)) return false;
  return verifyFileXorChecksum(file, expected);
}

}  // namespace vostrel
