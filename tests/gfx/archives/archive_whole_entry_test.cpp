/*
 * Tests readWholeArchiveEntry, which fills a caller's buffer with a complete entry and fails
 * unless size and checksum are right. The fixture opens an archive with a small, a large scrambled
 * and an unchecked entry. One test reads them back; the parameterised one spoils the archive file
 * after it was opened, or asks for the wrong thing, and compares the error code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "gfx/archives/archive_set.h"
#include "support/files/archive_fixture.h"

using namespace vostrel;

namespace {

// The reader's block, a megabyte.
constexpr int32_t kReadBlock = 1024 * 1024;
// Longer than three of the reader's blocks and not a whole number of words.
constexpr size_t kBigEntrySize = 3 * kReadBlock + 11;

std::string bigEntryBytes() {
  std::string bytes(kBigEntrySize, '\0');
  // i * 131 alone would repeat every 256 bytes and make the megabyte blocks equal. With i / 7 the
  // pattern repeats every 1792 bytes, which does not divide a megabyte, so a block read twice or
  // out of order is noticed.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
  return bytes;
}

// Overwrites one stored byte of a file.
void damageByte(const std::filesystem::path& file, int64_t at) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.seekg(at);
  const int stored = stream.get();
  // Switching a file stream from reading to writing needs a seek in between, and get has also
  // moved the position one byte on.
  stream.seekp(at);
  // Flipping a bit changes the byte whatever was stored; a fixed value might already be there.
  stream.put(static_cast<char>(stored ^ 0x40));
}

class ArchiveWholeEntryTest : public test::ArchiveTest {
protected:
  void SetUp() override {
    makeArchive("Game.qvr", {{.fileName = "small.bin", .bytes = "0123456789", .checksumFlag = 1},
                             {.fileName = "big.bin", .bytes = bigEntryBytes(), .checksumFlag = 1, .scrambledFlag = 1},
                             {.fileName = "plain.bin", .bytes = "unchecked", .checksumFlag = 0}});
    ASSERT_EQ(set_.openArchive("Game.qvr", 0), 0);
  }

  std::filesystem::path archiveFile() const { return folder_.path() / "Game.qvr"; }

  // Where big.bin's last block starts in the archive file.
  int64_t bigEntryLastBlock() {
    // Works only while big.bin is undamaged, since its checksum flag makes the opening test the
    // stored bytes.
    const int32_t stream = set_.openArchiveEntry("Game.qvr", "big.bin");
    // The seek returns a position in the archive file, 11 bytes before the end of the entry.
    const int32_t start = set_.seekArchiveStream(stream, 3 * kReadBlock, kSeekFromEntryStart);
    set_.closeArchiveStream(stream);
    return start;
  }

  bool readWhole(std::string_view entry, size_t size, std::vector<uint8_t>& bytes) {
    // The buffer's length is the size asked for, and it must equal the entry's size exactly. The
    // 0xEE fill keeps bytes of an earlier read from passing for new ones.
    bytes.assign(size, 0xEE);
    return set_.readWholeArchiveEntry("Game.qvr", entry, bytes);
  }
};

TEST_F(ArchiveWholeEntryTest, ReadsCheckedScrambledAndPlainEntriesWhole) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(readWhole("big.bin", kBigEntrySize, bytes));
  EXPECT_EQ(test::asText(bytes), bigEntryBytes());
  ASSERT_TRUE(readWhole("SMALL.BIN", 10, bytes));
  EXPECT_EQ(test::asText(bytes), "0123456789");
  ASSERT_TRUE(readWhole("plain.bin", 9, bytes));
  EXPECT_EQ(test::asText(bytes), "unchecked");
}

// One way for a whole read to fail. The name ends up in the test's name, so it may hold only
// letters, digits and underscores.
struct WholeReadFailure {
  std::string name;
  // Spoils the archive file, given where big.bin's last block starts in it.
  std::function<void(const std::filesystem::path& archive, int64_t lastBlock)> spoil;
  std::string entry;
  size_t size = 0;
  int32_t error = 0;
};

class ArchiveWholeEntryFailureTest : public ArchiveWholeEntryTest,
                                     public ::testing::WithParamInterface<WholeReadFailure> {};

TEST_P(ArchiveWholeEntryFailureTest, FailsWithTheArchiveError) {
  const WholeReadFailure& failure = GetParam();
  // bigEntryLastBlock runs first, as an argument, while the entry can still be opened; spoil
  // changes the file after that. An empty spoil leaves the archive as it is.
  if (failure.spoil) failure.spoil(archiveFile(), bigEntryLastBlock());
  std::vector<uint8_t> bytes;
  EXPECT_FALSE(readWhole(failure.entry, failure.size, bytes));
  EXPECT_EQ(set_.getArchiveError(), failure.error);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ArchiveWholeEntryFailureTest,
    ::testing::Values(WholeReadFailure{"DamageInTheLastBlock",
                                       [](const std::filesystem::path& archive, int64_t lastBlock) {
                                         // The last block has 11 bytes, so offset 5 lies inside
                                         // it. The three full blocks before it stay intact, and
                                         // the damage is found only if the checksum covers the
                                         // short rest too.
                                         damageByte(archive, lastBlock + 5);
                                       },
                                       "big.bin", kBigEntrySize, kArchiveErrorChecksum},
                      WholeReadFailure{"SizeThatIsNotTheEntrys", {}, "small.bin", 9, kArchiveErrorSizeMismatch},
                      WholeReadFailure{"NoSuchEntry", {}, "missing.bin", 10, kArchiveErrorNoSuchEntry},
                      WholeReadFailure{"ArchiveCutShort",
                                       [](const std::filesystem::path& archive, int64_t lastBlock) {
                                         // Cuts off exactly the last 11 bytes. The archive is
                                         // already open by then, so the failure comes from reading
                                         // the entry and not from its directory.
                                         std::filesystem::resize_file(archive, static_cast<uintmax_t>(lastBlock));
                                       },
                                       "big.bin", kBigEntrySize, kArchiveErrorShortRead}),
    [](const ::testing::TestParamInfo<WholeReadFailure>& info) { return info.param.name; });

}  // namespace
