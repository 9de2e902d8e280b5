#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/archive_fixture.h"
#include "gfx/archives/archive_checksum.h"
#include "gfx/archives/archive_set.h"
#include "gfx/archives/scramble_tables.h"

using namespace vostrel;

namespace {

constexpr size_t kRecord = kArchiveEntryRecordSize;

// The directory facts of an archive file, read straight from its bytes.
struct FileFacts {
  int32_t entryCount;
  int32_t fileSize;
  std::vector<int32_t> dataOffsets;
  size_t length;
};

class ArchiveWriterTest : public test::ArchiveTest {
protected:
  FileFacts factsOf(std::string_view archive) const {
    const std::string bytes = fileBytes(archive);
    FileFacts facts{.entryCount = test::readLittleEndian32(bytes, 20),
                    .fileSize = test::readLittleEndian32(bytes, 24),
                    .dataOffsets = {},
                    .length = bytes.size()};
    for (int32_t k = 0; k < facts.entryCount; ++k) {
      facts.dataOffsets.push_back(test::readLittleEndian32(bytes, kArchiveHeaderSize + k * kRecord + 512));
    }
    return facts;
  }

  ArchiveEntry recordOf(std::string_view archive, size_t k) const {
    const std::string bytes = fileBytes(archive);
    ArchiveEntryBytes record{};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(kArchiveHeaderSize + k * kRecord), kRecord,
                record.begin());
    ArchiveEntry entry;
    EXPECT_TRUE(decodeArchiveEntry(record, entry));
    return entry;
  }

  std::string readBack(std::string_view archive, std::string_view entry) {
    EXPECT_GE(set_.openArchive(archive, 0), 0);
    std::string bytes = readEntry(archive, entry);
    set_.closeArchive(archive);
    return bytes;
  }
};

}  // namespace

TEST_F(ArchiveWriterTest, NewArchiveIsAHeaderOnly) {
  ASSERT_TRUE(set_.createArchiveFile("New.qvr"));
  EXPECT_EQ(fileBytes("New.qvr"), std::string("qvr File 1.00\0\0\0\0\0\0\0\0\0\0\0\x1C\0\0\0", 28));
  ASSERT_EQ(set_.openArchive("New.qvr", 0), 0);
  EXPECT_EQ(set_.getArchiveEntryName(0, 0), std::nullopt);
}

TEST_F(ArchiveWriterTest, CreateDoesNotReplaceAnExistingFile) {
  writeFile("Old.qvr", "keep me");
  EXPECT_FALSE(set_.createArchiveFile("old.QVR"));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen);
  EXPECT_EQ(fileBytes("Old.qvr"), "keep me");
  EXPECT_FALSE(set_.createArchiveFile("../Escape.qvr"));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen);
}

TEST_F(ArchiveWriterTest, AddingPlacesDataAfterTheGrowingDirectory) {
  makeArchive("Game.qvr", {{.fileName = "ten.bin", .bytes = "0123456789"}});
  FileFacts facts = factsOf("Game.qvr");
  EXPECT_EQ(facts.dataOffsets, (std::vector<int32_t>{560}));
  EXPECT_EQ(facts.fileSize, 570);

  writeFile("three.bin", "abc");
  ASSERT_TRUE(set_.addArchiveEntry("Game.qvr", "three.bin", 0, 0, 0));
  facts = factsOf("Game.qvr");
  EXPECT_EQ(facts.entryCount, 2);
  EXPECT_EQ(facts.dataOffsets, (std::vector<int32_t>{1092, 1102}));
  EXPECT_EQ(facts.fileSize, 1105);
  EXPECT_EQ(facts.length, 1105u);
  EXPECT_EQ(readBack("Game.qvr", "ten.bin"), "0123456789");
  EXPECT_EQ(readBack("Game.qvr", "three.bin"), "abc");
}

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
    std::filesystem::remove(folder_.path() / "Game.qvr");
    makeArchive("Game.qvr", {{.fileName = "a.bin", .bytes = "0123456789"},
                             {.fileName = "b.bin", .bytes = "abc"},
                             {.fileName = "c.bin", .bytes = "zz"}});
    ASSERT_EQ(factsOf("Game.qvr").dataOffsets, (std::vector<int32_t>{1624, 1634, 1637}));
    writeFile("a.bin", c.newBytes);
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
  ASSERT_TRUE(set_.addArchiveEntry("Game.qvr", "art\\units/tank.bmp", 3, 1, 0));
  const ArchiveEntry entry = recordOf("Game.qvr", 0);
  EXPECT_EQ(entry.entryName, "tank.bmp");
  EXPECT_EQ(entry.secondName, "art\\units/tank.bmp");
  EXPECT_EQ(entry.checksum, 'T');
  EXPECT_EQ(entry.checksumFlag, 1);
}

TEST_F(ArchiveWriterTest, DeletingRemovesTheRecordAndTheBytes) {
  makeArchive("Game.qvr", {{.fileName = "a.bin", .bytes = "0123456789"},
                           {.fileName = "b.bin", .bytes = "abc"},
                           {.fileName = "c.bin", .bytes = "zz"}});
  ASSERT_TRUE(set_.deleteArchiveEntry("Game.qvr", "B.bin"));
  FileFacts facts = factsOf("Game.qvr");
  EXPECT_EQ(facts.dataOffsets, (std::vector<int32_t>{1092, 1102}));
  EXPECT_EQ(facts.fileSize, 1104);
  EXPECT_EQ(facts.length, 1104u);
  EXPECT_EQ(readBack("Game.qvr", "a.bin"), "0123456789");
  EXPECT_EQ(readBack("Game.qvr", "c.bin"), "zz");

  EXPECT_FALSE(set_.deleteArchiveEntry("Game.qvr", "b.bin"));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNoSuchEntry);
  EXPECT_EQ(factsOf("Game.qvr").length, 1104u);

  ASSERT_TRUE(set_.deleteArchiveEntry("Game.qvr", "a.bin"));
  ASSERT_TRUE(set_.deleteArchiveEntry("Game.qvr", "c.bin"));
  ASSERT_TRUE(set_.createArchiveFile("Fresh.qvr"));
  EXPECT_EQ(fileBytes("Game.qvr"), fileBytes("Fresh.qvr"));
}

TEST_F(ArchiveWriterTest, ScrambledEntryStoresScrambledBytesAndReadsPlain) {
  const std::string plain = "plain\r\nbytes";
  makeArchive("Game.qvr", {{.fileName = "s.txt", .bytes = plain, .kind = 1, .checksumFlag = 1, .scrambledFlag = 1}});
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / kArchiveTempFileName));

  std::vector<uint8_t> expectedStored(plain.begin(), plain.end());
  scrambleBytes(expectedStored);
  const std::string file = fileBytes("Game.qvr");
  EXPECT_EQ(file.substr(560), test::asText(expectedStored));
  EXPECT_EQ(recordOf("Game.qvr", 0).checksum, archiveChecksum(expectedStored));
  EXPECT_EQ(readBack("Game.qvr", "s.txt"), plain);
}

TEST_F(ArchiveWriterTest, LeftoverTemporaryFileStopsAScrambledAdd) {
  makeArchive("Game.qvr", {});
  const std::string before = fileBytes("Game.qvr");
  writeFile(kArchiveTempFileName, "someone else's");
  writeFile("s.txt", "text");
  EXPECT_FALSE(set_.addArchiveEntry("Game.qvr", "s.txt", 1, 0, 1));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen);
  EXPECT_EQ(fileBytes("Game.qvr"), before);
  EXPECT_EQ(fileBytes(kArchiveTempFileName), "someone else's");
  EXPECT_EQ(set_.findArchive("Game.qvr"), -1);  // the writer's slot was closed again
}

TEST_F(ArchiveWriterTest, WritersRefuseAnOpenOrMissingArchiveAndAMissingSource) {
  makeArchive("Game.qvr", {{.fileName = "a.bin", .bytes = "a"}});
  const std::string before = fileBytes("Game.qvr");
  writeFile("b.bin", "b");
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
  for (const Case c : {Case{"Missing.qvr", "b.bin"}, Case{"Game.qvr", "missing.bin"}, Case{"Game.qvr", "."}}) {
    EXPECT_FALSE(set_.addArchiveEntry(c.archive, c.source, 0, 0, 0)) << c.archive << " " << c.source;
    EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen) << c.archive << " " << c.source;
  }
  EXPECT_FALSE(set_.deleteArchiveEntry("Missing.qvr", "a.bin"));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen);
  EXPECT_EQ(fileBytes("Game.qvr"), before);
}

TEST_F(ArchiveWriterTest, HostileRecordedSizeStopsTheWriterBeforeItWrites) {
  // The header claims more data than the file holds.
  const std::string hostile = test::rawArchive(
      ArchiveHeader{.entryCount = 1, .fileSize = 100000},
      {ArchiveEntry{.dataOffset = 560, .entryName = "a.bin", .secondName = "a.bin", .size = 3}}, "abc");
  writeFile("Bad.qvr", hostile);
  writeFile("b.bin", "b");
  EXPECT_FALSE(set_.addArchiveEntry("Bad.qvr", "b.bin", 0, 0, 0));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorShortRead);
  EXPECT_FALSE(set_.deleteArchiveEntry("Bad.qvr", "a.bin"));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorShortRead);
  EXPECT_EQ(fileBytes("Bad.qvr"), hostile);
}

TEST_F(ArchiveWriterTest, ChecksumFlagIsWrittenIntoAnOpenArchive) {
  makeArchive("Game.qvr", {{.fileName = "a.bin", .bytes = "0123456789"}, {.fileName = "b.bin", .bytes = "abc"}});
  ASSERT_EQ(set_.openArchive("Game.qvr", 0), 0);
  const int32_t stream = set_.openArchiveEntry("Game.qvr", "b.bin");
  ASSERT_TRUE(set_.setArchiveEntryChecksumFlag(stream, 1));
  EXPECT_EQ(recordOf("Game.qvr", 1).checksumFlag, 1);
  EXPECT_EQ(recordOf("Game.qvr", 0).checksumFlag, 0);

  // The next open verifies: a damaged byte now keeps the entry shut.
  std::string damaged = fileBytes("Game.qvr");
  damaged[1102] = 'X';
  writeFile("Game.qvr", damaged);
  EXPECT_EQ(set_.openArchiveEntry("Game.qvr", "b.bin"), -1);
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorChecksum);
  // Setting the flag again verifies first; clearing it does not.
  EXPECT_FALSE(set_.setArchiveEntryChecksumFlag(stream, 1));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorChecksum);
  EXPECT_TRUE(set_.setArchiveEntryChecksumFlag(stream, 0));
  EXPECT_EQ(recordOf("Game.qvr", 1).checksumFlag, 0);
  EXPECT_EQ(recordOf("Game.qvr", 1).checksum, archiveChecksum(std::vector<uint8_t>{'a', 'b', 'c'}));

  EXPECT_FALSE(set_.setArchiveEntryChecksumFlag(stream + 1, 1));
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNoSuchEntry);
}
