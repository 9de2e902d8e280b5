/*
 * Passes whole argument lists to the tool's command line and checks the status and the printed
 * text. Status 0 means done, 1 a command that failed and 2 arguments that could not be understood,
 * which also print the usage. One test takes a single archive through all the commands, and its
 * steps must keep their order because each works on what the one before left. The last test calls
 * the error texts directly, without running a command.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "archive_tool_fixture.h"
#include "gfx/archives/archive_error_text.h"
#include "gfx/archives/picture_archive_format.h"

namespace vostrel::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

using CommandLineTest = ArchiveToolTest;

TEST_F(CommandLineTest, UsageErrorsReturnTwoAndPrintTheUsage) {
  const std::string archive = path("Game.qvr");
  // No archive exists at this path, so a row that got past the argument check would fail with 1 or
  // succeed, not return 2. Each row breaks one rule, such as a trailing slash or an option without
  // its value.
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"list"},
      {"list", ""},
      {"list", path("data") + "/"},
      {"list", archive, "extra"},
      {"create", archive, "extra"},
      {"delete", archive},
      {"extract", archive},
      {"add", archive},
      {"add", archive, "--kind"},
      {"add", archive, "a.bmp", "--kind", "one"},
      {"replace", archive, "--scramble"},
      {"rename", archive, "a", "b"},
  };
  for (const std::vector<std::string>& arguments : wrong) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const ToolRun run = commandLine(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.errors, HasSubstr("usage: vostrel-archive COMMAND ARCHIVE [ARGUMENTS]\n"));
    EXPECT_THAT(run.errors, HasSubstr("  --kind N     the entries' kind (1 marks text)\n"));
  }
  // The row with "create" and an extra argument must be refused before the file is made.
  EXPECT_FALSE(std::filesystem::exists(archive));
}

TEST_F(CommandLineTest, RunsEachCommandWithItsOptions) {
  const std::string archive = path("Game.qvr");
  const std::string notes = writeFile("notes.txt", "line\r\n");
  folder_.makeFolder("out");

  EXPECT_EQ(commandLine({"create", archive}).status, 0);
  // Options may stand before and after the files; "1" belongs to "--kind" and is not taken as a
  // file.
  EXPECT_EQ(commandLine({"add", archive, "--kind", "1", notes, "--scramble", "--checksum"}).status, 0);
  const ToolRun listed = commandLine({"list", archive});
  EXPECT_EQ(listed.status, 0);
  EXPECT_EQ(listed.out, "notes.txt\t6\t1\n");
  // "-3" is read as the value of "--kind" although it begins like an option.
  EXPECT_EQ(commandLine({"replace", archive, notes, "--kind", "-3"}).status, 0);
  EXPECT_EQ(commandLine({"list", archive}).out, "notes.txt\t6\t-3\n");
  // The name is matched in any case, but the file gets the entry's own spelling.
  EXPECT_EQ(commandLine({"extract", archive, path("out"), "NOTES.TXT"}).status, 0);
  EXPECT_EQ(fileBytes("out/notes.txt"), "line\r\n");
  EXPECT_EQ(commandLine({"delete", archive, "notes.txt"}).status, 0);
  EXPECT_EQ(commandLine({"list", archive}).out, "");
}

TEST_F(CommandLineTest, FailuresReturnOneWithTheCodeAndItsMeaning) {
  const ToolRun run = commandLine({"delete", path("missing.qvr"), "x"});

  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.errors, StartsWith("vostrel-archive: cannot open the archive '" + path("missing.qvr") + "': error " +
                                     "3001 (" + std::string(archiveErrorMeaning(3001)) + "): No such file"));
}

TEST(ArchiveErrorText, EveryCodeOfTheArchivesHasItsOwnMeaning) {
  const std::vector<int32_t> codes = {3001, 3002, 3007, 3008, 3009, 3012, 3013,
                                      3014, 3015, 3016, 3017, 3018, 3019, -2};
  // 3003 has no meaning of its own, so its text is the fallback the listed codes must not get.
  const std::string unknown(archiveErrorMeaning(3003));
  EXPECT_EQ(unknown, "an unknown archive error");
  std::vector<std::string> meanings;
  for (const int32_t code : codes) {
    SCOPED_TRACE(code);
    const std::string meaning(archiveErrorMeaning(code));
    EXPECT_NE(meaning, unknown);
    // The count comes before the push, so a meaning is compared only with those of earlier codes.
    EXPECT_EQ(std::count(meanings.begin(), meanings.end(), meaning), 0);
    meanings.push_back(meaning);
  }
  EXPECT_EQ(describeArchiveError(kArchiveErrorChecksum), "error 3015 (the entry's checksum does not match its bytes)");
  EXPECT_EQ(describeArchiveError(kArchiveErrorPastEnd),
            "error -2 (a read would pass the end of the entry, or a text reader stands at its end)");
}

}  // namespace
}  // namespace vostrel::test
