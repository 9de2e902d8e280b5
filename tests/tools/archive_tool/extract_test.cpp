/*
 * Builds archives in memory, writes them to the temporary folder, extracts them and then looks at
 * the files that appeared and the messages printed. The rule behind most tests is all or nothing:
 * an unknown name, a name that is no plain file name, two entries meant for one file or a failed
 * checksum must leave the target folder empty. Only the chosen entries are held to these checks,
 * so one entry can still be taken from an archive that is refused as a whole.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archive_tool_fixture.h"
#include "gfx/archives/archive_checksum.h"
#include "gfx/archives/scramble_tables.h"

namespace vostrel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using ExtractTest = ArchiveToolTest;

TEST_F(ExtractTest, WritesEveryEntryInItsPlainBytes) {
  ArchiveImage image = plainImage({{"unit.bmp", "unit picture"}, {"empty.txt", ""}});
  std::vector<uint8_t> stored = bytesOf("scrambled text\r\n");
  // Scrambles in place, so from here on `stored` holds the bytes as they lie in the archive.
  scrambleBytes(stored);
  ArchiveEntry scrambled = namedEntry("notes.txt");
  scrambled.kind = 1;
  // The checksum is taken after scrambling because it is the stored bytes that get checked.
  scrambled.checksum = archiveChecksum(stored);
  scrambled.checksumFlag = 1;
  scrambled.scrambledFlag = 1;
  ASSERT_TRUE(appendImageEntry(image, scrambled, stored));
  const std::string archive = writeArchive("Game.qvr", image);
  folder_.makeFolder("out");

  const ToolRun run = extract(archive, path("out"));

  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_THAT(namesIn("out"), ElementsAre("empty.txt", "notes.txt", "unit.bmp"));
  EXPECT_EQ(fileBytes("out/unit.bmp"), "unit picture");
  EXPECT_EQ(fileBytes("out/notes.txt"), "scrambled text\r\n");
  // An entry without bytes still produces a file; fileBytes alone gives no proof of that, but the
  // list of names above does.
  EXPECT_EQ(fileBytes("out/empty.txt"), "");
}

TEST_F(ExtractTest, ReplacesALinkNamedLikeAnEntryInsteadOfWritingThroughIt) {
  const std::string archive = writeArchive("Game.qvr", plainImage({{"unit.bmp", "entry bytes"}}));
  // The link's target lives in a folder of its own, so a write through the link would show up
  // outside the extract folder.
  TempFolder elsewhere;
  const std::filesystem::path target = elsewhere.writeFile("precious.bmp", "precious bytes");
  folder_.makeFolder("out");
  std::filesystem::create_symlink(target, path("out/unit.bmp"));

  // Opening "out/unit.bmp" for writing would follow the link and overwrite "precious.bmp". The
  // link itself has to give way to a new file.
  const ToolRun run = extract(archive, path("out"));

  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(readWholeFile(target), "precious bytes");
  // is_symlink looks at the path itself and does not follow it, so this shows that the link is
  // gone.
  EXPECT_FALSE(std::filesystem::is_symlink(path("out/unit.bmp")));
  EXPECT_EQ(fileBytes("out/unit.bmp"), "entry bytes");
  EXPECT_THAT(namesIn("out"), ElementsAre("unit.bmp"));
  // Nothing else appeared beside the link's target either.
  std::vector<std::string> besideTarget;
  for (const auto& entry : std::filesystem::directory_iterator(elsewhere.path())) {
    besideTarget.push_back(entry.path().filename().string());
  }
  EXPECT_THAT(besideTarget, ElementsAre("precious.bmp"));
}

TEST_F(ExtractTest, RefusesEntriesOfTheSameNameAndWritesNothing) {
  const std::string archive =
      writeArchive("Game.qvr", plainImage({{"other.bmp", "other"}, {"x.bmp", "first"}, {"x.bmp", "second"}}));
  folder_.makeFolder("out");

  const ToolRun run = extract(archive, path("out"));

  EXPECT_EQ(run.status, 1);
  // Messages count entries from 1: the two "x.bmp" stand at indexes 1 and 2 and are reported as
  // entries 2 and 3.
  EXPECT_THAT(run.errors,
              HasSubstr("the entries 'x.bmp' (entry 2) and 'x.bmp' (entry 3) would be written to one file"));
  EXPECT_THAT(run.errors, HasSubstr("nothing was extracted"));
  // "other.bmp" collides with nothing and comes first, yet it is held back too.
  EXPECT_THAT(namesIn("out"), IsEmpty());
}

TEST_F(ExtractTest, RefusesNamesDifferingOnlyInLetterCaseAndWritesNothing) {
  // A case-sensitive file system could hold both files, but the tool treats the names as one.
  const std::string archive = writeArchive(
      "Game.qvr", plainImage({{"Unit.bmp", "first"}, {"other.bmp", "other"}, {"UNIT.BMP", "second"}}));
  folder_.makeFolder("out");

  const ToolRun run = extract(archive, path("out"));

  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.errors,
              HasSubstr("the entries 'Unit.bmp' (entry 1) and 'UNIT.BMP' (entry 3) would be written to one file"));
  EXPECT_THAT(namesIn("out"), IsEmpty());
}

TEST_F(ExtractTest, ReportsEveryGroupOfCollidingNames) {
  // The two groups are interleaved, entries 1, 3 and 5 against 2 and 4, so comparing neighbours
  // only would miss them.
  const std::string archive = writeArchive(
      "Game.qvr", plainImage({{"a.bmp", "1"}, {"b.bmp", "2"}, {"A.BMP", "3"}, {"B.bmp", "4"}, {"a.Bmp", "5"}}));
  folder_.makeFolder("out");

  const ToolRun run = extract(archive, path("out"));

  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.errors, HasSubstr("'a.bmp' (entry 1), 'A.BMP' (entry 3) and 'a.Bmp' (entry 5)"));
  EXPECT_THAT(run.errors, HasSubstr("'b.bmp' (entry 2) and 'B.bmp' (entry 4)"));
  EXPECT_THAT(namesIn("out"), IsEmpty());
}

TEST_F(ExtractTest, AChosenEntryOfANameNoOtherSharesIsStillWritten) {
  const std::string archive = writeArchive(
      "Game.qvr", plainImage({{"Unit.bmp", "first"}, {"other.bmp", "other"}, {"UNIT.BMP", "second"}}));
  folder_.makeFolder("out");

  // The collision check covers just the chosen entries, so the two "unit.bmp" spellings do not
  // matter here.
  const ToolRun run = extract(archive, path("out"), {"OTHER.BMP"});

  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_THAT(namesIn("out"), ElementsAre("other.bmp"));
  EXPECT_EQ(fileBytes("out/other.bmp"), "other");
}

TEST_F(ExtractTest, ANameChoosesTheEntryTheGameReadsUnderIt) {
  // "UNIT.BMP" is the exact name of entry 3, yet entry 1 is taken because the first match counts.
  // Delete goes the other way and takes the last.
  const std::string archive = writeArchive(
      "Game.qvr", plainImage({{"Unit.bmp", "first"}, {"other.bmp", "other"}, {"UNIT.BMP", "second"}}));
  folder_.makeFolder("out");

  // Both names choose the first entry of that name, written once under its own name.
  const ToolRun run = extract(archive, path("out"), {"unit.bmp", "UNIT.BMP"});

  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_THAT(namesIn("out"), ElementsAre("Unit.bmp"));
  EXPECT_EQ(fileBytes("out/Unit.bmp"), "first");
}

TEST_F(ExtractTest, RefusesUnknownEntryNamesAndWritesNothing) {
  const std::string archive = writeArchive("Game.qvr", plainImage({{"unit.bmp", "unit"}}));
  folder_.makeFolder("out");

  // The known name comes first, so all names have to be looked up before the first file is
  // written.
  const ToolRun run = extract(archive, path("out"), {"unit.bmp", "missing.bmp"});

  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.errors, HasSubstr("cannot extract 'missing.bmp' from '" + archive + "': error 3013 (no such entry"));
  EXPECT_THAT(namesIn("out"), IsEmpty());
}

TEST_F(ExtractTest, RefusesNamesThatAreNoPlainFileNames) {
  TempFolder outside;
  const std::string archive = writeArchive(
      "Game.qvr", plainImage({{"../escape.bmp", "a"}, {"sub\\x.bmp", "b"}, {"C:x.bmp", "c"}, {"ok.bmp", "d"}}));
  // The target lies one level down, so "../escape.bmp" would land in "out", where the check below
  // would see it.
  folder_.makeFolder("out/inner");

  const ToolRun all = extract(archive, path("out/inner"));

  EXPECT_EQ(all.status, 1);
  // Each unusable name is reported, not just the first, and the message shows the name as stored.
  EXPECT_THAT(all.errors, HasSubstr("entry 1 '../escape.bmp'"));
  EXPECT_THAT(all.errors, HasSubstr("entry 2 'sub\\x.bmp'"));
  EXPECT_THAT(all.errors, HasSubstr("entry 3 'C:x.bmp'"));
  EXPECT_THAT(namesIn("out"), ElementsAre("inner"));
  EXPECT_THAT(namesIn("out/inner"), IsEmpty());

  // The same archive gives up "ok.bmp" once it is asked for alone.
  const ToolRun one = extract(archive, path("out/inner"), {"ok.bmp"});
  EXPECT_EQ(one.status, 0) << one.errors;
  EXPECT_THAT(namesIn("out/inner"), ElementsAre("ok.bmp"));
}

TEST_F(ExtractTest, ShowsControlCharactersOfNamesEscaped) {
  // The slash gets the name refused, which brings it into a message. The escape character in front
  // of "[2J" would clear many terminals if printed raw.
  const std::string archive = writeArchive("Game.qvr", plainImage({{"a\x1b[2Jb/c", "x"}}));
  folder_.makeFolder("out");

  const ToolRun run = extract(archive, path("out"));

  EXPECT_EQ(run.status, 1);
  // The single byte 0x1B is printed as the four characters \x1B.
  EXPECT_THAT(run.errors, HasSubstr("'a\\x1B[2Jb/c'"));
  EXPECT_EQ(run.errors.find('\x1b'), std::string::npos);
}

TEST_F(ExtractTest, RefusesACheckedEntryWhoseChecksumFailsAndWritesNothing) {
  ArchiveImage image = plainImage({{"good.bmp", "good"}});
  const std::vector<uint8_t> stored = bytesOf("damaged");
  ArchiveEntry damaged = namedEntry("bad.bmp");
  // Flipping the lowest bit makes sure that the stored checksum differs from the real one.
  damaged.checksum = archiveChecksum(stored) ^ 1;
  damaged.checksumFlag = 1;
  ASSERT_TRUE(appendImageEntry(image, damaged, stored));
  const std::string archive = writeArchive("Game.qvr", image);
  folder_.makeFolder("out");

  const ToolRun run = extract(archive, path("out"));

  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.errors,
              HasSubstr("cannot extract 'bad.bmp' from '" + archive + "': error 3015 (the entry's checksum does not"));
  // "good.bmp" comes first and is sound, so the checksums must be checked before anything is
  // written.
  EXPECT_THAT(namesIn("out"), IsEmpty());
  // Without the flag the checksum is not looked at, as the game's readers do.
  image.directory[1].checksumFlag = 0;
  // Written to the same relative path, so `archive` names the changed file.
  writeArchive("Game.qvr", image);
  EXPECT_EQ(extract(archive, path("out")).status, 0);
  EXPECT_EQ(fileBytes("out/bad.bmp"), "damaged");
}

TEST_F(ExtractTest, MakesTheFolderAndTheFoldersOnItsWay) {
  const std::string archive = writeArchive("Game.qvr", plainImage({{"unit.bmp", "unit"}}));

  // Neither "new" nor "deeper" exists yet, so both have to be made.
  const ToolRun run = extract(archive, path("new/deeper"));

  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(fileBytes("new/deeper/unit.bmp"), "unit");
}

TEST_F(ExtractTest, AFolderThatCannotBeMadeFailsWithTheSystemsReasonAndWritesNothing) {
  const std::string archive = writeArchive("Game.qvr", plainImage({{"unit.bmp", "unit"}}));
  // A plain file stands where the parent folder should be, so the system answers "Not a
  // directory".
  writeFile("blocked", "a file where a folder should be");

  const ToolRun run = extract(archive, path("blocked/out"));

  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.errors, HasSubstr("cannot make the folder '" + path("blocked/out") +
                                    "': error 3019 (reading or changing a folder failed): Not a directory"));
  EXPECT_THAT(run.errors, HasSubstr("nothing was extracted"));
  // exists() gives false, and does not throw, when a parent in the path is a plain file.
  EXPECT_FALSE(std::filesystem::exists(path("blocked/out")));
}

// A refused extract makes no folder either.
TEST_F(ExtractTest, ARefusedExtractMakesNoFolder) {
  const std::string archive = writeArchive("Game.qvr", plainImage({{"unit.bmp", "unit"}}));

  // The unknown name has to be found before the folder is made, or an empty "missing" would stay
  // behind.
  const ToolRun run = extract(archive, path("missing"), {"nope.bmp"});

  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(std::filesystem::exists(path("missing")));
}

}  // namespace
}  // namespace vostrel::test
