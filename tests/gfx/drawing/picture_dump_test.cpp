/*
 * Dumps pictures to BMP files and checks their bytes, through the graphics system and, to compare
 * the two colour layouts, through the encoder directly. A dump is a 54-byte header followed by
 * 24-bit rows, bottom row first, each padded to a multiple of four bytes. Refused dumps must set
 * the last error and leave no file behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/drawing/drawing_fixture.h"
#include "gfx/drawing/dumps/bmp_dump.h"
#include "gfx/system/graphics_system.h"

using namespace vostrel;
using vostrel::test::DrawingTest;

namespace {

constexpr int32_t kPicture = 1;  // 7 x 3

class PictureDumpTest : public DrawingTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(startBlank({{7, 3}}));
    fillWith(kPicture, 0x0000);
  }

  std::vector<uint8_t> dumped(const std::string& name) {
    const std::string bytes = fileBytes(name);
    return {bytes.begin(), bytes.end()};
  }

  bool exists(const std::string& name) const { return std::filesystem::exists(folder_.path() / name); }
};

TEST_F(PictureDumpTest, AFiveByTwoAreaHasPaddedRowsFromTheBottomUp) {
  setPixel(kPicture, 1, 1, 0xFFFF);  // top row of the area
  setPixel(kPicture, 5, 2, 0x001F);  // bottom row, last column
  ASSERT_TRUE(graphics_.qvgsDumpPicture(kPicture, 1, 1, 5, 2, "area.bmp"));
  const std::vector<uint8_t> file = dumped("area.bmp");
  // The file size 0x56 is 86: 54 header bytes and two rows of 16. The pixels start at 0x36, which
  // is 54, and the second header is 0x28, or 40, bytes long; then come width 5, height 2, one
  // plane and 24 bits per pixel.
  const std::vector<uint8_t> header = {0x42, 0x4D, 0x56, 0,    0, 0, 0, 0,    0, 0, 0x36, 0,    0, 0,    0x28,
                                       0,    0,    0,    0x05, 0, 0, 0, 0x02, 0, 0, 0,    0x01, 0, 0x18, 0};
  ASSERT_EQ(file.size(), 86u);
  EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 30), header);
  // The image size 0x20 is the 32 bytes of both rows; 0x1274 is 4724 pixels per metre, across and
  // down.
  const std::vector<uint8_t> rest = {0,    0,    0, 0, 0x20, 0, 0, 0, 0x74, 0x12, 0, 0,
                                     0x74, 0x12, 0, 0, 0,    0, 0, 0, 0,    0,    0, 0};
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 30, file.begin() + 54), rest);
  std::vector<uint8_t> bottom(16, 0);
  // The fifth pixel starts at byte 12 and byte 15 is padding; blue 31 shifted up by three is 248.
  bottom[12] = 248;  // blue of the last pixel
  std::vector<uint8_t> top(16, 0);
  top[0] = 248;
  top[1] = 252;
  top[2] = 248;
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 54, file.begin() + 70), bottom);
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 70, file.end()), top);
}

TEST_F(PictureDumpTest, RowSizesAndTheWholePicture) {
  EXPECT_EQ(bmpDumpRowSize(4), 12u);
  EXPECT_EQ(bmpDumpRowSize(5), 16u);
  EXPECT_EQ(bmpDumpRowSize(7), 24u);
  EXPECT_EQ(bmpDumpRowSize(1), 4u);
  // A left of -1 asks for the whole picture, whatever the zero width and height say.
  ASSERT_TRUE(graphics_.qvgsDumpPicture(kPicture, -1, 0, 0, 0, ""));
  const std::vector<uint8_t> file = dumped("fileDump.bmp");
  EXPECT_EQ(file.size(), 54u + 3 * 24);
  EXPECT_EQ(file[18], 7);
  EXPECT_EQ(file[22], 3);
}

TEST_F(PictureDumpTest, NothingIsWrittenForAnAreaOffThePictureOrAPictureNotLoaded) {
  // Columns 3 to 7 run one past the last column, 6, and the area is refused, not cut.
  EXPECT_FALSE(graphics_.qvgsDumpPicture(kPicture, 3, 0, 5, 1, "off.bmp"));
  EXPECT_EQ(graphics_.qvgsGetLastError(), 5024u);
  EXPECT_FALSE(exists("off.bmp"));
  ASSERT_TRUE(graphics_.qvgsUnloadPicture(kPicture));
  EXPECT_FALSE(graphics_.qvgsDumpPicture(kPicture, -1, 0, 0, 0, "unloaded.bmp"));
  EXPECT_EQ(graphics_.qvgsGetLastError(), 5022u);
  EXPECT_FALSE(exists("unloaded.bmp"));
}

TEST(BmpDump, TheTwoLayoutsDifferAtMostInBitTwoOfGreen) {
  std::vector<uint16_t> pixels555;
  std::vector<uint16_t> pixels565;
  for (int32_t channel = 0; channel < 256; channel += 3) {
    const auto value = static_cast<uint8_t>(channel);
    const auto other = static_cast<uint8_t>(255 - channel);
    pixels555.push_back(packColour555(value, other, value));
    pixels565.push_back(packColour565(value, other, value));
    pixels555.push_back(packColour555(other, value, other));
    pixels565.push_back(packColour565(other, value, other));
  }
  const auto width = static_cast<int32_t>(pixels555.size());
  const PixelRect row{0, 0, width, 1};
  const std::vector<uint8_t> bytes555 = encodeBmpDump({pixels555.data(), width, width, 1}, row, true);
  const std::vector<uint8_t> bytes565 = encodeBmpDump({pixels565.data(), width, width, 1}, row, false);
  ASSERT_EQ(bytes555.size(), bytes565.size());
  for (size_t at = 0; at < bytes555.size(); ++at) {
    const bool green = at >= kBmpDumpHeadersSize && (at - kBmpDumpHeadersSize) % 3 == 1;
    // A green difference must equal itself with only bit two kept, so any other differing bit
    // fails. Bit two is the lowest of the six green bits in 5-6-5, which the five bits of 5-5-5
    // lack.
    EXPECT_EQ(bytes555[at] ^ bytes565[at], green ? (bytes555[at] ^ bytes565[at]) & 0x04 : 0) << at;
  }
}

}  // namespace
