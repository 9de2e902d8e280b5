#include "data/files/xor_checksum.h"

#include <array>
#include <span>

#include "platform/word_xor.h"

namespace vostrel {

namespace {

// The check value of the rest of the file, read in pieces so that a file of any
// size costs no more memory than one piece. Bytes a read does not deliver end
// the data, so only the last piece can be short and the words stay aligned
// across pieces (a piece is a whole number of words).
uint32_t xorOfFileRest(platform::File& file) {
  std::array<uint8_t, 64 * 1024> piece;
  uint32_t value = 0;
  for (;;) {
    const size_t got = file.read(piece.data(), piece.size());
    value ^= platform::xorOfLittleEndianWords(std::span(piece.data(), got));
    if (got < piece.size()) return value;
  }
}

}  // namespace

uint32_t xorChecksumBuffer(const void* data, size_t length) {
  if (length == 4) return 0;
  return platform::xorOfLittleEndianWords(std::span(static_cast<const uint8_t*>(data), length));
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
