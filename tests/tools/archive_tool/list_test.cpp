/*
 * Runs the archive tool's list and extract operations on archives built on the spot, then checks
 * exit status, standard output and error text. Small images come from name and content pairs,
 * while the 40,000-entry image is laid out by hand so that entry numbers go beyond 32,767. A
 * listing line is the name, the size and the kind, separated by tabs, in directory order.
 * Successful runs must exit with 0 and failed ones with 1.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <sstream>
#include <string>

#include "archive_tool_fixture.h"

namespace vostrel::test {
namespace {

using ::testing::HasSubstr;

using ListTest = ArchiveToolTest;

constexpr size_t kManyEntries = 40'000;

std::string manyEntryName(size_t k) { return "entry" + std::to_string(k) + ".bmp"; }

// Entry k holds k % 3 bytes; the directory is laid out directly, since
// appending moves every earlier offset each time.
ArchiveImage manyEntries() {
  // The running offset starts just past a directory of 40,000 entries and grows by the size of the
  // entry just written, so offsets and data stay in step. Entry 5, for example, holds two bytes of
  // value 5 and has kind 0.
  ArchiveImage image;
  image.directory.resize(kManyEntries);
  int64_t offset = archiveDirectoryEnd(static_cast<int64_t>(kManyEntries));
  for (size_t k = 0; k < kManyEntries; ++k) {
    ArchiveEntry& entry = image.directory[k];
    entry.entryName = manyEntryName(k);
    entry.secondName = "art/" + entry.entryName;
    entry.dataOffset = static_cast<int32_t>(offset);
    entry.size = static_cast<int32_t>(k % 3);
    entry.kind = static_cast<int32_t>(k % 5);
    image.data.insert(image.data.end(), static_cast<size_t>(entry.size), static_cast<uint8_t>(k));
    offset += entry.size;
  }
  return image;
}

TEST_F(ListTest, ListsEachEntrysOwnSizeAndKindInDirectoryOrder) {
  const std::string archive =
      writeArchive("Game.qvr", plainImage({{"unit.bmp", "abc"}, {"UNIT.BMP", "abcdef"}, {"empty", ""}}));

  const ToolRun run = list(archive);

  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.out, "unit.bmp\t3\t0\nUNIT.BMP\t6\t0\nempty\t0\t0\n");
  EXPECT_EQ(run.errors, "");
}

TEST_F(ListTest, ListsEveryOneOfFortyThousandEntriesInOrder) {
  const std::string archive = writeArchive("Many.qvr", manyEntries());

  const ToolRun run = list(archive);

  ASSERT_EQ(run.status, 0) << run.errors;
  std::istringstream lines(run.out);
  std::string line;
  size_t k = 0;
  for (; std::getline(lines, line); ++k) {
    // The assertion stops at the first wrong line, so one slip in the order does not report
    // thousands of failures.
    ASSERT_EQ(line, manyEntryName(k) + "\t" + std::to_string(k % 3) + "\t" + std::to_string(k % 5)) << "line " << k;
  }
  // The loop also ends quietly on short or empty output, so only this count shows that no entry is
  // missing.
  EXPECT_EQ(k, kManyEntries);
}

TEST_F(ListTest, EntriesPastThe16BitCountAreExtractedByName) {
  const std::string archive = writeArchive("Many.qvr", manyEntries());
  folder_.makeFolder("out");

  // Both numbers are above 32,767 and leave remainder 2 when divided by 3, so each file has two
  // bytes to compare: 0x3E for 39,998 and zero for 32,768.
  const ToolRun run = extract(archive, path("out"), {manyEntryName(39'998), manyEntryName(32'768)});

  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(fileBytes("out/" + manyEntryName(39'998)), std::string(2, static_cast<char>(39'998 & 0xFF)));
  EXPECT_EQ(fileBytes("out/" + manyEntryName(32'768)), std::string(2, static_cast<char>(32'768 & 0xFF)));
}

TEST_F(ListTest, ShowsControlCharactersOfNamesEscaped) {
  const std::string archive = writeArchive("Game.qvr", plainImage({{"a\tb\nc\x7f", "x"}}));

  const ToolRun run = list(archive);

  EXPECT_EQ(run.status, 0) << run.errors;
  // A raw tab or newline in a name would look like a field or line separator, so the name must
  // come out as two-digit uppercase hex escapes.
  EXPECT_EQ(run.out, "a\\x09b\\x0Ac\\x7F\t1\t0\n");
}

TEST_F(ListTest, AMissingArchiveFailsWithTheSystemsReason) {
  const ToolRun run = list(path("missing.qvr"));

  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.errors, HasSubstr("vostrel-archive: cannot open the archive '" + path("missing.qvr") +
                                    "': error 3001 (a file cannot be opened or created"));
  EXPECT_THAT(run.errors, HasSubstr("): No such file or directory\n"));
}

TEST_F(ListTest, AFileThatIsNoArchiveFailsWithTheTagsCode) {
  const std::string notArchive = writeFile("notes.txt", std::string(40, 'x'));

  const ToolRun run = list(notArchive);

  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.errors, HasSubstr("error 3009 (the file is not a picture archive"));
}

}  // namespace
}  // namespace vostrel::test
