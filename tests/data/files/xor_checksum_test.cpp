/*
 * Pins down how the XOR checksum folds bytes, taken as little-endian 32-bit words, for a buffer, a
 * named file and an open file. Buffer and file routines agree on the five-byte sample but not on a
 * lone four-byte word, so one cannot stand in for the other. The open-file cases also fix where
 * the read position ends up.
 */
#include "data/files/xor_checksum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/files/temp_folder.h"

using namespace vostrel;

namespace {

// Taking ints lets 0xFF be listed without a narrowing error where char is signed, and push_back
// keeps zero bytes that a C string would end at.
std::string bytesText(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) text.push_back(static_cast<char>(v));
  return text;
}

}  // namespace

TEST(XorChecksum, BufferValues) {
  struct Case {
    std::string bytes;
    uint32_t expected;
  };
  // For five bytes the first word 0x04030201 meets a short tail of 0x00000005, giving 0x04030204.
  // In the nine-byte row 0xFF ^ 0 ^ 0x0F gives 0xF0.
  const std::vector<Case> cases = {
      {"", 0},
      {bytesText({0x01, 0x02}), 0x00000201},
      {bytesText({0x01, 0x02, 0x03, 0x04}), 0},  // a single whole word is combined with itself
      {bytesText({0x01, 0x02, 0x03, 0x04, 0x05}), 0x04030204},
      {bytesText({0x01, 0x02, 0x03, 0x04, 0x01, 0x02, 0x03, 0x04}), 0},
      {bytesText({0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0F}), 0x000000F0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(xorChecksumBuffer(c.bytes.data(), c.bytes.size()), c.expected) << c.bytes.size() << " bytes";
    EXPECT_TRUE(verifyXorChecksumBuffer(c.bytes.data(), c.bytes.size(), c.expected));
    EXPECT_FALSE(verifyXorChecksumBuffer(c.bytes.data(), c.bytes.size(), c.expected ^ 1));
  }
}

TEST(XorChecksum, FourByteFileGivesItsWordUnlikeTheBuffer) {
  test::TempFolder folder;
  const std::string path = folder.writeFile("four.bin", bytesText({0x01, 0x02, 0x03, 0x04})).string();
  EXPECT_EQ(xorChecksumFileByName(path), 0x04030201u);
  EXPECT_TRUE(verifyFileXorChecksumByName(path, 0x04030201u));
}

TEST(XorChecksum, FileFromPositionCountsWordsFromThatPositionAndRewinds) {
  test::TempFolder folder;
  std::string contents(24, '\x55');
  contents += bytesText({0x01, 0x02, 0x03, 0x04, 0x05});
  const std::string path = folder.writeFile("data.bin", contents).string();

  platform::File file;
  ASSERT_TRUE(file.open(path, platform::FileMode::Read));
  ASSERT_TRUE(file.seek(24, platform::SeekOrigin::Begin));
  EXPECT_EQ(xorChecksumFileFromPosition(file), 0x04030204u);
  EXPECT_EQ(file.tell(), 0);

  // One byte further on, exactly 02 03 04 05 remain: a single word, which the file routine returns
  // unchanged.
  ASSERT_TRUE(file.seek(25, platform::SeekOrigin::Begin));
  EXPECT_EQ(xorChecksumFileFromPosition(file), 0x05040302u);
}

TEST(XorChecksum, FileAtItsEndGivesZeroAndKeepsThePosition) {
  test::TempFolder folder;
  const std::string path = folder.writeFile("data.bin", bytesText({0x01, 0x02, 0x03, 0x04, 0x05})).string();
  platform::File file;
  ASSERT_TRUE(file.open(path, platform::FileMode::Read));
  ASSERT_TRUE(file.seek(0, platform::SeekOrigin::End));

  EXPECT_EQ(xorChecksumFileFromPosition(file), 0u);
  EXPECT_EQ(file.tell(), 5);
}

TEST(XorChecksum, VerifyingAnEmptyRestAgainstZeroSucceedsAndRewinds) {
  test::TempFolder folder;
  const std::string path = folder.writeFile("data.bin", bytesText({0x09, 0x08})).string();
  platform::File file;
  ASSERT_TRUE(file.open(path, platform::FileMode::Read));
  ASSERT_TRUE(file.seek(0, platform::SeekOrigin::End));

  EXPECT_TRUE(verifyFileXorChecksum(file, 0));
  EXPECT_EQ(file.tell(), 0);
  // This passes only because the call before it rewound the file: 09 08 read from the start give
  // 0x0809.
  EXPECT_TRUE(verifyFileXorChecksum(file, 0x0809));
}

TEST(XorChecksum, MissingFileChecksToZeroAndNeverVerifies) {
  test::TempFolder folder;
  const std::string path = (folder.path() / "missing.bin").string();
  EXPECT_EQ(xorChecksumFileByName(path), 0u);
  // Zero is also what the checksum call returns for the missing file, so verification has to tell
  // the two cases apart.
  EXPECT_FALSE(verifyFileXorChecksumByName(path, 0));
}
