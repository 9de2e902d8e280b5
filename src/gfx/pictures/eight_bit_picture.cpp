/*
 * Reads the header of a stored 8-bit picture, works out its full size, and rewrites its palettes
 * in place for a 5-5-5 display.
 */
#include "gfx/pictures/eight_bit_picture.h"

#include <algorithm>

#include "gfx/colour_packing.h"
#include "gfx/little_endian_fields.h"

namespace vostrel {

std::optional<EightBitPictureHeader> parseEightBitHeader(std::span<const uint8_t, kEightBitHeaderSize> bytes) {
  if (!std::equal(kEightBitPictureTag.begin(), kEightBitPictureTag.end(), bytes.begin())) return std::nullopt;
  return EightBitPictureHeader{loadU16(bytes, 8), loadU16(bytes, 10)};
}

int64_t eightBitPictureSize(const EightBitPictureHeader& header) {
  return static_cast<int64_t>(kEightBitPixelOffset) + int64_t{header.width} * header.height;
}

void convertPalettesTo555(std::span<uint8_t> picture) {
  // Runs over bytes 20 to 16403 and leaves the indices alone. A second pass would misread 5-5-5
  // colours as 5-6-5, so run it once per image.
  for (size_t at = kEightBitHeaderSize; at < kEightBitPixelOffset; at += 2) {
    storeU16(picture, at, rgb565To555(loadU16(picture, at)));
  }
}

}  // namespace vostrel
