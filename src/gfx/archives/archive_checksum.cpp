/*
 * Computes and verifies check values over a stretch of a file, read in blocks so that memory use
 * stays fixed whatever the length. Both file functions share one loop that returns the value and
 * the bytes read.
 */
#include "gfx/archives/archive_checksum.h"

#include <algorithm>
#include <array>

#include "platform/word_xor.h"

namespace vostrel {

namespace {

// A whole number of words, so that the blocks' values combine by exclusive or.
constexpr size_t kChecksumBlockSize = 64 * 1024;

struct FileChecksum {
  uint32_t value = 0;
  int64_t bytesRead = 0;
};

FileChecksum checksumFromFile(platform::File& file, int64_t length) {
  FileChecksum result;
  std::array<uint8_t, kChecksumBlockSize> block;
  while (result.bytesRead < length) {
    const size_t wanted = static_cast<size_t>(std::min<int64_t>(length - result.bytesRead, kChecksumBlockSize));
    const size_t got = file.read(block.data(), wanted);
    result.value ^= archiveChecksum(std::span(block.data(), got));
    result.bytesRead += static_cast<int64_t>(got);
    // Without this, a file that ends early would keep the loop running on empty reads.
    if (got < wanted) break;
  }
  return result;
}

}  // namespace

uint32_t archiveChecksum(std::span<const uint8_t> bytes) { return platform::xorOfLittleEndianWords(bytes); }

uint32_t computeArchiveChecksum(platform::File& file, int64_t length) {
  return checksumFromFile(file, length).value;
}

bool verifyArchiveChecksum(platform::File& file, int64_t length, uint32_t expected) {
  const FileChecksum checked = checksumFromFile(file, length);
  // The count matters too: missing zero bytes would leave the value unchanged.
  return checked.bytesRead == length && checked.value == expected;
}

}  // namespace vostrel
