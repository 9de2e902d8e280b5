/*
 * Makes picture and definition files in memory, along with simple patterned images to fill them
 * and the display pixels a bitmap should turn into. The encoders append fields low byte first and
 * then the pixel data. They do not compare the pixel count with the width and height, so whoever
 * fills an image must keep these in step.
 */
#include "kit/picture_files.h"

#include "gfx/pictures/bmp_picture.h"
#include "gfx/colour_packing.h"
#include "gfx/pictures/eight_bit_picture.h"
#include "gfx/system/graphics_definition_file.h"

namespace vostrel::kit {

namespace {

// 0x1234 in 2 bytes becomes 34 12; higher bytes are dropped. `size` may be at most 4, the width of
// the value.
void appendLittleEndian(std::string& bytes, uint32_t value, size_t size) {
  for (size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

void appendColour(std::string& bytes, uint32_t rgb) {
  bytes.push_back(static_cast<char>(rgb));        // blue
  bytes.push_back(static_cast<char>(rgb >> 8));   // green
  bytes.push_back(static_cast<char>(rgb >> 16));  // red
}

}  // namespace

std::string encodeBmp(const BmpImage& image) {
  const size_t bytesPerPixel = image.bitCount / 8;
  // Rounds up to a multiple of 4: five pixels at 24 bits are 15 bytes and take 16.
  const size_t rowBytes = (static_cast<size_t>(image.width) * bytesPerPixel + 3) / 4 * 4;
  const size_t colourTable = image.bitCount == 8 ? kBmpColourTableSize : 0;
  const size_t fileSize = kBmpHeadersSize + colourTable + rowBytes * static_cast<size_t>(image.height);

  std::string bytes;
  bytes.reserve(fileSize);
  bytes = "BM";
  appendLittleEndian(bytes, static_cast<uint32_t>(fileSize), 4);
  appendLittleEndian(bytes, 0, 4);
  // Where the pixels start, which lies further on when a colour table comes between.
  appendLittleEndian(bytes, static_cast<uint32_t>(kBmpHeadersSize + colourTable), 4);
  // The info header's own size. The positive height written after it means that the bottom row
  // comes first.
  appendLittleEndian(bytes, 40, 4);
  appendLittleEndian(bytes, static_cast<uint32_t>(image.width), 4);
  appendLittleEndian(bytes, static_cast<uint32_t>(image.height), 4);
  // One plane, then the bits per pixel.
  appendLittleEndian(bytes, 1, 2);
  appendLittleEndian(bytes, image.bitCount, 2);
  appendLittleEndian(bytes, image.compression, 4);
  appendLittleEndian(bytes, static_cast<uint32_t>(rowBytes * static_cast<size_t>(image.height)), 4);
  // Two resolutions and two colour counts; a count of zero stands for the full table.
  for (int i = 0; i < 4; ++i) appendLittleEndian(bytes, 0, 4);
  if (image.bitCount == 8) {
    for (const uint32_t rgb : image.colourTable) {
      appendColour(bytes, rgb);
      // Each table entry is four bytes, the last one reserved.
      bytes.push_back('\0');
    }
  }
  // The rows are filled in place, bottom row first; the padding stays zero.
  const size_t pixelsStart = bytes.size();
  bytes.resize(fileSize, '\0');
  // The last row of the image lands at the start: with height 3, row 2 goes to offset 0 and row 0
  // to two row lengths on.
  for (int32_t row = image.height - 1; row >= 0; --row) {
    char* out = bytes.data() + pixelsStart + static_cast<size_t>(image.height - 1 - row) * rowBytes;
    const uint32_t* in = image.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(image.width);
    for (int32_t x = 0; x < image.width; ++x) {
      // Blue, green, red at 24 bits: the low byte first either way.
      for (size_t k = 0; k < bytesPerPixel; ++k) *out++ = static_cast<char>(in[x] >> (8 * k));
    }
  }
  return bytes;
}

BmpImage patternedBmp(int32_t width, int32_t height, uint16_t bitCount) {
  BmpImage image;
  image.width = width;
  image.height = height;
  image.bitCount = bitCount;
  for (int32_t i = 0; i < width * height; ++i) {
    const auto n = static_cast<uint32_t>(i + 1);
    // At 16 bits the odd factor keeps values from repeating within 65536 pixels. At 24 bits the
    // product outgrows three bytes, but both encodeBmp and expectedBmpPixel use only the low
    // three.
    image.pixels.push_back(bitCount == 8 ? n % 256 : bitCount == 16 ? (n * 0x1357u) & 0xFFFF : n * 0x0A0B0Cu);
  }
  // Entry 0 is 0xFF0000 and entry 1 is 0xFDFEFD. The last entries wrap below zero, yet the odd
  // step keeps the low three bytes distinct.
  for (uint32_t index = 0; index < 256; ++index) image.colourTable[index] = 0xFF0000u - index * 0x010103u;
  return image;
}

uint16_t expectedBmpPixel(const BmpImage& image, int32_t x, int32_t y, bool rgb555) {
  const uint32_t value = image.pixels[static_cast<size_t>(y * image.width + x)];
  // 16-bit pixels are 5-5-5 already, so only a 5-6-5 display needs a conversion.
  if (image.bitCount == 16) return rgb555 ? static_cast<uint16_t>(value) : rgb555To565(static_cast<uint16_t>(value));
  const uint32_t rgb = image.bitCount == 8 ? image.colourTable[value] : value;
  const auto red = static_cast<uint8_t>(rgb >> 16);
  const auto green = static_cast<uint8_t>(rgb >> 8);
  const auto blue = static_cast<uint8_t>(rgb);
  return packColour(rgb555, red, green, blue);
}

std::string encodeEightBitPicture(const EightBitImage& image) {
  std::string bytes(kEightBitPictureTag);
  appendLittleEndian(bytes, image.width, 2);
  appendLittleEndian(bytes, image.height, 2);
  bytes.resize(kEightBitHeaderSize, '\0');
  for (size_t i = 0; i < kEightBitPaletteColours; ++i) {
    // The palette is written at full size whatever the image holds: missing colours become 0 and
    // extra ones are left out.
    appendLittleEndian(bytes, i < image.palettes.size() ? image.palettes[i] : 0, 2);
  }
  bytes.append(image.indices.begin(), image.indices.end());
  return bytes;
}

EightBitImage patternedEightBit(uint16_t width, uint16_t height) {
  EightBitImage image;
  image.width = width;
  image.height = height;
  // The product wraps at 16 bits: colour 1771 is 65527 and colour 1772 is 28.
  for (uint32_t i = 0; i < kEightBitPaletteColours; ++i) image.palettes.push_back(static_cast<uint16_t>(i * 37));
  image.indices.assign(static_cast<size_t>(width) * height, 7);
  return image;
}

PictureDefinition pictureEntry(std::string_view archiveName, std::string_view entryName, int32_t evictionClass,
                               bool purgeable, bool colourKeyed) {
  PictureDefinition picture;
  // The picture goes by the same name in the definitions and in the archive.
  picture.pictureName = entryName;
  picture.archiveName = archiveName;
  picture.entryName = entryName;
  picture.evictionClass = evictionClass;
  picture.purgeable = purgeable ? 1 : 0;
  picture.colourKeyed = colourKeyed ? 1 : 0;
  return picture;
}

std::string encodeDefinitions(const DefinitionFileContents& contents) {
  const std::vector<uint8_t> bytes = encodeDefinitionFile(contents);
  return std::string(bytes.begin(), bytes.end());
}

void patchLittleEndian32(std::string& bytes, size_t at, uint32_t value) {
  // at() throws when the four bytes run past the end, so a patch never lengthens the file.
  for (size_t i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<char>(value >> (8 * i));
}

}  // namespace vostrel::kit
