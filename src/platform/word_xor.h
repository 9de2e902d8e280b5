#pragma once

#include <cstdint>
#include <span>

namespace vostrel::platform {

// The exclusive or of the bytes taken as little-endian 32-bit words, a last
// group of 1 to 3 bytes filled up with zero high bytes; 0 for no bytes. Read
// a machine word at a time, whatever the bytes' alignment: the file check
// values run over whole archives.
uint32_t xorOfLittleEndianWords(std::span<const uint8_t> bytes);

}  // namespace vostrel::platform
