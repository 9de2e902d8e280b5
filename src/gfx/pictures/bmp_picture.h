#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vostrel {

// BMP entries: a 14-byte file header and a 40-byte information header, then,
// for 8 bits per pixel, a colour table of 256 (blue, green, red, unused)
// entries, and then the pixel rows, bottom row first, each padded to a
// multiple of 4 bytes. The pixel-data offset of the file header is not read.

inline constexpr size_t kBmpHeadersSize = 54;
inline constexpr size_t kBmpColourTableSize = 1024;

struct BmpHeader {
  int64_t fileSize = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t bitCount = 0;
  uint32_t compression = 0;
};

// Nothing when the signature is not "BM".
std::optional<BmpHeader> parseBmpHeaders(std::span<const uint8_t, kBmpHeadersSize> bytes);

// The bytes of colour table and pixel rows behind the headers, or -1 for a
// form that is not read: only uncompressed bottom-up bitmaps of 8, 15, 16 or
// 24 bits with a width and a height of at least 1, whose body a file size of
// 32 bits can hold.
int64_t bmpBodySize(const BmpHeader& header);

// Writes the bitmap into the top-left width x height block of the pixels,
// packed for the display format (16-bit pixels taken as 5-5-5). `body` holds
// at least bmpBodySize bytes and the block lies inside the pixels.
void convertBmpPixels(const BmpHeader& header, std::span<const uint8_t> body, uint16_t* pixels, int32_t pitchBytes,
                      bool rgb555);

}  // namespace vostrel
