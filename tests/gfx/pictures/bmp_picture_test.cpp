/*
 * Builds small bitmaps in memory and checks header parsing, body size and pixel conversion against
 * them. The first kBmpHeadersSize bytes become a BmpHeader, bmpBodySize turns that into a byte
 * count or -1, and convertBmpPixels reads the bytes after the headers into a 16-bit surface. The
 * body size is the gate: it has to be checked before any pixels are converted, because parsing
 * alone accepts sizes that cannot be read.
 */
#include "gfx/pictures/bmp_picture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/picture_files.h"

using namespace vostrel;
using kit::BmpImage;
using kit::encodeBmp;

namespace bmp_picture_test {

namespace {

constexpr uint16_t kGuard = 0xBEEF;

// Decodes the bitmap into a surface one pixel wider and taller than it, to
// show that nothing lands outside the bitmap's block.
std::vector<uint16_t> decode(const std::string& file, bool rgb555, int32_t& pitchPixels) {
  std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(file.data()), file.size());
  const std::optional<BmpHeader> header = parseBmpHeaders(bytes.first<kBmpHeadersSize>());
  EXPECT_TRUE(header);
  if (!header) return {};
  // The body may not pass what the header's own file size leaves after the headers. bmpBodySize
  // does not make this comparison, so the caller has to.
  EXPECT_LE(bmpBodySize(*header), header->fileSize - static_cast<int64_t>(kBmpHeadersSize));
  pitchPixels = header->width + 1;
  std::vector<uint16_t> pixels(static_cast<size_t>(pitchPixels * (header->height + 1)), kGuard);
  // The pitch is passed in bytes but the buffer is indexed in pixels: a width of 5 gives 6 pixels,
  // or 12 bytes, per row.
  convertBmpPixels(*header, bytes.subspan(kBmpHeadersSize), pixels.data(), pitchPixels * 2, rgb555);
  return pixels;
}

}  // namespace

TEST(BmpPicture, EveryDepthDecodesExactlyWhateverTheWidth) {
  for (const uint16_t bitCount : {8, 16, 24}) {
    // Widths 1 to 5 cover every row padding of every depth.
    for (int32_t width = 1; width <= 5; ++width) {
      for (const bool rgb555 : {false, true}) {
        const kit::BmpImage image = kit::patternedBmp(width, 3, bitCount);
        int32_t pitch = 0;
        const std::vector<uint16_t> pixels = decode(kit::encodeBmp(image), rgb555, pitch);
        for (int32_t y = 0; y <= image.height; ++y) {
          for (int32_t x = 0; x <= width; ++x) {
            const uint16_t got = pixels[static_cast<size_t>(y * pitch + x)];
            // Both loops run one step past the bitmap, so the extra column and the extra row must
            // still hold the guard.
            const uint16_t want = x < width && y < image.height ? kit::expectedBmpPixel(image, x, y, rgb555) : kGuard;
            ASSERT_EQ(got, want) << bitCount << " bits, width " << width << ", rgb555 " << rgb555 << " at " << x << ","
                                 << y;
          }
        }
      }
    }
  }
}

TEST(BmpPicture, RowsArePaddedToFourBytes) {
  struct PaddingCase {
    uint16_t bitCount;
    int32_t width;
    int64_t rowBytes;
  };
  // Unpadded rows of 9, 3, 6 and 5 bytes become 12, 4, 8 and 8. The last case shows that a depth
  // of 15 is accepted too.
  for (const PaddingCase& c : {PaddingCase{24, 3, 12}, PaddingCase{24, 1, 4}, PaddingCase{16, 3, 8},
                               PaddingCase{8, 5, 8}, PaddingCase{15, 2, 4}}) {
    const BmpHeader header{.fileSize = 0, .width = c.width, .height = 2, .bitCount = c.bitCount};
    // Only 8-bit bitmaps carry a colour table, and it counts as part of the body.
    const int64_t table = c.bitCount == 8 ? static_cast<int64_t>(kBmpColourTableSize) : 0;
    EXPECT_EQ(bmpBodySize(header), table + 2 * c.rowBytes) << c.bitCount << " bits, width " << c.width;
  }
}

TEST(BmpPicture, FormsThatAreNotReadHaveNoBody) {
  const BmpHeader good{.fileSize = 0, .width = 4, .height = 4, .bitCount = 24};
  struct RefusedCase {
    std::string name;
    BmpHeader header;
  };
  // Each case starts from the good header and changes one field, so a refusal can only come from
  // that field.
  std::vector<RefusedCase> cases = {
      {"compressed", good}, {"top-down", good}, {"no width", good}, {"32 bits", good}, {"4 bits", good}};
  cases[0].header.compression = 1;
  cases[1].header.height = -4;
  cases[2].header.width = 0;
  cases[3].header.bitCount = 32;
  cases[4].header.bitCount = 4;
  EXPECT_GT(bmpBodySize(good), 0);
  for (const RefusedCase& c : cases) EXPECT_EQ(bmpBodySize(c.header), -1) << c.name;
}

TEST(BmpPicture, HeadersNeedTheSignature) {
  std::string file = kit::encodeBmp(kit::patternedBmp(2, 2, 24));
  // The span views the string in place, so the change to file[1] below reaches the second parse
  // without a new span.
  std::span<const uint8_t, kBmpHeadersSize> headers(reinterpret_cast<const uint8_t*>(file.data()), kBmpHeadersSize);
  const std::optional<BmpHeader> header = parseBmpHeaders(headers);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->fileSize, static_cast<int64_t>(file.size()));
  EXPECT_EQ(header->width, 2);
  EXPECT_EQ(header->bitCount, 24);
  file[1] = 'A';
  EXPECT_FALSE(parseBmpHeaders(headers));
}

TEST(BmpPicture, DimensionsWhoseBodyPassesTheFileSizeHaveNoBody) {
  // The headers of a fuzzed entry: width 2003788910 and height 1684956498 at
  // 24 bits, whose body size does not even fit 64 bits.
  const std::array<uint8_t, kBmpHeadersSize> headers{
      'B', 'M', 0x66, 0,   0,   0,   0,   0,   0,   0,   0x36, '_', 'S', 'D', 'L', '_', 'W', 'i',
      'n', 'd', 'o',  'w', 'R', 'e', 'n', 'd', 'e', 'r', 0x18, 0,   0,   0,   0,   0,   0x30, 0};
  const std::optional<BmpHeader> header = parseBmpHeaders(headers);
  ASSERT_TRUE(header);
  // Rows of 6,011,366,732 bytes times the height come to about 1.01e19, past the signed 64-bit
  // limit of about 9.22e18. The limit has to be tested without first forming that product.
  EXPECT_EQ(bmpBodySize(*header), -1);

  // Rows of 4 bytes: the largest body a 32-bit file size can hold, and one row more.
  const BmpHeader largest{.fileSize = 0, .width = 1, .height = 1073741823, .bitCount = 24};
  // This is 4,294,967,292 bytes, just under 2^32; one more row makes exactly 2^32, which 32 bits
  // cannot hold.
  EXPECT_EQ(bmpBodySize(largest), int64_t{4} * 1073741823);
  BmpHeader oneRowMore = largest;
  ++oneRowMore.height;
  EXPECT_EQ(bmpBodySize(oneRowMore), -1);
}

}  // namespace bmp_picture_test
