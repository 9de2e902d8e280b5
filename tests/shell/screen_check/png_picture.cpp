/*
 * Builds a PNG in memory from a 16-bit picture. The pixels are widened to rows of RGB bytes,
 * packed by zlib into one stream and wrapped as a single data chunk between the header and end
 * chunks. An empty result stands for failure, so callers must test for it before using the bytes.
 */
#include "png_picture.h"

#include <zlib.h>

#include <array>
#include <string_view>

#include "gfx/colour_packing.h"

namespace vostrel::test {

namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kPngBitDepth = 8;
constexpr uint8_t kPngRgbColour = 2;
constexpr uint8_t kPngNoFilter = 0;

// PNG stores its numbers high byte first: 1024 becomes 00 00 04 00.
void appendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void appendChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
  appendBigEndian(out, static_cast<uint32_t>(data.size()));
  // The checksum covers type and data but not the length, so it starts here. An offset stays valid
  // when the inserts below move the vector's storage.
  const size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  appendBigEndian(out, static_cast<uint32_t>(crc));
}

// Each row starts with its filter byte.
std::vector<uint8_t> rgbRows(const PictureSurface& picture) {
  std::vector<uint8_t> rows;
  // Three bytes a pixel plus one filter byte a row: 1024 x 768 takes 768 * 3073 = 2360064 bytes.
  rows.reserve(static_cast<size_t>(picture.height) * (static_cast<size_t>(picture.width) * 3 + 1));
  for (int32_t y = 0; y < picture.height; ++y) {
    rows.push_back(kPngNoFilter);
    for (int32_t x = 0; x < picture.width; ++x) {
      const uint16_t pixel = picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) +
                                            static_cast<size_t>(x)];
      rows.push_back(static_cast<uint8_t>(red565To8(pixel)));
      rows.push_back(static_cast<uint8_t>(green565To8(pixel)));
      rows.push_back(static_cast<uint8_t>(blue16To8(pixel)));
    }
  }
  return rows;
}

}  // namespace

std::vector<uint8_t> encodePng(const PictureSurface& picture) {
  const size_t pixelCount = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
  // rgbRows reads pixels without a bounds check, so a picture with too few of them must stop here.
  if (picture.width <= 0 || picture.height <= 0 || picture.pixels.size() < pixelCount) return {};
  const std::vector<uint8_t> rows = rgbRows(picture);
  // The worst-case size goes in; compress2 writes back the size used, and the resize drops the
  // unused tail.
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK) {
    return {};
  }
  packed.resize(packedSize);

  std::vector<uint8_t> header;
  appendBigEndian(header, static_cast<uint32_t>(picture.width));
  appendBigEndian(header, static_cast<uint32_t>(picture.height));
  // The three zeros are PNG's compression method, filter method and no interlacing.
  header.insert(header.end(), {kPngBitDepth, kPngRgbColour, 0, 0, 0});

  std::vector<uint8_t> png(kPngSignature.begin(), kPngSignature.end());
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", {});
  return png;
}

}  // namespace vostrel::test
