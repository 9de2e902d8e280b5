#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/system/graphics_definitions.h"

namespace vostrel::kit {

// Pictures and definition files made in code, as the archives hold them.

// A Windows bitmap. `pixels` holds width x height values, top row first: a
// colour index at 8 bits, a 5-5-5 pixel at 16 bits, 0xRRGGBB at 24 bits.
struct BmpImage {
  int32_t width = 1;
  int32_t height = 1;
  uint16_t bitCount = 24;
  uint32_t compression = 0;
  std::vector<uint32_t> pixels;
  std::array<uint32_t, 256> colourTable{};  // 0xRRGGBB by index, for 8 bits
};

// The file's bytes: headers, colour table (8 bits only) and bottom-up rows
// padded to 4 bytes, with the file size in the file header.
std::string encodeBmp(const BmpImage& image);

// A bitmap whose neighbouring pixels differ, with a colour table of distinct colours.
BmpImage patternedBmp(int32_t width, int32_t height, uint16_t bitCount);

// The display pixel that pixel (x, y) of the bitmap should become.
uint16_t expectedBmpPixel(const BmpImage& image, int32_t x, int32_t y, bool rgb555);

// The program's own 8-bit picture; `palettes` holds the 8192 5-6-5 colours
// of 4 sets x 8 shades x 256 indices.
struct EightBitImage {
  uint16_t width = 1;
  uint16_t height = 1;
  std::vector<uint16_t> palettes;
  std::vector<uint8_t> indices;  // width x height, top row first
};

std::string encodeEightBitPicture(const EightBitImage& image);

// Palette colour k is k x 37 (as 16 bits); every index is 7.
EightBitImage patternedEightBit(uint16_t width, uint16_t height);

// A picture declared in a definition file.
PictureDefinition pictureEntry(std::string_view archiveName, std::string_view entryName, int32_t evictionClass = 2,
                               bool purgeable = false, bool colourKeyed = false);

std::string encodeDefinitions(const DefinitionFileContents& contents);

// Writes `value` little-endian into `bytes` at `at`, for tests that tamper with headers.
void patchLittleEndian32(std::string& bytes, size_t at, uint32_t value);

}  // namespace vostrel::kit
