#pragma once

#include <cstdint>
#include <span>

#include "platform/files/file.h"

namespace vostrel {

// An entry's check value: the exclusive or of its stored bytes taken as
// little-endian 32-bit words, a last group of 1 to 3 bytes filled up with zero
// high bytes; 0 for no bytes. It catches damaged files, not tampering: anyone
// can recompute it. Unlike the data files' check value, a single whole word
// checks to that word.
uint32_t archiveChecksum(std::span<const uint8_t> bytes);

// The check value of the next `length` bytes of the file, from its position
// on; the position ends after the bytes read. A file that ends early checks
// the bytes it had.
uint32_t computeArchiveChecksum(platform::File& file, int64_t length);

// Whether the next `length` bytes are all there and check to `expected`.
bool verifyArchiveChecksum(platform::File& file, int64_t length, uint32_t expected);

}  // namespace vostrel
