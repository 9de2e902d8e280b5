/*
 * Pins the archive checksum, an XOR of little-endian 32-bit words whose short last word is filled
 * up with zeros. Small buffers are compared with fixed values, and the file functions are then
 * compared with the buffer function over the same bytes. Those functions read from the file's
 * current position and leave it moved, so a test seeks back to offset 5 before it checks again.
 */
#include "gfx/archives/archive_checksum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/files/temp_folder.h"

using namespace vostrel;

TEST(ArchiveChecksum, BufferValues) {
  struct Case {
    std::vector<uint8_t> bytes;
    uint32_t expected;
  };
  // The five-byte case makes two words: 0x04030201 ^ 0x00000005 = 0x04030204. Two equal words
  // cancel to 0.
  const std::vector<Case> cases = {
      {{}, 0},
      {{0x01, 0x02, 0x03, 0x04, 0x05}, 0x04030204},
      {{0x01, 0x02, 0x03, 0x04}, 0x04030201},  // one whole word checks to itself
      {{0x01, 0x02, 0x03, 0x04, 0x01, 0x02, 0x03, 0x04}, 0},
      {{0xAA, 0xBB, 0xCC}, 0x00CCBBAA},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(archiveChecksum(c.bytes), c.expected) << c.bytes.size() << " bytes";
  }
}

class ArchiveChecksumFile : public ::testing::Test {
protected:
  // Larger than one read block, with a short last word, behind a 5-byte lead.
  ArchiveChecksumFile() {
    // Without i / 251 the bytes would repeat every 256, and equal runs cancel in an XOR.
    for (size_t i = 0; i < 150'003; ++i) data_.push_back(static_cast<uint8_t>(i * 7 + i / 251));
    std::string contents = "lead!";
    contents.append(data_.begin(), data_.end());
    path_ = folder_.writeFile("entry.bin", contents).string();
    EXPECT_TRUE(file_.open(path_, platform::FileMode::Read));
    EXPECT_TRUE(file_.seek(5, platform::SeekOrigin::Begin));
  }

  // Declared before file_, so it is destroyed after the file that is open inside it.
  test::TempFolder folder_;
  std::vector<uint8_t> data_;
  std::string path_;
  platform::File file_;
};

TEST_F(ArchiveChecksumFile, FileChecksumMatchesTheBufferAcrossBlocks) {
  EXPECT_EQ(computeArchiveChecksum(file_, static_cast<int64_t>(data_.size())), archiveChecksum(data_));
  EXPECT_EQ(file_.tell(), 5 + static_cast<int64_t>(data_.size()));
}

TEST_F(ArchiveChecksumFile, VerifyNeedsEveryByte) {
  const uint32_t expected = archiveChecksum(data_);
  EXPECT_TRUE(verifyArchiveChecksum(file_, static_cast<int64_t>(data_.size()), expected));
  ASSERT_TRUE(file_.seek(5, platform::SeekOrigin::Begin));
  EXPECT_FALSE(verifyArchiveChecksum(file_, static_cast<int64_t>(data_.size()), expected ^ 1));
  // Asking for more bytes than the file holds fails even when the value would match.
  ASSERT_TRUE(file_.seek(5, platform::SeekOrigin::Begin));
  // Missing bytes counted as zeros would leave the XOR at expected, so only the length can make
  // this fail.
  EXPECT_FALSE(verifyArchiveChecksum(file_, static_cast<int64_t>(data_.size()) + 4, expected));
}
