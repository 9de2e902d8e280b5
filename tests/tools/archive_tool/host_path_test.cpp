// Command-line paths are host paths used as given: a backslash is part of a
// name and letter case is never matched.

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <optional>
#include <span>
#include <string>

#include "archive_tool_fixture.h"
#include "support/files/archive_fixture.h"

namespace vostrel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using HostPathTest = ArchiveToolTest;

TEST_F(HostPathTest, WorksInAFolderWhoseNameHoldsABackslash) {
  // The literal's two backslashes are one character, so this is a single folder named data\set.
  folder_.makeFolder("data\\set");
  const std::string archive = path("data\\set/Game.qvr");
  const std::string source = writeFile("art\\old/unit.bmp", "unit picture");
  folder_.makeFolder("out\\x");

  // The steps build on one another, and all of them get a path with a backslash, so a command that
  // split it would fail or leave a stray folder.
  ASSERT_EQ(create(archive).status, 0);
  const ToolRun added = add(archive, {source});
  EXPECT_EQ(added.status, 0) << added.errors;
  const ToolRun listed = list(archive);
  // "unit picture" has 12 bytes, and the entry name is taken after the last slash only.
  EXPECT_EQ(listed.out, "unit.bmp\t12\t0\n") << listed.errors;
  EXPECT_EQ(replace(archive, {source}).status, 0);
  const ToolRun extracted = extract(archive, path("out\\x"));
  EXPECT_EQ(extracted.status, 0) << extracted.errors;
  EXPECT_EQ(fileBytes("out\\x/unit.bmp"), "unit picture");
  EXPECT_EQ(remove(archive, {"unit.bmp"}).status, 0);
  EXPECT_EQ(list(archive).out, "");

  // No folder was made from the backslash's parts.
  EXPECT_THAT(namesIn(""), ElementsAre("art\\old", "data\\set", "out\\x"));
  // Replace and delete rewrote the archive and left no other file beside it.
  EXPECT_THAT(namesIn("data\\set"), ElementsAre("Game.qvr"));
}

TEST_F(HostPathTest, ASourceWhoseFileNameHoldsABackslashIsRefused) {
  const std::string archive = path("Game.qvr");
  ASSERT_EQ(create(archive).status, 0);
  const std::string before = fileBytes("Game.qvr");
  // The backslash is now in the last component, which becomes the entry name. In a folder's name,
  // as in the test above, it does no harm.
  const std::string source = writeFile("art/a\\b.bmp", "bytes");

  const ToolRun run = add(archive, {source});

  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "vostrel-archive: cannot add '" + source + "' to '" + archive +
                            "': the file name 'a\\b.bmp' holds '\\' or ':', which the program reads as folder "
                            "separators\n");
  EXPECT_EQ(fileBytes("Game.qvr"), before);
}

TEST_F(HostPathTest, EachCommandWorksOnTheArchiveNamedNotOneOfAnotherLetterCase) {
  // The two archives differ only in the case of one letter, which needs a case-sensitive file
  // system.
  const std::string upper = writeArchive("Game.qvr", plainImage({{"upper.bmp", "upper"}}));
  const std::string upperBytes = fileBytes("Game.qvr");
  const std::string lower = path("game.qvr");
  const std::string source = writeFile("unit.bmp", "unit");
  folder_.makeFolder("out");

  // A new archive beside one whose name differs only in case.
  EXPECT_EQ(create(lower).status, 0);
  // An add that ignored case could open "Game.qvr" instead; the two lists below would show it.
  EXPECT_EQ(add(lower, {source}).status, 0);
  EXPECT_EQ(list(lower).out, "unit.bmp\t4\t0\n");
  EXPECT_EQ(list(upper).out, "upper.bmp\t5\t0\n");
  EXPECT_EQ(replace(lower, {source}).status, 0);
  EXPECT_EQ(extract(lower, path("out")).status, 0);
  EXPECT_THAT(namesIn("out"), ElementsAre("unit.bmp"));
  // Compared after create, add, list, replace and extract have all run on the other archive.
  EXPECT_EQ(fileBytes("Game.qvr"), upperBytes);

  // Now the roles change: deleting from the upper-case archive must leave the lower-case one
  // alone.
  const std::string lowerBytes = fileBytes("game.qvr");
  EXPECT_EQ(remove(upper, {"upper.bmp"}).status, 0);
  EXPECT_EQ(list(upper).out, "");
  EXPECT_EQ(fileBytes("game.qvr"), lowerBytes);
  // The names are sorted by character code, which puts "Game.qvr" before "game.qvr".
  EXPECT_THAT(namesIn(""), ElementsAre("Game.qvr", "game.qvr", "out", "unit.bmp"));
}

TEST_F(HostPathTest, AnArchiveNamedInAnotherLetterCaseIsNotFound) {
  writeArchive("Game.qvr", plainImage({{"upper.bmp", "upper"}}));

  // Only "Game.qvr" exists. Entry names are matched in any case, but the archive's own path is
  // not.
  const ToolRun run = list(path("GAME.QVR"));

  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.errors, HasSubstr("No such file or directory"));
}

TEST_F(HostPathTest, ASourceNamedInAnotherLetterCaseIsNotFound) {
  const std::string archive = writeArchive("Game.qvr", plainImage({}));
  const std::string before = fileBytes("Game.qvr");
  writeFile("Unit.bmp", "unit");

  const ToolRun run = add(archive, {path("unit.bmp")});

  EXPECT_EQ(run.status, 1);
  // The text of code 3001 is written out here, so a change of its wording has to be made in this
  // test as well.
  EXPECT_EQ(run.errors, "vostrel-archive: cannot add '" + path("unit.bmp") + "' to '" + archive +
                            "': error 3001 (a file cannot be opened or created, or the archive is not open under "
                            "that name): No such file or directory\n");
  EXPECT_EQ(fileBytes("Game.qvr"), before);
}

TEST_F(HostPathTest, RelativePathsAreTakenFromTheCurrentFolderAndStoredAsGiven) {
  folder_.makeFolder("data");
  writeFile("art/unit.bmp", "unit");
  {
    // The current folder belongs to the whole process, so the switch is kept to this block and the
    // checks run after it.
    const CurrentFolderSwitch inFolder(folder_.path());
    ASSERT_EQ(create("data/Game.qvr").status, 0);
    const ToolRun added = add("data/Game.qvr", {"art/unit.bmp"});
    EXPECT_EQ(added.status, 0) << added.errors;
  }

  const std::string bytes = fileBytes("data/Game.qvr");
  int32_t error = 0;
  const std::optional<ArchiveImage> image =
      decodeArchiveFile(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), error);
  // Stops the test here on a failed decode, before the image is dereferenced.
  ASSERT_TRUE(image) << error;
  ASSERT_EQ(image->directory.size(), 1u);
  EXPECT_EQ(image->directory[0].entryName, "unit.bmp");
  // The path is stored as typed and not made absolute. Replace compares this text, so naming the
  // same file by its full path would not find the entry.
  EXPECT_EQ(image->directory[0].secondName, "art/unit.bmp");
  EXPECT_THAT(namesIn("data"), ElementsAre("Game.qvr"));
}

}  // namespace
}  // namespace vostrel::test
