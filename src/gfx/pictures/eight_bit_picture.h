#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vostrel {

// The program's own 8-bit pictures (entry names ending in "QLB"), kept in
// memory as stored: a 20-byte header, palettes of 4 sets x 8 shades x 256
// 16-bit 5-6-5 colours, then one palette index per pixel, rows top to bottom.
// Colour (set s, shade h, index i) lies at 20 + s x 4096 + h x 512 + i x 2.

inline constexpr std::string_view kEightBitPictureTag{"QLM8BMP", 8};  // with its NUL
inline constexpr size_t kEightBitHeaderSize = 20;
inline constexpr size_t kEightBitPaletteColours = 4 * 8 * 256;
inline constexpr size_t kEightBitPixelOffset = kEightBitHeaderSize + kEightBitPaletteColours * 2;

struct EightBitPictureHeader {
  uint16_t width = 0;
  uint16_t height = 0;
};

// Nothing when the tag is not there.
std::optional<EightBitPictureHeader> parseEightBitHeader(std::span<const uint8_t, kEightBitHeaderSize> bytes);

// The whole picture's bytes: header, palettes and indices.
int64_t eightBitPictureSize(const EightBitPictureHeader& header);

// Converts every palette colour of a stored picture to 5-5-5.
void convertPalettesTo555(std::span<uint8_t> picture);

}  // namespace vostrel
