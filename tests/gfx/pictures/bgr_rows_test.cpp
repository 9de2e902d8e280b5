#include "gfx/pictures/bgr_rows.h"

#include <gtest/gtest.h>

#include "gfx/drawing/simd/avx2_support.h"
#include "gfx/drawing/simd/avx512_support.h"

#include <algorithm>
#include <vector>

using namespace vostrel;

namespace bgr_rows_test {

namespace {

constexpr uint16_t kGround = 0xBEEF;
constexpr int32_t kGuard = 40;  // pixels past the row that must stay ground

// `width` pixels whose blue, green and red run through every byte value
// at different steps, so that each channel meets each value beside others.
std::vector<uint8_t> bgrRow(int32_t width) {
  std::vector<uint8_t> row;
  for (int32_t x = 0; x < width; ++x) {
    row.push_back(static_cast<uint8_t>(x));
    row.push_back(static_cast<uint8_t>(255 - x));
    row.push_back(static_cast<uint8_t>(x * 5 + 3));
  }
  return row;
}

std::vector<uint16_t> packedByBaseline(const std::vector<uint8_t>& row, int32_t width, bool rgb555) {
  std::vector<uint16_t> line(static_cast<size_t>(width + kGuard), kGround);
  if (rgb555) {
    packBgrRow<true>(row.data(), width, line.data());
  } else {
    packBgrRow<false>(row.data(), width, line.data());
  }
  return line;
}

// The vector packers, each with whether this processor runs it.
struct VectorPacker {
  const char* name;
  bool available;
  void (*pack)(const uint8_t*, int32_t, bool, uint16_t*);
};

std::vector<VectorPacker> vectorPackers() {
  return {{"AVX-512", processorHasAvx512BytePermutes(), packBgrRowAvx512},
          {"AVX2", processorHasAvx2(), packBgrRowAvx2}};
}

std::vector<uint16_t> packedBy(const VectorPacker& packer, const std::vector<uint8_t>& row, int32_t width,
                               bool rgb555) {
  std::vector<uint16_t> line(static_cast<size_t>(width + kGuard), kGround);
  packer.pack(row.data(), width, rgb555, line.data());
  return line;
}

TEST(BgrRowsTest, VectorRowsMatchTheBaselineInBothLayouts) {
  for (const VectorPacker& packer : vectorPackers()) {
    if (!packer.available) continue;
    // Every byte value, and widths around the vectors' 16 and 32 pixels and
    // their loads.
    for (const int32_t width : {256, 1, 15, 16, 17, 21, 22, 31, 32, 33, 43, 48, 64, 65, 640}) {
      // Exactly the row's bytes, so that a load past them would show as a
      // fault in the sanitizer build.
      const std::vector<uint8_t> row = bgrRow(width);
      for (const bool rgb555 : {false, true}) {
        EXPECT_EQ(packedBy(packer, row, width, rgb555), packedByBaseline(row, width, rgb555))
            << packer.name << ", " << width << " pixels, " << (rgb555 ? "5-5-5" : "5-6-5");
      }
    }
  }
}

TEST(BgrRowsTest, ChannelsAreCutToTheirTopBits) {
  // Blue 0xFF, green 0x80, red 0x08, then white and black.
  const std::vector<uint8_t> row = {0xFF, 0x80, 0x08, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00};
  const auto firstFour = [](const std::vector<uint16_t>& line) {
    return std::vector<uint16_t>(line.begin(), line.begin() + 4);
  };
  const std::vector<uint16_t> rgb565 = {0x0C1F, 0xFFFF, 0x0000, kGround};
  const std::vector<uint16_t> rgb555 = {0x861F, 0xFFFF, 0x8000, kGround};
  EXPECT_EQ(firstFour(packedByBaseline(row, 3, false)), rgb565);
  EXPECT_EQ(firstFour(packedByBaseline(row, 3, true)), rgb555);
  // The same three pixels at the end of a row of 16, for the vectors.
  std::vector<uint8_t> longRow(13 * 3 + row.size(), 0x55);
  std::copy(row.begin(), row.end(), longRow.begin() + 13 * 3);
  const auto lastThree = [](const std::vector<uint16_t>& line) {
    return std::vector<uint16_t>(line.begin() + 13, line.begin() + 17);
  };
  for (const VectorPacker& packer : vectorPackers()) {
    if (!packer.available) continue;
    EXPECT_EQ(firstFour(packedBy(packer, row, 3, false)), rgb565) << packer.name;
    EXPECT_EQ(firstFour(packedBy(packer, row, 3, true)), rgb555) << packer.name;
    EXPECT_EQ(lastThree(packedBy(packer, longRow, 16, false)), rgb565) << packer.name;
    EXPECT_EQ(lastThree(packedBy(packer, longRow, 16, true)), rgb555) << packer.name;
  }
}

}  // namespace

}  // namespace bgr_rows_test
