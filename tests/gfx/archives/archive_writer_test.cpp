/*
 * Runs the calls that change archives against real files in the test folder and judges them by the
 * bytes left on disk as well as by reading entries back. The expected offsets follow one layout: a
 * 28-byte header, one 532-byte record per entry, then the data, so adding or deleting an entry
 * moves the data of the others. Adding and deleting need the archive closed, while setting a
 * checksum flag works through a stream of an open one. Failure tests compare the file with a copy
 * taken before the call, since a refused or broken write must leave the same bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/files/archive_fixture.h"
#include "support/files/file_size_limit.h"
#include "gfx/archives/archive_checksum.h"
#include "gfx/archives/archive_set.h"
#include "gfx/archives/scramble_tables.h"

using namespace vostrel;

namespace {

constexpr size_t kRecord = kArchiveEntryRecordSize;

// The directory facts of an archive file, read straight from its bytes.
struct FileFacts {
  // Taken from the header as written, so it can be checked against the records and the real length
  // on their own terms.
  int32_t entryCount;
  int32_t fileSize;
  std::vector<int32_t> dataOffsets;
  // The real size on disk. Tests compare it with fileSize, because a rewrite that shrinks the data
  // must cut the file as well as update the header.
  size_t length;
};

class ArchiveWriterTest : public test::ArchiveTest {
protected:
  // Decodes the raw bytes without going through set_, so a mistake shared by the archive writer
  // and reader can't hide. The entry count sits at byte 20 and the file size at byte 24.
  FileFacts factsOf(std::string_view archive) const {
    const std::string bytes = fileBytes(archive);
    FileFacts facts{.entryCount = test::readLittleEndian32(bytes, 20),
                    .fileSize = test::readLittleEndian32(bytes, 24),
                    .dataOffsets = {},
                    .length = bytes.size()};
    // The data offset is the field at byte 512 of a record, after the two name fields. For record
    // 1 that is 28 + 532 + 512 = byte 1072.
    for (int32_t k = 0; k < facts.entryCount; ++k) {
      facts.dataOffsets.push_back(test::readLittleEndian32(bytes, kArchiveHeaderSize + k * kRecord + 512));
    }
    return facts;
  }

  // Reads the file afresh on each call, so it shows what has reached the disk even while set_
  // holds the archive open. The index k must be below the entry count, as the copy is not
  // bounds-checked.
  ArchiveEntry recordOf(std::string_view archive, size_t k) const {
    const std::string bytes = fileBytes(archive);
    ArchiveEntryBytes record{};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(kArchiveHeaderSize + k * kRecord), kRecord,
                record.begin());
    ArchiveEntry entry;
    EXPECT_TRUE(decodeArchiveEntry(record, entry));
    return entry;
  }

  // Closes the archive again before returning, because a later add or delete in the same test
  // would be refused while it is open. The archive must not be open already when this is called.
  std::string readBack(std::string_view archive, std::string_view entry) {
    EXPECT_GE(set_.openArchive(archive, 0), 0);
    std::string bytes = readEntry(archive, entry);
    set_.closeArchive(archive);
    return bytes;
  }
};

TEST_F(ArchiveWriterTest, NewArchiveIsAHeaderOnly) {
  ASSERT_TRUE(set_.createArchiveFile("New.qvr"));
  // The explicit length 28 keeps the NULs, at which a plain literal would end. The 13 tag
  // characters are padded to 20, the entry count is 0, and the size field holds 0x1C, which is 28:
  // the header counts itself.
  EXPECT_EQ(fileBytes("New.qvr"), std::string("qvr File 1.00\0\0\0\0\0\0\0\0\0\0\0\x1C\0\0\0", 28));
  ASSERT_EQ(set_.openArchive("New.qvr", 0), 0);
  EXPECT_EQ(set_.getArchiveEntryName(0, 0), std::nullopt);
}

TEST_F(ArchiveWriterTest, CreateDoesNotReplaceAnExistingFile) {
  writeFile("Old.qvr", "keep me");
  // The different spelling must still find Old.qvr, so names match without regard to case even
  // where the file system tells them apart. A path that climbs out of the folder is refused with
  // the same error.
  EXPECT_FALSE(set_.createArchiveFile("old.QVR"));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen);
  EXPECT_EQ(fileBytes("Old.qvr"), "keep me");
  EXPECT_FALSE(set_.createArchiveFile("../Escape.qvr"));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen);
}

TEST_F(ArchiveWriterTest, AddingPlacesDataAfterTheGrowingDirectory) {
  makeArchive("Game.qvr", {{.fileName = "ten.bin", .bytes = "0123456789"}});
  FileFacts facts = factsOf("Game.qvr");
  // One record puts the data at 28 + 532 = 560, and ten bytes end it at 570.
  EXPECT_EQ(facts.dataOffsets, (std::vector<int32_t>{560}));
  EXPECT_EQ(facts.fileSize, 570);

  writeFile("three.bin", "abc");
  ASSERT_TRUE(set_.addArchiveEntry("Game.qvr", "three.bin", 0, 0, 0));
  facts = factsOf("Game.qvr");
  EXPECT_EQ(facts.entryCount, 2);
  // The second record pushes the first entry's data up by 532, from 560 to 1092. The new bytes
  // follow it at 1102, and the file ends at 1105.
  EXPECT_EQ(facts.dataOffsets, (std::vector<int32_t>{1092, 1102}));
  EXPECT_EQ(facts.fileSize, 1105);
  EXPECT_EQ(facts.length, 1105u);
  EXPECT_EQ(readBack("Game.qvr", "ten.bin"), "0123456789");
  EXPECT_EQ(readBack("Game.qvr", "three.bin"), "abc");
}

// With three records the data starts at 28 + 3 x 532 = 1624. Only the entries behind the replaced
// one move, by the difference in size: growing from 10 to 15 bytes takes b.bin from 1634 to 1639,
// shrinking to 2 takes it to 1626.
TEST_F(ArchiveWriterTest, AddingTheSamePathReplacesTheEntryInPlace) {
  struct Case {
    std::string newBytes;
    std::vector<int32_t> offsets;
    int32_t fileSize;
  };
  const std::vector<Case> cases = {
      {"0123456789ABCDE", {1624, 1639, 1642}, 1644},  // grows
      {"xy", {1624, 1626, 1629}, 1631},               // shrinks: the file is cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newBytes);
    // Both cases must start from the same three entries, so the archive changed by the previous
    // case is removed first.
    std::filesystem::remove(folder_.path() / "Game.qvr");
    makeArchive("Game.qvr", {{.fileName = "a.bin", .bytes = "0123456789"},
                             {.fileName = "b.bin", .bytes = "abc"},
                             {.fileName = "c.bin", .bytes = "zz"}});
    ASSERT_EQ(factsOf("Game.qvr").dataOffsets, (std::vector<int32_t>{1624, 1634, 1637}));
    writeFile("a.bin", c.newBytes);
    // The upper-case spelling matches both the source file and the existing entry. The replacement
    // keeps record 0 but takes its names and kind from this call, so the stored name becomes
    // A.BIN.
    ASSERT_TRUE(set_.addArchiveEntry("Game.qvr", "A.BIN", 1, 0, 0));

    const FileFacts facts = factsOf("Game.qvr");
    EXPECT_EQ(facts.entryCount, 3);
    EXPECT_EQ(facts.dataOffsets, c.offsets);
    EXPECT_EQ(facts.fileSize, c.fileSize);
    EXPECT_EQ(facts.length, static_cast<size_t>(facts.fileSize));
    const ArchiveEntry replaced = recordOf("Game.qvr", 0);
    EXPECT_EQ(replaced.entryName, "A.BIN");
    EXPECT_EQ(replaced.secondName, "A.BIN");
    EXPECT_EQ(replaced.kind, 1);
    EXPECT_EQ(readBack("Game.qvr", "a.bin"), c.newBytes);
    EXPECT_EQ(readBack("Game.qvr", "b.bin"), "abc");
    EXPECT_EQ(readBack("Game.qvr", "c.bin"), "zz");
  }
}

TEST_F(ArchiveWriterTest, EntryNameDropsTheSourceFolders) {
  folder_.makeFolder("art/units");
  writeFile("art/units/tank.bmp", "T");
  makeArchive("Game.qvr", {});
  // Mixes both separators on purpose: the entry name is what follows the last of either kind,
  // while the second name keeps the path exactly as passed.
  ASSERT_TRUE(set_.addArchiveEntry("Game.qvr", "art\\units/tank.bmp", 3, 1, 0));
  const ArchiveEntry entry = recordOf("Game.qvr", 0);
  EXPECT_EQ(entry.entryName, "tank.bmp");
  EXPECT_EQ(entry.secondName, "art\\units/tank.bmp");
  // For a single byte the checksum equals the byte's own value, so no helper is needed to state
  // the expectation.
  EXPECT_EQ(entry.checksum, 'T');
  EXPECT_EQ(entry.checksumFlag, 1);
}

TEST_F(ArchiveWriterTest, DeletingRemovesTheRecordAndTheBytes) {
  makeArchive("Game.qvr", {{.fileName = "a.bin", .bytes = "0123456789"},
                           {.fileName = "b.bin", .bytes = "abc"},
                           {.fileName = "c.bin", .bytes = "zz"}});
  ASSERT_TRUE(set_.deleteArchiveEntry("Game.qvr", "B.bin"));
  FileFacts facts = factsOf("Game.qvr");
  // Losing one record lowers the data by 532, and c.bin also closes the 3-byte hole left by b.bin:
  // 1637 - 532 - 3 = 1102.
  EXPECT_EQ(facts.dataOffsets, (std::vector<int32_t>{1092, 1102}));
  EXPECT_EQ(facts.fileSize, 1104);
  EXPECT_EQ(facts.length, 1104u);
  EXPECT_EQ(readBack("Game.qvr", "a.bin"), "0123456789");
  EXPECT_EQ(readBack("Game.qvr", "c.bin"), "zz");

  // A second delete of the same name finds nothing, reports that, and must not shorten the file
  // again.
  EXPECT_FALSE(set_.deleteArchiveEntry("Game.qvr", "b.bin"));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNoSuchEntry);
  EXPECT_EQ(factsOf("Game.qvr").length, 1104u);

  // Deleting down to zero entries has to give back a bare header, byte for byte the same as a
  // newly created archive, with no leftover data or stale size.
  ASSERT_TRUE(set_.deleteArchiveEntry("Game.qvr", "a.bin"));
  ASSERT_TRUE(set_.deleteArchiveEntry("Game.qvr", "c.bin"));
  ASSERT_TRUE(set_.createArchiveFile("Fresh.qvr"));
  EXPECT_EQ(fileBytes("Game.qvr"), fileBytes("Fresh.qvr"));
}

// The line break in the text would show up any newline translation on the way in or out.
TEST_F(ArchiveWriterTest, ScrambledEntryStoresScrambledBytesAndReadsPlain) {
  const std::string plain = "plain\r\nbytes";
  makeArchive("Game.qvr", {{.fileName = "s.txt", .bytes = plain, .kind = 1, .checksumFlag = 1, .scrambledFlag = 1}});
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 2)
      << "the archive and its source only: no temporary file stays behind";

  std::vector<uint8_t> expectedStored(plain.begin(), plain.end());
  // Builds the expected bytes with the same table the writer uses. The checksum is taken over
  // these stored bytes, not over the plain text, so it can be verified without unscrambling first.
  scrambleBytes(expectedStored);
  const std::string file = fileBytes("Game.qvr");
  EXPECT_EQ(file.substr(560), test::asText(expectedStored));
  EXPECT_EQ(recordOf("Game.qvr", 0).checksum, archiveChecksum(expectedStored));
  EXPECT_EQ(readBack("Game.qvr", "s.txt"), plain);
}

// Whatever working file a scrambled add needs, it must not collide with or overwrite a file that
// already lies in the folder.
TEST_F(ArchiveWriterTest, AFileOfAnyNameInTheFolderNeitherStopsAScrambledAddNorIsTouched) {
  makeArchive("Game.qvr", {});
  writeFile("tempfile.qvr", "someone else's");
  writeFile("s.txt", "text");
  EXPECT_TRUE(set_.addArchiveEntry("Game.qvr", "s.txt", 1, 0, 1));
  EXPECT_EQ(fileBytes("tempfile.qvr"), "someone else's");
  EXPECT_EQ(readBack("Game.qvr", "s.txt"), "text");
}

TEST_F(ArchiveWriterTest, WritersRefuseAnOpenOrMissingArchiveAndAMissingSource) {
  makeArchive("Game.qvr", {{.fileName = "a.bin", .bytes = "a"}});
  const std::string before = fileBytes("Game.qvr");
  writeFile("b.bin", "b");
  // Opened under another spelling, so the check for an open archive must ignore case too. The
  // archive has to be closed below before the remaining cases, or they would fail for being open
  // and not for what is missing.
  ASSERT_EQ(set_.openArchive("GAME.qvr", 0), 0);
  EXPECT_FALSE(set_.addArchiveEntry("Game.qvr", "b.bin", 0, 0, 0));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorAlreadyOpen);
  EXPECT_FALSE(set_.deleteArchiveEntry("Game.qvr", "a.bin"));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorAlreadyOpen);
  EXPECT_EQ(fileBytes("Game.qvr"), before);
  ASSERT_TRUE(set_.closeArchive("Game.qvr"));

  struct Case {
    const char* archive;
    const char* source;
  };
  // Each case has a single cause: no such archive, no such source, or a source that is a folder.
  // They share one error code.
  for (const Case c : {Case{"Missing.qvr", "b.bin"}, Case{"Game.qvr", "missing.bin"}, Case{"Game.qvr", "."}}) {
    EXPECT_FALSE(set_.addArchiveEntry(c.archive, c.source, 0, 0, 0)) << c.archive << " " << c.source;
    EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen) << c.archive << " " << c.source;
  }
  EXPECT_FALSE(set_.deleteArchiveEntry("Missing.qvr", "a.bin"));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen);
  EXPECT_EQ(fileBytes("Game.qvr"), before);
}

// Archives the writers cannot rewrite without moving some entry's bytes
// elsewhere: each writer refuses them and leaves the file as it was.
struct UnsoundArchive {
  const char* name;
  ArchiveHeader header;
  std::vector<ArchiveEntry> directory;
  // The error expected from each of the three writer calls, so the layout check must give the same
  // answer for an add, a replace and a delete.
  int32_t error;
};

// GoogleTest finds this overload by the argument's type and prints the short name in place of a
// dump of the object.
void PrintTo(const UnsoundArchive& archive, std::ostream* out) { *out << archive.name; }

class UnsoundArchiveTest : public ArchiveWriterTest, public testing::WithParamInterface<UnsoundArchive> {};

// Uses one name for both name fields and leaves the rest at its defaults, so a layout is described
// by offsets and sizes alone.
ArchiveEntry entryAt(const char* name, int32_t dataOffset, int32_t size) {
  return ArchiveEntry{.dataOffset = dataOffset, .entryName = name, .secondName = name, .size = size};
}

// Two records: the data starts at 28 + 2 x 532 = 1092 and holds 10 bytes.
INSTANTIATE_TEST_SUITE_P(
    Layouts, UnsoundArchiveTest,
    testing::Values(
        UnsoundArchive{"HeaderSizeShort", {.entryCount = 2, .fileSize = 1100},
                       {entryAt("a.bin", 1092, 4), entryAt("b.bin", 1096, 6)}, kArchiveErrorSizeMismatch},
        UnsoundArchive{"HeaderSizeLong", {.entryCount = 2, .fileSize = 100000},
                       {entryAt("a.bin", 1092, 4), entryAt("b.bin", 1096, 6)}, kArchiveErrorSizeMismatch},
        UnsoundArchive{"OutOfDataOrder", {.entryCount = 2, .fileSize = 1102},
                       {entryAt("a.bin", 1098, 4), entryAt("b.bin", 1092, 6)}, kArchiveErrorShortRead},
        UnsoundArchive{"Overlapping", {.entryCount = 2, .fileSize = 1102},
                       {entryAt("a.bin", 1092, 6), entryAt("b.bin", 1096, 6)}, kArchiveErrorShortRead},
        UnsoundArchive{"PastTheEnd", {.entryCount = 2, .fileSize = 1102},
                       {entryAt("a.bin", 1092, 4), entryAt("b.bin", 1096, 7)}, kArchiveErrorShortRead},
        UnsoundArchive{"InsideTheDirectory", {.entryCount = 2, .fileSize = 1102},
                       {entryAt("a.bin", 28, 4), entryAt("b.bin", 1096, 6)}, kArchiveErrorShortRead},
        UnsoundArchive{"SumPast32Bits", {.entryCount = 2, .fileSize = 1102},
                       {entryAt("a.bin", 1092, 4), entryAt("b.bin", 2147483647, 2147483647)},
                       kArchiveErrorShortRead}),
    [](const testing::TestParamInfo<UnsoundArchive>& info) { return std::string(info.param.name); });

// The first two layouts give a header size other than the real 1102. The others have the right
// size but bad ranges: in Overlapping a.bin ends at 1098, past b.bin's start at 1096, and in
// PastTheEnd b.bin ends at 1103. In SumPast32Bits offset plus size is 4294967294, so the end must
// be computed in more than 32 signed bits or it wraps and seems to fit.
TEST_P(UnsoundArchiveTest, EveryWriterRefusesItAndChangesNothing) {
  const UnsoundArchive& unsound = GetParam();
  const std::string bytes = test::rawArchive(unsound.header, unsound.directory, "0123456789");
  writeFile("Bad.qvr", bytes);
  writeFile("new.bin", "new");
  // Shares its name with an entry in the archive, so the second add takes the replace path.
  writeFile("a.bin", "replacement");
  EXPECT_FALSE(set_.addArchiveEntry("Bad.qvr", "new.bin", 0, 0, 0));
  EXPECT_EQ(set_.getArchiveError(), unsound.error);
  EXPECT_FALSE(set_.addArchiveEntry("Bad.qvr", "a.bin", 0, 0, 0)) << "a replace";
  EXPECT_EQ(set_.getArchiveError(), unsound.error);
  EXPECT_FALSE(set_.deleteArchiveEntry("Bad.qvr", "b.bin"));
  EXPECT_EQ(set_.getArchiveError(), unsound.error);
  EXPECT_EQ(fileBytes("Bad.qvr"), bytes);
  // A slot left behind after a refusal would make later writes fail as already open.
  EXPECT_EQ(set_.findArchive("Bad.qvr"), -1) << "the writer's slot was closed again";
}

TEST_F(ArchiveWriterTest, GapsBetweenEntriesSurviveEveryWriter) {
  // Bytes no entry owns, before and between the entries, stay where they are.
  const std::string bytes = test::rawArchive(ArchiveHeader{.entryCount = 2, .fileSize = 1102},
                                             {entryAt("a.bin", 1094, 3), entryAt("b.bin", 1099, 3)}, "..aaa..bbb");
  writeFile("Gaps.qvr", bytes);
  writeFile("c.bin", "cc");
  ASSERT_TRUE(set_.addArchiveEntry("Gaps.qvr", "c.bin", 0, 0, 0));
  ASSERT_TRUE(set_.deleteArchiveEntry("Gaps.qvr", "a.bin"));
  EXPECT_EQ(readBack("Gaps.qvr", "b.bin"), "bbb");
  EXPECT_EQ(readBack("Gaps.qvr", "c.bin"), "cc");
  // The add makes three records and the delete leaves two, so the data starts at 1092 again.
  // Removing aaa joins the two gaps of two bytes into four dots, and cc follows bbb.
  EXPECT_EQ(fileBytes("Gaps.qvr").substr(28 + 2 * kRecord), "....bbbcc");
}

TEST_F(ArchiveWriterTest, AWriteThatFailsPartWayLeavesTheArchiveAsItWas) {
  makeArchive("Game.qvr", {{.fileName = "a.bin", .bytes = "0123456789"}, {.fileName = "b.bin", .bytes = "abc"}});
  const std::string before = fileBytes("Game.qvr");
  // Both sources are larger than the limit of 8192 bytes, so they have to be written before it is
  // set.
  writeFile("big.bin", std::string(20000, 'x'));
  writeFile("a.bin", std::string(20000, 'y'));
  {
    const test::FileSizeLimit limit(8192);
    EXPECT_FALSE(set_.addArchiveEntry("Game.qvr", "big.bin", 0, 0, 0));
    EXPECT_EQ(set_.getArchiveError(), kArchiveErrorSizeMismatch);
    // A scrambled replace differs from the plain add above in both ways, as it scrambles the
    // source and overwrites an existing entry. It must fail just as completely.
    EXPECT_FALSE(set_.addArchiveEntry("Game.qvr", "a.bin", 0, 0, 1)) << "a scrambled replace";
  }
  EXPECT_EQ(fileBytes("Game.qvr"), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 4)
      << "the archive and the three sources only: no temporary file stays behind";
  // Once the limit is gone the archive must still open, with its entries in the old order and
  // readable.
  ASSERT_GE(set_.openArchive("Game.qvr", 0), 0);
  EXPECT_EQ(set_.getArchiveEntryName(0, 0).value_or(""), "a.bin");
  EXPECT_EQ(set_.getArchiveEntryName(0, 1).value_or(""), "b.bin");
  EXPECT_EQ(readEntry("Game.qvr", "b.bin"), "abc");
}

TEST_F(ArchiveWriterTest, ASourceThatReportsNoSizeIsReadToItsEnd) {
  makeArchive("Game.qvr", {});
  // Files under /proc report a size of 0 although they have content, so a writer that trusts the
  // reported size would store an empty entry. The content varies, hence only a size above 0 is
  // expected.
  ASSERT_TRUE(set_.addArchiveEntry("Game.qvr", "/proc/self/status", 0, 0, 0));
  EXPECT_GT(recordOf("Game.qvr", 0).size, 0);
  EXPECT_EQ(recordOf("Game.qvr", 0).entryName, "status");
}

TEST_F(ArchiveWriterTest, ChecksumFlagIsWrittenIntoAnOpenArchive) {
  makeArchive("Game.qvr", {{.fileName = "a.bin", .bytes = "0123456789"}, {.fileName = "b.bin", .bytes = "abc"}});
  ASSERT_EQ(set_.openArchive("Game.qvr", 0), 0);
  const int32_t stream = set_.openArchiveEntry("Game.qvr", "b.bin");
  ASSERT_TRUE(set_.setArchiveEntryChecksumFlag(stream, 1));
  // The flag must be in the file at once, without waiting for the archive to be closed, and the
  // neighbouring record must not change.
  EXPECT_EQ(recordOf("Game.qvr", 1).checksumFlag, 1);
  EXPECT_EQ(recordOf("Game.qvr", 0).checksumFlag, 0);

  // The next open verifies: a damaged byte now keeps the entry shut.
  std::string damaged = fileBytes("Game.qvr");
  // b.bin starts at 1092 + 10 = 1102, so this spoils its first byte and leaves the directory
  // intact.
  damaged[1102] = 'X';
  writeFile("Game.qvr", damaged);
  EXPECT_EQ(set_.openArchiveEntry("Game.qvr", "b.bin"), -1);
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorChecksum);
  // Setting the flag again verifies first; clearing it does not.
  EXPECT_FALSE(set_.setArchiveEntryChecksumFlag(stream, 1));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorChecksum);
  EXPECT_TRUE(set_.setArchiveEntryChecksumFlag(stream, 0));
  EXPECT_EQ(recordOf("Game.qvr", 1).checksumFlag, 0);
  // Clearing the flag leaves the stored checksum alone: it still belongs to abc, not to the
  // damaged bytes now in the file.
  EXPECT_EQ(recordOf("Game.qvr", 1).checksum, archiveChecksum(std::vector<uint8_t>{'a', 'b', 'c'}));

  EXPECT_FALSE(set_.setArchiveEntryChecksumFlag(stream + 1, 1));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNoSuchEntry);
}

TEST_F(ArchiveWriterTest, AChecksumFlagGoesToTheStreamsOwnRecordOnly) {
  // Two entries made from one source, as only a hand-made archive holds them:
  // the later record keeps pointing at its own bytes.
  ArchiveEntry first = entryAt("a.bin", 1092, 3);
  ArchiveEntry second = entryAt("b.bin", 1095, 4);
  first.secondName = second.secondName = "art\\same.bin";
  // Setting the flag verifies the entry first, so the first record needs a true checksum. The
  // second is not flagged and keeps the default.
  first.checksum = archiveChecksum(std::vector<uint8_t>{'a', 'a', 'a'});
  writeFile("Twins.qvr", test::rawArchive(ArchiveHeader{.entryCount = 2, .fileSize = 1099}, {first, second},
                                          "aaabbbb"));
  ASSERT_EQ(set_.openArchive("Twins.qvr", 0), 0);
  // The records share their second name, so choosing the record by that name could flag or
  // overwrite the wrong one. The stream has to lead to record 0 alone.
  ASSERT_TRUE(set_.setArchiveEntryChecksumFlag(set_.openArchiveEntry("Twins.qvr", "a.bin"), 1));
  EXPECT_EQ(recordOf("Twins.qvr", 0).checksumFlag, 1);
  const ArchiveEntry later = recordOf("Twins.qvr", 1);
  EXPECT_EQ(later.checksumFlag, 0);
  EXPECT_EQ(later.dataOffset, 1095);
  EXPECT_EQ(later.size, 4);
}

TEST_F(ArchiveWriterTest, AChecksumFlagWriteThatFailsLeavesTheArchiveAsItWas) {
  makeArchive("Game.qvr", {{.fileName = "a.bin", .bytes = std::string(9000, 'a')}});
  const std::string before = fileBytes("Game.qvr");
  ASSERT_EQ(set_.openArchive("Game.qvr", 0), 0);
  const int32_t stream = set_.openArchiveEntry("Game.qvr", "a.bin");
  {
    // The flag lies at byte 28 + 528 = 556, below the limit, but the whole archive takes 560 +
    // 9000 = 9560 bytes. The expected failure therefore depends on the change being made by
    // writing the archive out in full.
    const test::FileSizeLimit limit(4096);
    EXPECT_FALSE(set_.setArchiveEntryChecksumFlag(stream, 1));
    EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen);
  }
  EXPECT_EQ(fileBytes("Game.qvr"), before);
}

}  // namespace
