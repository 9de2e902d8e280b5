// create, add, replace and delete: what they do to the directory, and that a
// refused or failed change leaves the archive byte for byte as it was.

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cerrno>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "archive_tool_fixture.h"
#include "gfx/archives/archive_checksum.h"
#include "gfx/archives/archive_error_text.h"
#include "gfx/archives/scramble_tables.h"
#include "platform/system_error.h"
#include "support/files/archive_fixture.h"
#include "support/files/file_size_limit.h"

namespace vostrel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Reads the archive back from disk through the decoder, so the tests judge the file a command
// wrote and not what the command reported about it.
class ChangeTest : public ArchiveToolTest {
protected:
  ArchiveImage decoded(std::string_view relative) const {
    const std::string bytes = fileBytes(relative);
    int32_t error = 0;
    // The span only views `bytes`, so that string has to stay alive until the decoder returns.
    std::optional<ArchiveImage> image =
        decodeArchiveFile(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), error);
    // An ASSERT_ macro needs a void function, so a failed decode is recorded here and the caller
    // goes on with an empty image.
    EXPECT_TRUE(image) << "error " << error;
    return image ? std::move(*image) : ArchiveImage{};
  }

  // `k` counts from 0 in directory order, whereas the tool's own messages number entries from 1.
  // The bytes become a string so that they compare directly with literals.
  std::string plainBytes(const ArchiveImage& image, size_t k) const {
    const std::vector<uint8_t> bytes = plainEntryBytes(image, k);
    return {bytes.begin(), bytes.end()};
  }
};

// Changes ASCII letters only, whatever the locale: 'u' - 'a' + 'A' gives 'U', while slashes, dots
// and digits stay. The text is taken by value, so the caller's string is untouched.
std::string upperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

TEST_F(ChangeTest, CreateMakesAnEmptyArchiveAndNeverReplacesAFile) {
  const std::string archive = path("Game.qvr");

  EXPECT_EQ(create(archive).status, 0);
  // With no entries there are no directory records and no data, so the file is the header alone.
  EXPECT_EQ(fileBytes("Game.qvr").size(), kArchiveHeaderSize);
  EXPECT_TRUE(decoded("Game.qvr").directory.empty());

  // The file in the way is not an archive, so the refusal has to come from its being there and not
  // from its contents.
  writeFile("Other.qvr", "not to be replaced");
  const ToolRun again = create(path("Other.qvr"));
  EXPECT_EQ(again.status, 1);
  // The message joins the archive code's text with the system's own reason, and the file that was
  // in the way keeps its bytes.
  EXPECT_EQ(again.errors, "vostrel-archive: cannot create '" + path("Other.qvr") + "': " +
                              describeArchiveError(kArchiveErrorNotOpen) + ": File exists\n");
  EXPECT_EQ(fileBytes("Other.qvr"), "not to be replaced");
}

TEST_F(ChangeTest, AddNamesTheEntryByThePathsLastComponentAndKeepsThePathAsGiven) {
  const std::string archive = path("Game.qvr");
  ASSERT_EQ(create(archive).status, 0);
  // The source lies in a subfolder, so its last component and its full path differ and the two
  // name fields can be told apart.
  const std::string source = writeFile("art/unit.bmp", "unit picture");

  // Both flags are spelled out, so the flags checked below do not hang on the defaults of
  // EntrySettings.
  const ToolRun run = add(archive, {source}, {.kind = 7, .checksum = false, .scramble = false});

  EXPECT_EQ(run.status, 0) << run.errors;
  const ArchiveImage image = decoded("Game.qvr");
  ASSERT_EQ(image.directory.size(), 1u);
  const ArchiveEntry& entry = image.directory[0];
  EXPECT_EQ(entry.entryName, "unit.bmp");
  EXPECT_EQ(entry.secondName, source);
  // Data offsets count from the start of the file. With one entry the data begins at 28 + 532 =
  // 560, right behind the directory.
  EXPECT_EQ(entry.dataOffset, 28 + 532);
  EXPECT_EQ(entry.kind, 7);
  // The checksum is stored even when it was not asked for; checksumFlag alone says whether a
  // reader has to compare it.
  EXPECT_EQ(entry.checksum, archiveChecksum(bytesOf("unit picture")));
  EXPECT_EQ(entry.checksumFlag, 0);
  EXPECT_EQ(entry.scrambledFlag, 0);
  EXPECT_EQ(plainBytes(image, 0), "unit picture");
}

TEST_F(ChangeTest, AddStoresScrambledBytesAndTheirChecksumWhenAsked) {
  const std::string archive = path("Game.qvr");
  ASSERT_EQ(create(archive).status, 0);
  const std::string source = writeFile("notes.txt", "line one\r\n");

  const ToolRun run = add(archive, {source}, {.kind = 1, .checksum = true, .scramble = true});

  EXPECT_EQ(run.status, 0) << run.errors;
  const ArchiveImage image = decoded("Game.qvr");
  ASSERT_EQ(image.directory.size(), 1u);
  // The expected bytes are made by scrambling a copy in place, so the test needs no literal of the
  // scrambled form.
  std::vector<uint8_t> scrambled = bytesOf("line one\r\n");
  scrambleBytes(scrambled);
  const std::span<const uint8_t> stored = storedEntryBytes(image, 0);
  EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.end()), scrambled);
  // The checksum covers the bytes as stored, after scrambling. Taking it over the plain text would
  // make every check of the entry fail.
  EXPECT_EQ(image.directory[0].checksum, archiveChecksum(scrambled));
  EXPECT_EQ(image.directory[0].checksumFlag, 1);
  EXPECT_EQ(image.directory[0].scrambledFlag, 1);
  // Reading undoes the scrambling and keeps the "\r\n", so storing an entry of kind 1 does not
  // convert its line ends.
  EXPECT_EQ(plainBytes(image, 0), "line one\r\n");
}

TEST_F(ChangeTest, AddingFromThePathOfAnEntryReplacesItInPlace) {
  const std::string archive = path("Game.qvr");
  ASSERT_EQ(create(archive).status, 0);
  const std::string unit = writeFile("art/unit.bmp", "unit");
  const std::string other = writeFile("other.bmp", "other");
  ASSERT_EQ(add(archive, {unit, other}).status, 0);
  // The same path now holds 21 bytes instead of 4, so the new data cannot fit in the old place and
  // the bytes of the entry behind it have to move by 17.
  writeFile("art/unit.bmp", "a longer unit picture");

  EXPECT_EQ(add(archive, {unit}).status, 0);

  // Each line holds name, size and kind, parted by tabs. The replaced entry keeps its first place;
  // one deleted and appended again would come last.
  EXPECT_EQ(list(archive).out, "unit.bmp\t21\t0\nother.bmp\t5\t0\n");
  const ArchiveImage image = decoded("Game.qvr");
  EXPECT_EQ(plainBytes(image, 0), "a longer unit picture");
  EXPECT_EQ(plainBytes(image, 1), "other");
}

TEST_F(ChangeTest, ReplaceTakesTheLastEntryMadeFromThePathWithoutRegardToCase) {
  const std::string source = writeFile("art/unit.bmp", "new");
  // The entries are built by hand because adding the same path twice would replace the first entry
  // instead of making a second.
  ArchiveImage image;
  ArchiveEntry first = namedEntry("unit.bmp");
  first.secondName = source;
  ASSERT_TRUE(appendImageEntry(image, first, bytesOf("first")));
  ArchiveEntry second = namedEntry("UNIT.BMP");
  // Both entries now match the source when case is ignored. The first matches it exactly, so
  // taking the second shows that being last counts for more than an exact match.
  second.secondName = upperCase(source);
  ASSERT_TRUE(appendImageEntry(image, second, bytesOf("second")));
  ASSERT_TRUE(appendImageEntry(image, namedEntry("after.bmp"), bytesOf("after")));
  const std::string archive = writeArchive("Game.qvr", image);

  const ToolRun run = replace(archive, {source});

  EXPECT_EQ(run.status, 0) << run.errors;
  const ArchiveImage changed = decoded("Game.qvr");
  ASSERT_EQ(changed.directory.size(), 3u);
  EXPECT_EQ(plainBytes(changed, 0), "first");
  // The replaced entry takes its names from the path given now, so "UNIT.BMP" becomes "unit.bmp"
  // and the stored path gets its lower-case letters back.
  EXPECT_EQ(changed.directory[1].entryName, "unit.bmp");
  EXPECT_EQ(changed.directory[1].secondName, source);
  EXPECT_EQ(plainBytes(changed, 1), "new");
  EXPECT_EQ(plainBytes(changed, 2), "after");
}

TEST_F(ChangeTest, ReplaceRefusesAPathNoEntryWasMadeFrom) {
  // plainImage stores "unit.bmp" as the second name too, while the source below is given by its
  // full path. Replace compares the path, so the equal entry name does not help.
  const std::string archive = writeArchive("Game.qvr", plainImage({{"unit.bmp", "unit"}}));
  const std::string before = fileBytes("Game.qvr");
  // An entry of the same name made from another path is not replaced by it.
  const std::string source = writeFile("unit.bmp", "another");

  const ToolRun run = replace(archive, {source});

  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "vostrel-archive: cannot replace '" + source + "' in '" + archive + "': " +
                            describeArchiveError(kArchiveErrorNoSuchEntry) + ": no entry was made from that path\n");
  EXPECT_EQ(fileBytes("Game.qvr"), before);
}

TEST_F(ChangeTest, DeleteRemovesTheLastEntryOfTheNameWithoutRegardToCase) {
  const std::string archive =
      writeArchive("Game.qvr", plainImage({{"x.bmp", "one"}, {"X.BMP", "two"}, {"y.bmp", "three"}}));

  // Delete looks at entry names, not at source paths. "x.bmp" fits entry 0 exactly, yet "X.BMP" at
  // index 1 goes because it is the last match.
  const ToolRun run = remove(archive, {"x.bmp"});

  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(list(archive).out, "x.bmp\t3\t0\ny.bmp\t5\t0\n");
  const ArchiveImage image = decoded("Game.qvr");
  EXPECT_EQ(plainBytes(image, 0), "one");
  EXPECT_EQ(plainBytes(image, 1), "three");
  // One call takes several names, again in any case. With both remaining entries gone the file
  // shrinks back to the bare header.
  EXPECT_EQ(remove(archive, {"X.bmp", "Y.BMP"}).status, 0);
  EXPECT_EQ(fileBytes("Game.qvr").size(), kArchiveHeaderSize);
}

TEST_F(ChangeTest, DeleteOfAnUnknownNameChangesNothing) {
  const std::string archive = writeArchive("Game.qvr", plainImage({{"x.bmp", "one"}, {"y.bmp", "two"}}));
  const std::string before = fileBytes("Game.qvr");

  // "x.bmp" exists and comes first, so a delete that saved after each name would already have
  // removed it when "z.bmp" fails.
  const ToolRun run = remove(archive, {"x.bmp", "z.bmp"});

  EXPECT_EQ(run.status, 1);
  // Two lines are expected: one for the name that failed, then one saying that the whole command
  // had no effect.
  EXPECT_EQ(run.errors, "vostrel-archive: cannot delete 'z.bmp' from '" + archive + "': " +
                            describeArchiveError(kArchiveErrorNoSuchEntry) +
                            "\nvostrel-archive: nothing was changed in '" + archive + "'\n");
  EXPECT_EQ(fileBytes("Game.qvr"), before);
}

TEST_F(ChangeTest, OneFileThatCannotBeAddedKeepsTheOthersOutToo) {
  const std::string archive = writeArchive("Game.qvr", plainImage({{"x.bmp", "one"}}));
  const std::string before = fileBytes("Game.qvr");
  const std::string present = writeFile("present.bmp", "present");

  // The readable file comes first, so this also covers a source that was already accepted when a
  // later one fails.
  const ToolRun run = add(archive, {present, path("missing.bmp")});

  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "vostrel-archive: cannot add '" + path("missing.bmp") + "' to '" + archive + "': " +
                            describeArchiveError(kArchiveErrorNotOpen) +
                            ": No such file or directory\nvostrel-archive: nothing was changed in '" + archive + "'\n");
  EXPECT_EQ(fileBytes("Game.qvr"), before);
}

TEST_F(ChangeTest, AnAddThatFailsPartWayLeavesTheArchiveAsItWas) {
  const std::string archive = writeArchive("Game.qvr", plainImage({{"x.bmp", std::string(1000, 'x')}}));
  const std::string before = fileBytes("Game.qvr");
  // The source is written before the limit is set, since its 65536 bytes would break the limit
  // themselves.
  const std::string source = writeFile("big.bmp", std::string(64 * 1024, 'b'));

  ToolRun run;
  {
    // The limit leaves room for the old archive and 4096 bytes more. The new one needs over 65536
    // more, so writing starts and then fails with EFBIG.
    const FileSizeLimit limit(before.size() + 4096);
    run = add(archive, {source});
  }

  EXPECT_EQ(run.status, 1);
  // The code is the one for a file that cannot be opened or created; only the system's text at the
  // end tells that the size limit was the cause.
  EXPECT_EQ(run.errors, "vostrel-archive: cannot write the archive '" + archive + "', which is left as it was: error " +
                            "3001 (" + std::string(archiveErrorMeaning(3001)) + "): " +
                            platform::systemErrorText(EFBIG) + "\n");
  EXPECT_EQ(fileBytes("Game.qvr"), before);
  // No temporary file is left beside it.
  EXPECT_THAT(namesIn(""), ElementsAre("Game.qvr", "big.bmp"));
}

// Archives the writers cannot rewrite without moving some entry's bytes.
struct UnwritableLayout {
  // Shown by SCOPED_TRACE, so that a failure tells which layout it belongs to.
  const char* name;
  // The code that add, replace and delete must all report when they open the file.
  int32_t code;
  // The whole file, byte for byte; it is written out as given and compared again after the
  // commands.
  std::string bytes;
};

std::vector<UnwritableLayout> unwritableLayouts() {
  const int32_t dataStart = static_cast<int32_t>(archiveDirectoryEnd(2));
  ArchiveEntry first = namedEntry("first.bmp");
  first.dataOffset = dataStart;
  first.size = 6;
  ArchiveEntry second = namedEntry("second.bmp");
  // The first entry covers data bytes 0 to 5, "abcdef", and the second covers 2 to 5, "cdef". Both
  // lie inside the file and the header's size is right, so the overlap is the only thing wrong.
  second.dataOffset = dataStart + 2;
  second.size = 4;
  const std::string overlapping =
      rawArchive({.entryCount = 2, .fileSize = dataStart + 6}, {first, second}, "abcdef");

  const ArchiveImage image = plainImage({{"first.bmp", "abcdef"}, {"second.bmp", "ghij"}});
  ArchiveHeader header = imageHeader(image);
  const std::vector<uint8_t> whole = archiveFileBytes(header, image);
  // Only the size noted in the header changes; directory and data stay whole.
  header.fileSize -= 1;
  std::string shortHeader = rawArchive(header, image.directory, std::string(image.data.begin(), image.data.end()));
  // Checks that the raw file is as long as the regular one, so that the mismatch lies in the
  // header's number and not in lost bytes.
  EXPECT_EQ(shortHeader.size(), whole.size());
  // The cut keeps the first directory record and 100 bytes of the second, so even the directory
  // cannot be read in full.
  const std::string cutShort(reinterpret_cast<const char*>(whole.data()), archiveDirectoryEnd(1) + 100);
  return {{"overlapping entries", kArchiveErrorShortRead, overlapping},
          {"a header size one byte short", kArchiveErrorSizeMismatch, shortHeader},
          {"a file cut inside its directory", kArchiveErrorShortRead, cutShort}};
}

TEST_F(ChangeTest, ArchivesThatCannotBeRewrittenAreRefusedUntouched) {
  const std::string source = writeFile("first.bmp", "new bytes");
  for (const UnwritableLayout& layout : unwritableLayouts()) {
    SCOPED_TRACE(layout.name);
    // Each round overwrites the same archive with the next layout, so the rounds do not depend on
    // one another.
    const std::string archive = writeFile("Game.qvr", layout.bytes);
    const std::string expected = "': " + describeArchiveError(layout.code) + "\n";

    // The file is not restored between the three commands, so the one comparison after them covers
    // all three. Each layout names "first.bmp" in its directory, so the refusal is about the
    // archive and not about a name that was not found.
    const ToolRun added = add(archive, {source});
    const ToolRun replaced = replace(archive, {source});
    const ToolRun deleted = remove(archive, {"first.bmp"});

    for (const ToolRun& run : {added, replaced, deleted}) {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.errors, "vostrel-archive: cannot open the archive '" + archive + expected);
    }
    EXPECT_EQ(fileBytes("Game.qvr"), layout.bytes);
  }
}

TEST_F(ChangeTest, AProcFileIsReadToItsEnd) {
  const std::string archive = path("Game.qvr");
  ASSERT_EQ(create(archive).status, 0);

  // Files under /proc report a size of 0 although reading them yields bytes. An add that trusted
  // the reported size would store an empty entry.
  const ToolRun run = add(archive, {"/proc/self/status"});

  EXPECT_EQ(run.status, 0) << run.errors;
  const ArchiveImage image = decoded("Game.qvr");
  ASSERT_EQ(image.directory.size(), 1u);
  EXPECT_EQ(image.directory[0].entryName, "status");
  EXPECT_EQ(image.directory[0].secondName, "/proc/self/status");
  // The content changes from one read to the next, so only a size above 0 and a known label can be
  // checked.
  EXPECT_GT(image.directory[0].size, 0);
  EXPECT_THAT(plainBytes(image, 0), HasSubstr("Name:"));
}

TEST_F(ChangeTest, NamesThatDoNotFitTheNameFieldsAreRefused) {
  const std::string archive = writeArchive("Game.qvr", plainImage({}));
  const std::string before = fileBytes("Game.qvr");
  // 200 + 1 + 100 characters already exceed 255, whatever the temporary folder adds. Each
  // component stays below the system's own limit of 255, so the file can be made, and its
  // 100-character name alone would fit.
  const std::string folder = std::string(200, 'd');
  const std::string longSource = writeFile(folder + "/" + std::string(100, 'f'), "bytes");

  const ToolRun run = add(archive, {longSource});

  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "vostrel-archive: cannot add '" + longSource + "' to '" + archive +
                            "': the path is longer than the 255 bytes an entry's name field holds\n");
  EXPECT_EQ(fileBytes("Game.qvr"), before);
}

TEST_F(ChangeTest, APathThatNamesAFolderIsRefused) {
  const std::string archive = writeArchive("Game.qvr", plainImage({}));
  folder_.makeFolder("art");

  // After the trailing slash the last component is empty, so there is nothing to name the entry
  // by.
  const ToolRun trailing = add(archive, {path("art/")});
  // Without the slash "art" is a usable entry name, so the refusal comes from the system when the
  // folder is used as a file.
  const ToolRun folder = add(archive, {path("art")});

  EXPECT_EQ(trailing.status, 1);
  EXPECT_THAT(trailing.errors, HasSubstr("': the path names no file\n"));
  EXPECT_EQ(folder.status, 1);
  EXPECT_THAT(folder.errors, HasSubstr(describeArchiveError(kArchiveErrorNotOpen) + ": Is a directory\n"));
}

}  // namespace
}  // namespace vostrel::test
