/*
 * Checks wrapping and page splitting on plain strings, without a graphics system. Wrapping writes
 * its breaks into the text as a backslash with n or p, and page splitting cuts a text at the p
 * form, so it can read what wrapping wrote. Expected strings follow from the fixture font's
 * advances.
 */
#include "gfx/text/text_wrapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/text/text_metrics.h"
#include "support/graphics/font_fixtures.h"

using namespace vostrel;

namespace {

// In the fixture's font an 'x' is 4 wide and advances 5, with 1 of spacing:
// n x's reach 6n - 1 and a space after them 6n + 4. A line holds what stays
// below the width. The text's own height is 10.
struct WrapCase {
  std::string name;
  std::string text;
  int32_t width;
  int32_t pageHeight;
  std::string wrapped;
  int32_t pages;
};

TEST(TextWrapping, BreaksLinesBeforeTheWidthAndPagesByTheirHeight) {
  // In "xx xxx" at 32 the space ends at 16 and the word's third x reaches 16 + 17 = 33, so the
  // word moves. Two lines take 10 + 1 + 10 = 21 and three take 32: a page height of 11 holds one
  // line, 25 holds two.
  const std::vector<WrapCase> cases = {
      {"narrower than the width", "xx xx", 100, kNoPageHeight, "xx xx", 1},
      {"empty", "", 100, kNoPageHeight, "", 0},
      {"a word reaching the width moves whole", "xx xxx", 32, kNoPageHeight, "xx\\nxxx", 1},
      {"a word on a line without a space breaks before the character", "xxxxxxx", 20, kNoPageHeight, "xxx\\nxxx\\nx",
       1},
      {"a space reaching the width is the break", "xxx xxx", 22, kNoPageHeight, "xxx\\nxxx", 1},
      {"every line a page", "xx xx xx", 16, 11, "xx\\pxx\\pxx", 3},
      {"two lines a page", "xx xx xx", 16, 25, "xx\\nxx\\pxx", 2},
      {"no pages", "xx xx xx", 16, kNoPageHeight, "xx\\nxx\\nxx", 1},
      {"a closing break goes", "xx ", 16, kNoPageHeight, "xx", 1},
      {"its page stays counted", "xx ", 16, 11, "xx", 2},
      {"break sequences are plain text", "x\\nx", 100, kNoPageHeight, "x\\nx", 1},
      // A word wider than a line, moved to a new one, breaks there before its
      // character that reaches the width.
      {"a word wider than the line", " xxx", 16, kNoPageHeight, "\\nxx\\nx", 1},
  };
  const FontDefinition font = test::proportionalTestFont(test::kGlyphPicture);
  for (const WrapCase& c : cases) {
    std::string out = "stale";
    EXPECT_EQ(wrapText(font, c.text, out, c.width, c.pageHeight), c.pages) << c.name;
    EXPECT_EQ(out, c.wrapped) << c.name;
  }
}

TEST(TextWrapping, EveryWrappedLineStaysNarrowerThanTheWidth) {
  const FontDefinition font = test::proportionalTestFont(test::kGlyphPicture);
  // At width 30 Aggregation cannot fit even on its own line: up to its first e it reaches 33, so
  // it must break inside.
  const std::string text =
      "Wrap gives every line of this text in the test font a width below the limit, "
      "long words like Aggregation included.";
  for (const int32_t width : {30, 47, 80, 131}) {
    std::string out;
    wrapText(font, text, out, width, kNoPageHeight);
    size_t start = 0;
    // With start equal to the size, a closing break still yields one empty line; the last line
    // moves start past the end.
    while (start <= out.size()) {
      const size_t end = std::min(out.find("\\n", start), out.size());
      const std::string line = out.substr(start, end - start);
      EXPECT_LT(textWidth(font, line), width) << width << ": '" << line << "'";
      start = end + 2;
    }
  }
}

TEST(TextPages, APageIsTheTextBetweenPageBreaks) {
  struct PageCase {
    std::string text;
    int32_t page;
    std::string expected;
    // True only for a page that follows a page break: page 0 gives its text with false. It tells
    // an empty page from one past the end.
    bool found;
  };
  const std::vector<PageCase> cases = {
      {"one\\ptwo", 0, "one", false}, {"one\\ptwo", 1, "two", true}, {"one\\ptwo", 2, "", false},
      {"a\\p\\pc", 1, "", true},      {"a\\p\\pc", 2, "c", true},    {"one", 0, "one", false},
      {"one\\ntwo", 1, "", false},    {"one\\ptwo", -1, "", false},
  };
  for (const PageCase& c : cases) {
    std::string out = "stale";
    EXPECT_EQ(textPage(c.page, c.text, out), c.found) << c.text << " page " << c.page;
    EXPECT_EQ(out, c.expected) << c.text << " page " << c.page;
  }
}

}  // namespace
