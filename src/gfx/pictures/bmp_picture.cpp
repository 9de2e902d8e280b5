/*
 * Turns the bytes of a BMP entry into 16-bit picture rows. The caller parses the 54 header bytes,
 * asks bmpBodySize whether the form is readable and how many bytes it needs, and then hands the
 * body to convertBmpPixels. The size check has to come first, because the conversion takes depth
 * and dimensions as given and tests no bounds itself. 24-bit rows go to a vector packer when the
 * processor supports one; the others go through convertRows, which fixes the display layout once
 * for the whole picture.
 */
#include "gfx/pictures/bmp_picture.h"

#include "gfx/colour_packing.h"
#include "gfx/drawing/simd/avx2_clones.h"
#include "gfx/drawing/simd/avx2_support.h"
#include "gfx/drawing/simd/avx512_support.h"
#include "gfx/pictures/bgr_rows.h"
#include "gfx/little_endian_fields.h"

namespace vostrel {

namespace {

constexpr uint32_t kUncompressed = 0;
constexpr int64_t kLargestBmpFile = UINT32_MAX;

// Rounds a row up to whole 32-bit units; a depth of 15 is stored in 16-bit words. Five 24-bit
// pixels are 120 bits, (120 + 31) / 32 = 4 units, so 16 bytes.
int64_t rowBytes(const BmpHeader& header) {
  const int64_t bitsPerRow = static_cast<int64_t>(header.width) * (header.bitCount == 15 ? 16 : header.bitCount);
  return (bitsPerRow + 31) / 32 * 4;
}

// One bitmap row of `width` pixels into one picture row, in one layout so
// that the packer inlines into the loop.
template <bool Rgb555>
[[gnu::always_inline]] inline void convertRow(const BmpHeader& header, const uint8_t* source,
                                              const uint8_t* colourTable, uint16_t* target) {
  const auto pack = [](uint8_t red, uint8_t green, uint8_t blue) {
    return Rgb555 ? packColour555(red, green, blue) : packColour565(red, green, blue);
  };
  const int32_t width = header.width;
  switch (header.bitCount) {
    case 8:
      for (int32_t x = 0; x < width; ++x) {
        // Entries are four bytes with blue first, hence the reversed indices below. Index 255
        // starts at byte 1020, still inside the table.
        const uint8_t* entry = colourTable + static_cast<size_t>(source[x]) * 4;
        target[x] = pack(entry[2], entry[1], entry[0]);
      }
      break;
    case 24:
      packBgrRow<Rgb555>(source, width, target);
      break;
    // Depths 15 and 16 land here, since bmpBodySize refuses every other one.
    default:
      // 16-bit pixels are 5-5-5 and stay so on a 5-5-5 display.
      for (int32_t x = 0; x < width; ++x) {
        const auto pixel = static_cast<uint16_t>(source[2 * x] | source[2 * x + 1] << 8);
        target[x] = Rgb555 ? pixel : rgb555To565(pixel);
      }
      break;
  }
}

// Runs convert(bitmap row, picture row) on every row, the bottom one first.
template <typename Convert>
[[gnu::always_inline]] inline void forEachRow(const BmpHeader& header, std::span<const uint8_t> body,
                                              uint16_t* pixels, int32_t pitchBytes, Convert convert) {
  const size_t stride = static_cast<size_t>(rowBytes(header));
  const size_t colourTable = header.bitCount == 8 ? kBmpColourTableSize : 0;
  const uint8_t* rows = body.data() + colourTable;
  for (int32_t k = 0; k < header.height; ++k) {
    // The pitch counts bytes, so the step is taken on a byte pointer. With a height of 3, bitmap
    // rows 0, 1, 2 go to picture rows 2, 1, 0.
    auto* target = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                               static_cast<ptrdiff_t>(header.height - 1 - k) * pitchBytes);
    convert(rows + static_cast<size_t>(k) * stride, target);
  }
}

// With AVX2 the 3-byte pixels are gathered a vector at a time.
template <bool Rgb555>
VOSTREL_ALSO_FOR_AVX2 void convertRows(const BmpHeader& header, std::span<const uint8_t> body, uint16_t* pixels,
                                       int32_t pitchBytes) {
  forEachRow(header, body, pixels, pitchBytes, [&](const uint8_t* source, uint16_t* target) {
    convertRow<Rgb555>(header, source, body.data(), target);
  });
}

}  // namespace

std::optional<BmpHeader> parseBmpHeaders(std::span<const uint8_t, kBmpHeadersSize> bytes) {
  if (bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  BmpHeader header;
  header.fileSize = loadU32(bytes, 2);
  header.width = loadI32(bytes, 18);
  // Read as signed, so the negative height of a top-down bitmap stays below 1 and bmpBodySize
  // refuses it.
  header.height = loadI32(bytes, 22);
  header.bitCount = loadU16(bytes, 28);
  header.compression = loadU32(bytes, 30);
  return header;
}

int64_t bmpBodySize(const BmpHeader& header) {
  const bool knownDepth =
      header.bitCount == 8 || header.bitCount == 15 || header.bitCount == 16 || header.bitCount == 24;
  if (!knownDepth || header.compression != kUncompressed || header.width < 1 || header.height < 1) return -1;
  const int64_t colourTable = header.bitCount == 8 ? static_cast<int64_t>(kBmpColourTableSize) : 0;
  // The file header's 32-bit size bounds every body; checking against it
  // first also keeps the product of hostile dimensions inside 64 bits.
  if (rowBytes(header) > (kLargestBmpFile - colourTable) / header.height) return -1;
  // A 5 x 2 bitmap of 8 bits has rows of 8 bytes, so its body is 1024 + 16 = 1040 bytes.
  return colourTable + rowBytes(header) * header.height;
}

void convertBmpPixels(const BmpHeader& header, std::span<const uint8_t> body, uint16_t* pixels, int32_t pitchBytes,
                      bool rgb555) {
  if (header.bitCount == 24 && (processorHasAvx512BytePermutes() || processorHasAvx2())) {
    // The wider packer is preferred where both exist. It takes the layout as a run-time flag, so
    // the row loop needs no template choice.
    const auto packRow = processorHasAvx512BytePermutes() ? packBgrRowAvx512 : packBgrRowAvx2;
    forEachRow(header, body, pixels, pitchBytes, [&](const uint8_t* source, uint16_t* target) {
      packRow(source, header.width, rgb555, target);
    });
    return;
  }
  if (rgb555) {
    convertRows<true>(header, body, pixels, pitchBytes);
  } else {
    convertRows<false>(header, body, pixels, pitchBytes);
  }
}

}  // namespace vostrel
