#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/files/file.h"

namespace vostrel {

// A 32-bit check value: the exclusive or of the data's little-endian 32-bit
// words, a short last word filled up with zero bytes. It catches accidents
// (a truncated or damaged file), not tampering: anyone can recompute it.
// Stored files carry these values, so the quirks below are kept as they are.

// The check value of a buffer, except that a buffer of exactly 4 bytes gives 0.
uint32_t xorChecksumBuffer(const void* data, size_t length);
bool verifyXorChecksumBuffer(const void* data, size_t length, uint32_t expected);

// The check value of the bytes from the file's position to its end, the words
// counted from that position. At the end of the file it is 0 and the position
// stays; otherwise the file is left at its start.
uint32_t xorChecksumFileFromPosition(platform::File& file);
// Compares that value with `expected`; the file is left at its start.
bool verifyFileXorChecksum(platform::File& file, uint32_t expected);

// The check value of a whole file given by its program path; 0 when it cannot be opened.
uint32_t xorChecksumFileByName(std::string_view path);
// False when the file cannot be opened.
bool verifyFileXorChecksumByName(std::string_view path, uint32_t expected);

}  // namespace vostrel
