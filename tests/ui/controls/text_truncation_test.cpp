/*
 * Checks that a text is cut in place to the longest start that fits a pixel width, and that it
 * stays whole when it cannot be measured. Expected widths are built from the glyph widths of the
 * test fonts.
 */
#include "ui/controls/text_truncation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/system/ready_graphics.h"
#include "support/graphics/font_fixtures.h"

namespace vostrel {
namespace {

using test::expectedBitmapGlyphWidth;

class TextTruncationTest : public test::TextGraphicsTest {};

TEST_F(TextTruncationTest, CutsTheTextToTheLongestStartThatFits) {
  ASSERT_TRUE(startWithText());
  const DisplayLock lock(readyGraphicsSystem());
  const int a = expectedBitmapGlyphWidth(0, 'A');
  const int b = expectedBitmapGlyphWidth(0, 'B');
  const int c = expectedBitmapGlyphWidth(0, 'C');
  const int wideA = expectedBitmapGlyphWidth(3, 'A');
  constexpr int kSpaceOfFont0 = 5;
  struct CutCase {
    std::string text;
    int16_t font;
    int width;
    std::string kept;
  };
  // Limits sit on and one pixel below a full sum: at a + b + c "ABC" stays, one less drops the C.
  // A trailing space counts with its 5 pixels.
  const std::vector<CutCase> cases = {
      {"ABC", 0, 1000, "ABC"},
      {"ABC", 0, a + b + c, "ABC"},
      {"ABC", 0, a + b + c - 1, "AB"},
      {"ABC", 0, a + b, "AB"},
      {"ABC", 0, a, "A"},
      {"ABC", 0, a - 1, ""},
      {"ABC", 0, 0, ""},
      {"", 0, 0, ""},
      {"A BC", 0, a + kSpaceOfFont0, "A "},
      {"A BC", 0, a + kSpaceOfFont0 - 1, "A"},
      {"AB", 3, wideA, "A"},
      // Characters the font cannot draw take no room.
      {"A\xC3\xA9" "B", 0, a + b, "A\xC3\xA9" "B"},
      {"A\tB", 0, a, "A\t"},
  };
  for (const CutCase& cut : cases) {
    // The call changes its argument, so the row's own text is kept for the message.
    std::string text = cut.text;
    truncateTextToWidth(text, cut.font, static_cast<int16_t>(cut.width));
    EXPECT_EQ(text, cut.kept) << "'" << cut.text << "' in " << cut.width;
  }
}

TEST_F(TextTruncationTest, UnknownFontLeavesTheText) {
  ASSERT_TRUE(startWithText());
  const DisplayLock lock(readyGraphicsSystem());
  std::string text = "ABC";
  // With a known font, width 0 would leave nothing.
  truncateTextToWidth(text, 6, 0);
  EXPECT_EQ(text, "ABC");
}

TEST(TextTruncationWithoutGraphicsTest, LeavesTheTextAsItIs) {
  // Without this, width 0 could cut the text.
  ASSERT_EQ(readyGraphicsSystem(), nullptr);
  std::string text = "A long name";
  truncateTextToWidth(text, 0, 0);
  EXPECT_EQ(text, "A long name");
}

}  // namespace
}  // namespace vostrel
