/*
 * Tests streams on single archive entries: opening, reading, seeking, checksum tests and closing.
 * The fixture places data.bin at a known offset behind a padding entry, so positions in the
 * archive file can be checked as plain numbers. A stream keeps its position from one call to the
 * next, so the reads and seeks in a test build on each other. Streams are numbered from 0 over the
 * whole set, lowest free number first, and end with their archive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/files/archive_fixture.h"
#include "gfx/archives/archive_set.h"

using namespace vostrel;

namespace {

// "data.bin" starts at 5000: two records end the directory at 1092, then 3908 bytes of padding.
constexpr int32_t kDataOffset = 5000;
// 3904 dots and the four letters make 3908 bytes, and 1092 + 3908 = 5000. The letters are the last
// bytes before data.bin, so a read that starts in front of it can be recognised.
const std::string kPadding = std::string(3904, '.') + "TAIL";
const std::string kData = "0123456789";

class ArchiveStreamTest : public test::ArchiveTest {
protected:
  void SetUp() override {
    folder_.makeFolder("src");
    writeFile("src/data.bin", kData);
    makeArchive("Game.qvr", {{.fileName = "pad.bin", .bytes = kPadding}});
    // Kind 5 with the checksum flag set, so opening data.bin tests its bytes; pad.bin is made
    // without that flag.
    ASSERT_TRUE(set_.addArchiveEntry("Game.qvr", "src/data.bin", 5, 1, 0));
    ASSERT_EQ(set_.openArchive("Game.qvr", 0), 0);
  }

  int32_t openData() { return set_.openArchiveEntry("Game.qvr", "data.bin"); }

  // Reads `length` bytes; the text read, or the result code in angle brackets.
  std::string read(int32_t stream, size_t length) {
    std::vector<uint8_t> buffer(length, 0xEE);
    const int32_t got = set_.readArchiveStream(stream, buffer);
    if (got < 0) {
      // A failed read must still zero the caller's buffer. Otherwise " dirty" gets into the result
      // and the comparison fails.
      const bool zeroed = std::all_of(buffer.begin(), buffer.end(), [](uint8_t b) { return b == 0; });
      return "<" + std::to_string(got) + (zeroed ? "" : " dirty") + ">";
    }
    return std::string(test::asText(buffer).substr(0, static_cast<size_t>(got)));
  }

  // Alters one stored byte of data.bin in the archive file.
  void damageData() {
    // Opening for both reading and writing keeps the contents; writing alone would empty the
    // archive.
    std::fstream file(folder_.path() / "Game.qvr", std::ios::in | std::ios::out | std::ios::binary);
    // Puts 'X' over the "3" of the data.
    file.seekp(kDataOffset + 3);
    file.put('X');
  }
};

TEST_F(ArchiveStreamTest, StreamReportsTheEntry) {
  const int32_t stream = openData();
  ASSERT_EQ(stream, 0);
  EXPECT_EQ(set_.getArchiveStreamSize(stream), 10);
  EXPECT_EQ(set_.getArchiveStreamKind(stream), 5);
  EXPECT_EQ(read(stream, 4), "0123");
}

TEST_F(ArchiveStreamTest, ReadingUpToTheEndAndOneBytePast) {
  const int32_t stream = openData();
  // Asking for one byte too many is refused as a whole; the ten bytes that exist are not
  // delivered.
  EXPECT_EQ(read(stream, 11), "<-2>");
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorPastEnd);
  // Nothing was read: the position stayed.
  EXPECT_EQ(read(stream, 10), kData);
  EXPECT_EQ(read(stream, 1), "<-2>");
  // Reading nothing at the end of the entry succeeds, so only a request for at least one byte runs
  // past it.
  EXPECT_EQ(read(stream, 0), "");
}

TEST_F(ArchiveStreamTest, SeekOriginsGiveArchivePositions) {
  const int32_t stream = openData();
  struct Case {
    int32_t distance;
    int32_t origin;
    int32_t position;
    std::string next;
  };
  const std::vector<Case> cases = {
      {10, kSeekFromEntryStart, kDataOffset + 10, "<-2>"},
      {3, kSeekFromEntryStart, kDataOffset + 3, "3"},
      {2, kSeekFromCurrent, kDataOffset + 6, "6"},
      {-3, kSeekFromCurrent, kDataOffset + 4, "4"},
      {2, kSeekBackFromEntryEnd, kDataOffset + 8, "8"},
      {0, kSeekBackFromEntryEnd, kDataOffset + 10, "<-2>"},
      // Before the entry the archive's own bytes are read.
      {-4, kSeekFromEntryStart, kDataOffset - 4, "TAIL"},
  };
  // The cases share one stream, and each read moves it. After seeking to 3 and reading one byte it
  // stands at 4, so 2 from there gives 6; after the next byte it stands at 7, and -3 gives 4. From
  // the end the distance counts backwards: 10 - 2 = 8.
  for (const Case& c : cases) {
    EXPECT_EQ(set_.seekArchiveStream(stream, c.distance, c.origin), c.position) << c.distance << "/" << c.origin;
    // Where the end code is expected, one byte is requested, which is enough to run past the
    // entry.
    EXPECT_EQ(read(stream, c.next.starts_with("<") ? 1 : c.next.size()), c.next) << c.distance << "/" << c.origin;
  }
}

TEST_F(ArchiveStreamTest, BadSeeksLeaveThePosition) {
  const int32_t stream = openData();
  ASSERT_EQ(set_.seekArchiveStream(stream, 2, kSeekFromEntryStart), kDataOffset + 2);
  EXPECT_EQ(set_.seekArchiveStream(stream, 0, 3), -1);
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorBadSeekOrigin);
  // 5000 - 5001 is -1, before the start of the archive file. A target in front of the entry but
  // inside the file is allowed.
  EXPECT_EQ(set_.seekArchiveStream(stream, -kDataOffset - 1, kSeekFromEntryStart), -1);
  EXPECT_EQ(read(stream, 1), "2");
}

TEST_F(ArchiveStreamTest, EntryIsOpenedByItsEntryNameOnly) {
  EXPECT_TRUE(set_.hasArchiveEntry("Game.qvr", "src/data.bin"));
  EXPECT_EQ(set_.openArchiveEntry("Game.qvr", "src/data.bin"), -1);
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNoSuchEntry);
  EXPECT_EQ(set_.openArchiveEntryInSlot(0, "DATA.BIN"), 0);
  EXPECT_EQ(set_.openArchiveEntryInSlot(1, "data.bin"), -1);
  // The name is right, but slot 1 holds no archive, so the code is that of an archive that is not
  // open.
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen);
}

TEST_F(ArchiveStreamTest, DamagedEntryWithChecksumFlagIsRefusedAndHoldsNoStream) {
  damageData();
  EXPECT_EQ(openData(), -1);
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorChecksum);
  // Getting the numbers from 0 up to the last shows that the refused open gave its stream back.
  for (int32_t i = 0; i < kArchiveStreamCount; ++i) ASSERT_EQ(set_.openArchiveEntry("Game.qvr", "pad.bin"), i);
}

TEST_F(ArchiveStreamTest, EntryWithoutChecksumFlagOpensDamagedAndFailsTheTest) {
  const int32_t stream = set_.openArchiveEntry("Game.qvr", "pad.bin");
  ASSERT_GE(stream, 0);
  EXPECT_TRUE(set_.verifyArchiveStreamChecksum(stream));
  std::fstream file(folder_.path() / "Game.qvr", std::ios::in | std::ios::out | std::ios::binary);
  // pad.bin starts at 1092, right behind the two records, so this alters its first byte.
  file.seekp(1092);
  file.put('X');
  // Closing writes the buffered byte to disk before the stream tests the entry again.
  file.close();
  ASSERT_EQ(set_.seekArchiveStream(stream, 3902, kSeekFromEntryStart), 1092 + 3902);
  EXPECT_FALSE(set_.verifyArchiveStreamChecksum(stream));
  // The failed test put the position back to 3902, two bytes before "TAIL", so the read gives two
  // dots and "TA".
  EXPECT_EQ(read(stream, 4), "..TA");
}

TEST_F(ArchiveStreamTest, ThirtyThirdStreamIsRefused) {
  for (int32_t i = 0; i < kArchiveStreamCount; ++i) ASSERT_EQ(openData(), i);
  EXPECT_EQ(openData(), -1);
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNoFreeSlot);
  EXPECT_TRUE(set_.closeArchiveStream(7));
  // Closing a stream that is already closed succeeds as well.
  EXPECT_TRUE(set_.closeArchiveStream(7));
  EXPECT_EQ(openData(), 7);
}

TEST_F(ArchiveStreamTest, ClosingTheArchiveClosesItsStreams) {
  makeArchive("Other.qvr", {{.fileName = "o.bin", .bytes = "o"}});
  ASSERT_EQ(set_.openArchive("Other.qvr", 0), 1);
  ASSERT_EQ(openData(), 0);
  ASSERT_EQ(set_.openArchiveEntry("Other.qvr", "o.bin"), 1);
  // The streams of the two archives alternate: 0 and 2 belong to Game.qvr, 1 to Other.qvr. Closing
  // Game.qvr must end the outer two and leave the middle one.
  ASSERT_EQ(openData(), 2);

  EXPECT_TRUE(set_.closeArchive("Game.qvr"));
  EXPECT_EQ(set_.getArchiveStreamSize(0), -1);
  EXPECT_EQ(set_.getArchiveStreamSize(2), -1);
  EXPECT_EQ(set_.getArchiveStreamSize(1), 1);
  EXPECT_EQ(set_.openArchiveEntry("Other.qvr", "o.bin"), 0);
}

TEST_F(ArchiveStreamTest, StreamThatIsNotOpenFailsWith3013) {
  std::vector<uint8_t> buffer(4);
  struct Case {
    const char* what;
    std::function<bool()> fails;
  };
  // Covers a number in range but not open, a negative one and the first one past the last stream.
  const std::vector<Case> cases = {
      {"read", [&] { return set_.readArchiveStream(3, buffer) == -1; }},
      {"seek", [&] { return set_.seekArchiveStream(3, 0, kSeekFromEntryStart) == -1; }},
      {"size", [&] { return set_.getArchiveStreamSize(3) == -1; }},
      {"kind", [&] { return set_.getArchiveStreamKind(-1) == -1; }},
      {"verify", [&] { return !set_.verifyArchiveStreamChecksum(kArchiveStreamCount); }},
  };
  for (const Case& c : cases) {
    set_.openArchive("Missing.qvr", 0);  // leaves another code behind
    EXPECT_TRUE(c.fails()) << c.what;
    EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNoSuchEntry) << c.what;
  }
}

TEST_F(ArchiveStreamTest, VerifyingKeepsThePosition) {
  const int32_t stream = openData();
  EXPECT_EQ(read(stream, 3), "012");
  // The test has to read the whole entry, yet the next read goes on from byte 3.
  EXPECT_TRUE(set_.verifyArchiveStreamChecksum(stream));
  EXPECT_EQ(read(stream, 3), "345");
}

}  // namespace
