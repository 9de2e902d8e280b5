/*
 * Turns an area of 16-bit pixels into the bytes of a BMP file and finds an unused name for it.
 * Writing the file is left to the caller.
 */
#include "gfx/drawing/dumps/bmp_dump.h"

#include <cstdio>
#include <span>

#include "gfx/colour_packing.h"
#include "gfx/little_endian_fields.h"
#include "platform/files/file_system.h"

namespace vostrel {

namespace {

constexpr uint32_t kInformationHeaderSize = 40;
constexpr uint16_t kBitsPerPixel = 24;
constexpr uint32_t kPixelsPerMetre = 4724;
constexpr int kLastDumpNumber = 99;

// Fields not stored here, such as the compression type, count on the buffer being zeroed
// beforehand. The positive height tells readers that the rows run from the bottom up.
void storeHeaders(std::span<uint8_t> bytes, int32_t width, int32_t height, uint32_t imageSize) {
  bytes[0] = 'B';
  bytes[1] = 'M';
  storeU32(bytes, 2, kBmpDumpHeadersSize + imageSize);
  storeU32(bytes, 10, kBmpDumpHeadersSize);
  storeU32(bytes, 14, kInformationHeaderSize);
  storeI32(bytes, 18, width);
  storeI32(bytes, 22, height);
  storeU16(bytes, 26, 1);
  storeU16(bytes, 28, kBitsPerPixel);
  storeU32(bytes, 34, imageSize);
  storeU32(bytes, 38, kPixelsPerMetre);
  storeU32(bytes, 42, kPixelsPerMetre);
}

}  // namespace

// A width of 5 needs 15 bytes, and (15 + 3) / 4 * 4 rounds that up to 16. The width must not be
// negative.
uint32_t bmpDumpRowSize(int32_t width) { return (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4; }

std::vector<uint8_t> encodeBmpDump(const PixelView& view, const PixelRect& area, bool rgb555) {
  const uint32_t rowSize = bmpDumpRowSize(area.w);
  const uint32_t imageSize = rowSize * static_cast<uint32_t>(area.h);
  std::vector<uint8_t> bytes(kBmpDumpHeadersSize + imageSize, 0);
  storeHeaders(bytes, area.w, area.h, imageSize);
  uint8_t* out = bytes.data() + kBmpDumpHeadersSize;
  // `out` advances by the padded row size, so the padding bytes are skipped and keep their 0.
  for (int32_t row = area.y + area.h - 1; row >= area.y; --row, out += rowSize) {
    const uint16_t* pixels = pixelAddress(view, area.x, row);
    for (int32_t i = 0; i < area.w; ++i) {
      const uint16_t pixel = pixels[i];
      // Blue takes the low five bits in both pixel formats, so only green and red depend on
      // rgb555.
      out[3 * i] = blue16To8(pixel);
      out[3 * i + 1] = rgb555 ? green555To8(pixel) : green565To8(pixel);
      out[3 * i + 2] = rgb555 ? red555To8(pixel) : red565To8(pixel);
    }
  }
  return bytes;
}

// Names are tried in order, so a gap left by a deleted dump is filled first: with 01 and 03
// present, the result ends in 02.bmp. The caller must check for an empty name.
std::string firstFreeDumpName(std::string_view stem) {
  for (int number = 1; number <= kLastDumpNumber; ++number) {
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "%02d.bmp", number);
    std::string name = std::string(stem) + suffix;
    if (!platform::isFile(name)) return name;
  }
  return {};
}

}  // namespace vostrel
