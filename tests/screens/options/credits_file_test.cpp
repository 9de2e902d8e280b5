/*
 * Checks how readCreditsLines cuts a credits file into rows and hands each to a callback, whose
 * false answer ends the reading. The files are written to temporary folders, and linesOf collects
 * the rows where their contents matter.
 */
#include "screens/options/credits_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace credits_file_test {

// The callback stores a row before it answers, so the row that reaches stopAfter is kept: with 2,
// a and b come back.
std::vector<std::string> linesOf(const std::string& path, size_t stopAfter = 1000) {
  std::vector<std::string> lines;
  const bool opened = readCreditsLines(path, [&](std::string_view line) {
    lines.emplace_back(line);
    return lines.size() < stopAfter;
  });
  EXPECT_TRUE(opened);
  return lines;
}

TEST(CreditsFile, EachLineIsOneRowWithoutItsLineEnd) {
  // A row keeps at most 259 characters: this one loses its last 41, and reading resumes after its
  // line end.
  const std::string longLine(300, 'x');
  const std::string exactLine(259, 'y');
  // Contents with a NUL inside need an explicit length, or the string would end there.
  const struct {
    const char* name;
    std::string contents;
    std::vector<std::string> lines;
  } cases[] = {
      {"line ends", "Design^^Someone\r\nArt\n\nMusic", {"Design^^Someone", "Art", "", "Music"}},
      {"empty", "", {}},
      {"one line end", "\n", {""}},
      {"a long line cut, the next whole", longLine + "\nnext\n", {std::string(259, 'x'), "next"}},
      {"259 characters and CR LF", exactLine + "\r\nnext", {exactLine, "next"}},
      {"a NUL ends the text", std::string("ab\0cd\nef", 8), {"ab", "ef"}},
      {"binary", std::string("\xff\xfe\x01\r\r\n\x80", 7), {"\xff\xfe\x01\r", "\x80"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const TempFolder folder;
    EXPECT_EQ(linesOf(folder.writeFile("CreditsData.cdt", test.contents).string()), test.lines);
  }
}

TEST(CreditsFile, ReadingStopsWhenTheReaderHasEnoughOrTheFileIsTooLong) {
  const TempFolder folder;
  EXPECT_EQ(linesOf(folder.writeFile("short.cdt", "a\nb\nc\nd\n").string(), 2),
            (std::vector<std::string>{"a", "b"}));
  // Past the first megabyte nothing is read: the last line is cut there.
  const std::string huge = std::string(kLongestCreditsFile - 2, '\n') + "abc\nlast\n";
  int64_t count = 0;
  std::string last;
  EXPECT_TRUE(readCreditsLines(folder.writeFile("huge.cdt", huge).string(), [&](std::string_view line) {
    ++count;
    last = line;
    return true;
  }));
  // The limit leaves room for two bytes after the kLongestCreditsFile - 2 line ends, so "ab" is
  // the one row added to the empty ones.
  EXPECT_EQ(count, kLongestCreditsFile - 1);
  EXPECT_EQ(last, "ab");
}

TEST(CreditsFile, AMissingFileOrAFolderCannotBeOpened) {
  const TempFolder folder;
  for (const std::string& path : {(folder.path() / "missing.cdt").string(), folder.path().string()}) {
    bool heard = false;
    // The assignment both notes the call and answers true.
    EXPECT_FALSE(readCreditsLines(path, [&](std::string_view) { return heard = true; }));
    EXPECT_FALSE(heard);
  }
}

}  // namespace credits_file_test
}  // namespace vostrel::test
