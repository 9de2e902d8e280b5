/*
 * Feeds damaged archive files to openArchive and checks the error code, the detail number and that
 * no slot stays taken. Helpers build the raw bytes of a header, records and data, and badArchives
 * turns them into a table that one test walks through. The remaining tests cover a tag in other
 * letter case, names with no readable file behind them, and an archive deleted while it is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/files/archive_fixture.h"
#include "gfx/archives/archive_set.h"

using namespace vostrel;

namespace {

constexpr size_t kFirstRecord = kArchiveHeaderSize;

ArchiveEntry emptyEntry(std::string name) { return ArchiveEntry{.entryName = std::move(name), .secondName = ""}; }

// A header of `count` entries in front of the given records and data.
std::string archiveClaiming(int32_t count, const std::vector<ArchiveEntry>& directory, std::string_view data = "") {
  // The count is given apart from the records, so a header can claim more or fewer than really
  // follow.
  return test::rawArchive(ArchiveHeader{.entryCount = count, .fileSize = 0}, directory, data);
}

// Fills one whole name field with 'x', so no NUL is left to end the name. The bytes must reach to
// the end of that field; they are taken by value, so the caller's archive stays intact for the
// next case.
std::string withoutNulIn(std::string bytes, size_t fieldStart) {
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(fieldStart),
            bytes.begin() + static_cast<std::ptrdiff_t>(fieldStart + kArchiveEntryNameSize), 'x');
  return bytes;
}

// The detail is the number of the failing record, counted from 1, or 0 when the failure comes
// before any record.
struct BadArchive {
  const char* what;
  std::string bytes;
  int32_t error;
  int32_t detail;
};

// The offsets follow from a 28-byte header and 532-byte records: one record ends the directory at
// 560, two at 1092. Entry "b" therefore claims bytes 1092 to 1103 of a file that ends at 1102. In
// the overflow case 0x7FFFFFF0 + 0x7FFFFFF0 is 0xFFFFFFE0, which is -32 as a signed 32-bit sum and
// would look smaller than the file size.
std::vector<BadArchive> badArchives() {
  const std::string empty = archiveClaiming(0, {});
  const std::string threeRecords = archiveClaiming(3, {emptyEntry("a"), emptyEntry("b"), emptyEntry("c")});
  const std::string oneRecord = archiveClaiming(1, {emptyEntry("a")}, "data");
  const auto oneEntry = [](ArchiveEntry entry) { return archiveClaiming(1, {entry}, "0123456789"); };
  return {
      {"an empty file", "", kArchiveErrorShortRead, 0},
      {"a 27-byte file", empty.substr(0, 27), kArchiveErrorShortRead, 0},
      {"another version", test::rawArchive({}, {}, "").replace(11, 2, "01"), kArchiveErrorBadTag, 0},
      {"a directory cut in its third record", threeRecords.substr(0, threeRecords.size() - 100),
       kArchiveErrorShortRead, 3},
      {"a count of 0x7FFFFFFF", archiveClaiming(0x7FFFFFFF, {emptyEntry("a"), emptyEntry("b")}),
       kArchiveErrorShortRead, 3},
      {"a negative count", archiveClaiming(-1, {emptyEntry("a")}), kArchiveErrorNoMemory, 0},
      {"a most negative count", archiveClaiming(INT32_MIN, {}), kArchiveErrorNoMemory, 0},
      {"an entry running past the file",
       archiveClaiming(2, {emptyEntry("a"), ArchiveEntry{.dataOffset = 1092, .entryName = "b", .secondName = "",
                                                         .size = 11}},
                       "0123456789"),
       kArchiveErrorShortRead, 2},
      {"a negative data offset", oneEntry({.dataOffset = -1, .entryName = "a", .secondName = "", .size = 1}),
       kArchiveErrorShortRead, 1},
      {"a negative size", oneEntry({.dataOffset = 560, .entryName = "a", .secondName = "", .size = -1}),
       kArchiveErrorShortRead, 1},
      {"an offset and size that overflow 32 bits",
       oneEntry({.dataOffset = 0x7FFFFFF0, .entryName = "a", .secondName = "", .size = 0x7FFFFFF0}),
       kArchiveErrorShortRead, 1},
      {"an entry name without NUL", withoutNulIn(oneRecord, kFirstRecord), kArchiveErrorShortRead, 1},
      {"a second name without NUL", withoutNulIn(oneRecord, kFirstRecord + kArchiveEntryNameSize),
       kArchiveErrorShortRead, 1},
  };
}

class ArchiveOpenFailures : public test::ArchiveTest {};

TEST_F(ArchiveOpenFailures, BadArchivesFailCleanlyAndLeaveNoSlotOpen) {
  makeArchive("Good.qvr", {});
  for (const BadArchive& bad : badArchives()) {
    SCOPED_TRACE(bad.what);
    writeFile("Bad.qvr", bad.bytes);
    // A new set for each case, so no slot or error code carries over from the one before.
    PictureArchiveSet set;
    set.initArchiveSet();
    EXPECT_EQ(set.openArchive("Bad.qvr", 0), -1);
    EXPECT_EQ(set.getArchiveError(), bad.error);
    EXPECT_EQ(set.getArchiveErrorDetail(), bad.detail);
    // The failed open left its slot free: the same name fails the same way, not as already open.
    EXPECT_EQ(set.openArchive("Bad.qvr", 0), -1);
    EXPECT_EQ(set.getArchiveError(), bad.error);
    // Slot 0 is the lowest one, so getting it shows that neither failed open kept it.
    EXPECT_EQ(set.openArchive("Good.qvr", 0), 0);
  }
}

TEST_F(ArchiveOpenFailures, TagInAnotherCaseIsAccepted) {
  writeFile("Upper.qvr", test::rawArchive({}, {}, "").replace(0, 8, "QVR FILE"));
  EXPECT_EQ(set_.openArchive("Upper.qvr", 0), 0);
}

TEST_F(ArchiveOpenFailures, MissingFileOrFolderGives3001) {
  // A folder with an archive's name exists on disk but cannot be read as one, and gives the same
  // code as a missing file.
  folder_.makeFolder("Folder.qvr");
  for (const char* name : {"Missing.qvr", "Folder.qvr"}) {
    EXPECT_EQ(set_.openArchive(name, 0), -1) << name;
    EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen) << name;
  }
}

TEST_F(ArchiveOpenFailures, EntryOfAnArchiveRemovedSinceItsOpenGives3001) {
  makeArchive("Gone.qvr", {{.fileName = "a.bin", .bytes = "abc"}});
  ASSERT_EQ(set_.openArchive("Gone.qvr", 0), 0);
  // The set still counts the archive as open, but opening an entry goes back to the file on disk
  // and fails there.
  std::filesystem::remove(folder_.path() / "Gone.qvr");
  EXPECT_EQ(set_.openArchiveEntry("Gone.qvr", "a.bin"), -1);
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen);
}

}  // namespace
