/*
 * Pins down how proportional text is measured and drawn. The layout tests hand expectDrawn a text
 * and the boxes its glyphs should fill; it repaints the work picture with ground, draws, and
 * compares the whole picture with one painted by expectedPicture from the same font definition. A
 * stray pixel thus counts as much as a missing glyph. The other tests check return values, error
 * codes or table entries, or compare two ways of drawing. Drawings stay in a picture until the
 * next fill, so a comparison must account for what was drawn since.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "gfx/system/graphics_system.h"
#include "gfx/text/text_alignment.h"
#include "gfx/text/text_arc.h"
#include "support/graphics/font_fixtures.h"

using namespace vostrel;
using namespace vostrel::test;

namespace proportional_text_test {

namespace {

// Font 1 of the fixture: base 10, space 3, spacing 1; glyph (width, height,
// rise, advance, left bearing): A (6, 10, 8, 7, 0), B (5, 8, 8, 4, 1),
// g (5, 11, 7, 6, 0), i (2, 9, 9, 3, 0), others (4, 8, 8, 5, 0).

constexpr uint16_t kGround = 0x4208;

// Where a glyph's box should land.
struct Placed {
  char character;
  // Left edge of the box, with the left bearing already taken off the pen: B at pen 108 has x 107.
  int32_t x;
  // Top edge of the box; y grows downwards. It is the text's y plus the base less the rise, so g
  // in a text at 50 has 50 + 10 - 7 = 53, before any line break or arc moves it.
  int32_t y;
};

class ProportionalTextTest : public TextGraphicsTest {
protected:
  void SetUp() override {
    // A fatal failure here makes the framework skip the test body, so no test draws on a system
    // that did not start.
    ASSERT_TRUE(startWithText());
    fillPicture(kTextWorkPicture, kGround);
  }

  const PictureSurface& work() const { return *graphics_.qvgsGetPictureSurface(kTextWorkPicture); }

  // A picture of ground with the glyph boxes drawn in order, clipped to it.
  PixelBuffer expectedPicture(const std::vector<Placed>& glyphs, int32_t width = kTextWorkWidth,
                                        int32_t height = kTextWorkHeight) const {
    // Row by row without padding: pixel (x, y) is at y * width + x.
    PixelBuffer pixels(static_cast<size_t>(width * height), kGround);
    const FontDefinition font = proportionalTestFont(kGlyphPicture);
    for (const Placed& placed : glyphs) {
      // A plain char may be signed; the cast keeps a character above 127 from becoming a negative
      // index.
      const GlyphRecord& glyph = font.glyphs[static_cast<uint8_t>(placed.character)];
      // The box is cut to the picture before indexing: at y -2 with height 8 it paints rows 0 to
      // 5, and wholly outside it paints nothing.
      for (int32_t y = std::max(placed.y, 0); y < std::min(placed.y + glyph.height, height); ++y) {
        for (int32_t x = std::max(placed.x, 0); x < std::min(placed.x + glyph.width, width); ++x) {
          pixels[static_cast<size_t>(y * width + x)] = pixel(proportionalGlyphRgb(placed.character));
        }
      }
    }
    return pixels;
  }

  // The glyph list must be complete, since everything outside it is expected to be ground. A
  // refused draw ends only this helper, not the test, so the cases after it still run.
  void expectDrawn(const std::string& text, int32_t x, int32_t y, int32_t alignment, int32_t arcKind,
                   const std::vector<Placed>& glyphs) {
    fillPicture(kTextWorkPicture, kGround);
    ASSERT_TRUE(graphics_.qvgsDrawText(kTestFont, kTextWorkPicture, x, y, text.c_str(), alignment, arcKind)) << text;
    EXPECT_EQ(work().pixels, expectedPicture(glyphs)) << text << " alignment " << alignment << " arc " << arcKind;
  }
};

// Width ends at the last glyph's box, not at its pen: in AB the second pen is 7 + 1 = 8, so B's
// box runs from 7 to 12. Height ends at the lowest box: A at 10 - 8 + 10 = 12, g at 10 - 7 + 11 =
// 14. Without a page break, the line height is the tallest line plus 1 of spacing.
TEST_F(ProportionalTextTest, MeasuresWidthHeightAndLineHeight) {
  struct MeasureCase {
    std::string text;
    int32_t width;
    int32_t height;
    int32_t lineHeight;
  };
  // A doubled backslash here is a single one in the text; followed by n or p it is a line or page
  // break. An empty line still takes the base of 10, so A and a closing break give 12 + 10 = 22.
  const std::vector<MeasureCase> cases = {
      {"A", 6, 12, 13},
      {"AB", 12, 12, 13},
      // The space counts from the right edge of A's box.
      {"A B", 15, 12, 13},
      {"A ", 11, 12, 13},
      {"", -1, 10, 11},
      {"   ", 11, 10, 11},
      // Two lines: the wider one, the sum of both.
      {"gi\\nA", 9, 26, 15},
      {"A\r\ngi", 9, 26, 15},
      {"A\rgi", 9, 26, 15},
      {"A\ngi", 9, 26, 15},
      {"A\\n", 6, 22, 13},
      // Measures stop at the page break, where the spacing stays in the width.
      {"A\\pgg", 7, 12, 12},
      {"\\pA", 0, 10, 10},
      // A lone backslash is an ordinary glyph.
      {"\\", 4, 10, 11},
  };
  for (const MeasureCase& c : cases) {
    EXPECT_EQ(graphics_.qvgsGetTextWidth(kTestFont, c.text.c_str()), c.width) << c.text;
    EXPECT_EQ(graphics_.qvgsGetTextHeight(kTestFont, c.text.c_str()), c.height) << c.text;
    EXPECT_EQ(graphics_.qvgsGetTextLineHeight(kTestFont, c.text.c_str()), c.lineHeight) << c.text;
  }
  // Null measures like the empty text. A width of -1 therefore does not tell an empty text from a
  // refused font; the height does, 10 against -1.
  EXPECT_EQ(graphics_.qvgsGetTextWidth(kTestFont, nullptr), -1);
  EXPECT_EQ(graphics_.qvgsGetTextHeight(kTestFont, nullptr), 10);
}

TEST_F(ProportionalTextTest, AFontNumberOutsideTheDefinitionsFailsWith5010) {
  std::string out = "stale";
  for (const int32_t font : {0, 2, -1}) {
    EXPECT_EQ(graphics_.qvgsGetTextWidth(font, "A"), -1);
    EXPECT_EQ(graphics_.qvgsGetTextHeight(font, "A"), -1);
    EXPECT_EQ(graphics_.qvgsGetTextLineHeight(font, "A"), -1);
    EXPECT_EQ(graphics_.qvgsWrapText(font, "A", out, 100, -1), -1);
    // A refused call empties the output too, so the earlier text does not survive in it.
    EXPECT_EQ(out, "");
    EXPECT_FALSE(graphics_.qvgsDrawText(font, kTextWorkPicture, 0, 0, "A", kTextAlignLeft, 0));
    EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorFontNumber);
  }
  // Null text is no error. The comparison after it also shows that the refused draws above painted
  // nothing.
  EXPECT_TRUE(graphics_.qvgsDrawText(kTestFont, kTextWorkPicture, 0, 0, nullptr, kTextAlignLeft, 0));
  EXPECT_EQ(work().pixels, expectedPicture({}));
}

TEST_F(ProportionalTextTest, AlignmentPutsTheLastGlyphBoxAtXOrCentresTheLineOnIt) {
  // A at pen 100 (top 50 + 10 - 8); B's pen 108 less its bearing.
  expectDrawn("AB", 100, 50, kTextAlignLeft, 0, {{'A', 100, 52}, {'B', 107, 52}});
  // Width 12: B's box ends at x.
  expectDrawn("AB", 100, 50, kTextAlignRightEdge, 0, {{'A', 88, 52}, {'B', 95, 52}});
  // Half of 12 is 6: the line starts at 94 and B's box at 94 + 8 - 1 = 101.
  expectDrawn("AB", 100, 50, kTextAlignCentre, 0, {{'A', 94, 52}, {'B', 101, 52}});
  // Width 13: half of it is 6.
  expectDrawn("gA", 100, 50, kTextAlignCentre, 0, {{'g', 94, 53}, {'A', 101, 52}});
  // Alignment 9 draws like left alignment, from x itself.
  expectDrawn("gA", 100, 50, 9, 0, {{'g', 100, 53}, {'A', 107, 52}});
}

TEST_F(ProportionalTextTest, ASpaceAddsSpaceAndSpacingAfterThePreviousGlyphsBox) {
  // B's box ends at 24 and its pen at 24 too (advance 4 < width 5): the
  // space starts from the box, 24 + 1 + 3 + 1.
  expectDrawn("B i", 20, 50, kTextAlignLeft, 0, {{'B', 19, 52}, {'i', 29, 51}});
  // A's pen (28) lies past its box (26): the space starts from the box again.
  expectDrawn("A i", 20, 50, kTextAlignLeft, 0, {{'A', 20, 52}, {'i', 31, 51}});
}

TEST_F(ProportionalTextTest, BreaksStartLinesAtXAndAPageBreakEndsTheText) {
  // Line height of the whole text: 10 + 2 + 1.
  for (const char* text : {"A\\nB", "A\r\nB", "A\rB", "A\nB"}) {
    // A break switches the alignment off, so all three expect the same boxes: B's pen returns to
    // 100, less its bearing 99, and its top is 52 + 13 = 65.
    for (const int32_t alignment : {kTextAlignLeft, kTextAlignCentre, kTextAlignRightEdge}) {
      expectDrawn(text, 100, 50, alignment, 0, {{'A', 100, 52}, {'B', 99, 65}});
    }
  }
  // The empty line takes a full line height: 52 + 2 * 13 = 78.
  expectDrawn("A\n\nB", 100, 50, kTextAlignLeft, 0, {{'A', 100, 52}, {'B', 99, 78}});
  // Two pages: only the first is drawn; without the 1, the line height is 12.
  expectDrawn("A\\nA\\pB", 100, 50, kTextAlignLeft, 0, {{'A', 100, 52}, {'A', 100, 64}});
}

// The text's length picks a row of the arc table, and each character is shifted by its entry; for
// five characters these are 0, 4, 5, 4, 0. Positive kinds subtract the entry from y and negative
// ones add it. Kind 2 lifts as far as 1 here, while -2 lowers by twice the entry; 5 gives no arc.
TEST_F(ProportionalTextTest, ArcKindsLiftOrLowerTheCharactersOfShortTexts) {
  // Each i: top 50 + 10 - 9, pens 4 apart.
  const auto row = [](std::vector<int32_t> shifts) {
    // Advance 3 and spacing 1 put the pens 4 apart, and a positive shift moves a box down.
    std::vector<Placed> placed;
    for (size_t k = 0; k < shifts.size(); ++k) {
      if (shifts[k] != 99) placed.push_back({'i', 100 + 4 * static_cast<int32_t>(k), 51 + shifts[k]});
    }
    return placed;
  };
  expectDrawn("iiiii", 100, 50, kTextAlignLeft, 1, row({0, -4, -5, -4, 0}));
  expectDrawn("iiiii", 100, 50, kTextAlignLeft, 2, row({0, -4, -5, -4, 0}));
  expectDrawn("iiiii", 100, 50, kTextAlignLeft, -1, row({0, 4, 5, 4, 0}));
  expectDrawn("iiiii", 100, 50, kTextAlignLeft, -2, row({0, 8, 10, 8, 0}));
  expectDrawn("iiiii", 100, 50, kTextAlignLeft, 5, row({0, 0, 0, 0, 0}));
  // A space takes its place in the arc; a text with a break and an alignment is flat.
  expectDrawn("i iii", 100, 50, kTextAlignLeft, 1, {{'i', 100, 51}, {'i', 107, 46}, {'i', 111, 47}, {'i', 115, 51}});
  expectDrawn("ii\\ni", 100, 50, kTextAlignCentre, 1, {{'i', 100, 51}, {'i', 104, 51}, {'i', 100, 62}});
  // 33 characters are too many for an arc.
  std::vector<int32_t> flat(33, 0);
  expectDrawn(std::string(33, 'i'), 100, 50, kTextAlignLeft, 1, row(flat));

  TextArcTable caller{};
  // Only the row for length 5 is filled. Its values rise from end to end, unlike the symmetric
  // built-in row, so a wrong table or a reversed order would show.
  const int32_t start = textArcStart(5);
  for (int32_t k = 0; k < 5; ++k) caller[static_cast<size_t>(start + k)] = static_cast<int8_t>(k + 1);
  ASSERT_TRUE(graphics_.qvgsSetTextArcTable(caller));
  expectDrawn("iiiii", 100, 50, kTextAlignLeft, 3, row({-1, -2, -3, -4, -5}));
  expectDrawn("iiiii", 100, 50, kTextAlignLeft, -3, row({1, 2, 3, 4, 5}));
}

TEST_F(ProportionalTextTest, TheBuiltInArcIsAHumpForEveryLength) {
  const std::vector<std::vector<int8_t>> rows = {
      {0},
      {0, 0},
      {0, 4, 0},
      {0, 4, 5, 4, 0},
      {0, 5, 9, 12, 12, 9, 5, 0},
      {0, 5, 8, 11, 14, 16, 18, 19, 19, 18, 16, 14, 11, 8, 5, 0},
      {0,  3,  6,  9,  12, 14, 16, 18, 20, 22, 23, 24, 25, 26, 27, 27,
       27, 27, 26, 25, 24, 23, 22, 20, 18, 16, 14, 12, 9,  6,  3,  0},
  };
  for (const std::vector<int8_t>& row : rows) {
    const auto length = static_cast<int32_t>(row.size());
    const std::vector<int8_t> stored(kBuiltInTextArc.begin() + textArcStart(length),
                                     kBuiltInTextArc.begin() + textArcStart(length) + length);
    EXPECT_EQ(stored, row) << "length " << length;
  }
  // The rows above are samples; this loop checks the shape for every length: zero at the ends,
  // symmetric, and not falling on the way to the middle.
  for (int32_t length = 1; length <= kLongestArcText; ++length) {
    const auto at = [&](int32_t k) { return kBuiltInTextArc[static_cast<size_t>(textArcStart(length) + k)]; };
    EXPECT_EQ(at(0), 0);
    for (int32_t k = 0; k < length; ++k) {
      EXPECT_EQ(at(k), at(length - 1 - k)) << "length " << length;
      // Length 8 compares k = 1 to 3 here; the symmetry check covers the way down. Equal
      // neighbours pass, as long rows level off near the top.
      if (k > 0 && 2 * k < length) {
        EXPECT_GE(at(k), at(k - 1)) << "length " << length;
      }
    }
  }
}

TEST_F(ProportionalTextTest, TheShortFormsDrawWithTheirAlignmentFlat) {
  using ShortForm = bool (GraphicsSystem::*)(int32_t, int32_t, int32_t, int32_t, const char*);
  using BackBufferForm = bool (GraphicsSystem::*)(int32_t, int32_t, int32_t, const char*);
  const std::vector<std::pair<ShortForm, int32_t>> into = {{&GraphicsSystem::qvgsDrawTextLeftAt, kTextAlignLeft},
                                                           {&GraphicsSystem::qvgsDrawTextCentredAt, kTextAlignCentre},
                                                           {&GraphicsSystem::qvgsDrawTextRightAt, kTextAlignRightEdge}};
  // gA is 13 wide, so the alignments start it at 100, 94 and 87, and a form with the wrong one
  // would differ.
  for (const auto& [form, alignment] : into) {
    fillPicture(kTextWorkPicture, kGround);
    ASSERT_TRUE((graphics_.*form)(kTestFont, kTextWorkPicture, 100, 50, "gA"));
    // Held by value, because the same picture is filled and drawn again before the comparison.
    const PixelBuffer drawn = work().pixels;
    fillPicture(kTextWorkPicture, kGround);
    ASSERT_TRUE(graphics_.qvgsDrawText(kTestFont, kTextWorkPicture, 100, 50, "gA", alignment, 0));
    EXPECT_EQ(work().pixels, drawn) << alignment;
  }
  const std::vector<std::pair<BackBufferForm, int32_t>> back = {
      {&GraphicsSystem::qvgsDrawTextLeft, kTextAlignLeft},
      {&GraphicsSystem::qvgsDrawTextCentred, kTextAlignCentre},
      {&GraphicsSystem::qvgsDrawTextRight, kTextAlignRightEdge}};
  for (const auto& [form, alignment] : back) {
    fillPicture(kBackBufferPicture, kGround);
    ASSERT_TRUE((graphics_.*form)(kTestFont, 100, 50, "gA"));
    const PixelBuffer drawn = graphics_.qvgsGetPictureSurface(kBackBufferPicture)->pixels;
    fillPicture(kBackBufferPicture, kGround);
    ASSERT_TRUE(graphics_.qvgsDrawText(kTestFont, kBackBufferPicture, 100, 50, "gA", alignment, 0));
    EXPECT_EQ(graphics_.qvgsGetPictureSurface(kBackBufferPicture)->pixels, drawn) << alignment;
  }
}

TEST_F(ProportionalTextTest, TextIsClippedToTheScreenAndTheClipRectangle) {
  constexpr int32_t kScreenWidth = 1024;
  constexpr int32_t kScreenHeight = 768;
  const PixelBuffer& screen = graphics_.qvgsGetPictureSurface(kBackBufferPicture)->pixels;
  fillPicture(kBackBufferPicture, kGround);
  // AB is 12 wide and ends at 5: A covers columns -7 to -2 and vanishes, B loses its top two rows.
  // The second g starts at 1021 and keeps 3 of 5 columns; both keep 2 rows.
  ASSERT_TRUE(graphics_.qvgsDrawTextRight(kTestFont, 5, -4, "AB"));
  ASSERT_TRUE(graphics_.qvgsDrawTextLeft(kTestFont, kScreenWidth - 10, kScreenHeight - 5, "gg"));
  EXPECT_EQ(screen, expectedPicture({{'A', -7, -2},
                                     {'B', 0, -2},
                                     {'g', kScreenWidth - 10, kScreenHeight - 2},
                                     {'g', kScreenWidth - 3, kScreenHeight - 2}},
                                    kScreenWidth, kScreenHeight));

  // The clip rectangle bounds the text in any picture.
  ASSERT_TRUE(graphics_.qvgsSetClipRect(102, 0, 6, 200));
  ASSERT_TRUE(graphics_.qvgsDrawText(kTestFont, kTextWorkPicture, 100, 50, "AB", kTextAlignLeft, 0));
  ASSERT_TRUE(graphics_.qvgsSetClipRect(0, 0, 0, 0));
  // The clip covers columns 102 to 107. A spans 100 to 105 and B starts at 107, so each edge is
  // checked by one column inside and one outside.
  EXPECT_EQ(pixelAt(kTextWorkPicture, 101, 52), kGround);
  EXPECT_EQ(pixelAt(kTextWorkPicture, 102, 52), pixel(proportionalGlyphRgb('A')));
  EXPECT_EQ(pixelAt(kTextWorkPicture, 107, 52), pixel(proportionalGlyphRgb('B')));
  EXPECT_EQ(pixelAt(kTextWorkPicture, 108, 52), kGround);
}

TEST_F(ProportionalTextTest, AGlyphReachingPastAWorkPicturesEdgeStopsTheTextUnwritten) {
  // Without a clip rectangle only picture 0 is clipped: the second A would
  // cross the right edge, so it and all after it stay undrawn.
  EXPECT_FALSE(graphics_.qvgsDrawText(kTestFont, kTextWorkPicture, kTextWorkWidth - 10, 4, "AAA", kTextAlignLeft, 0));
  EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorPictureUnreadable);
  // Glyphs drawn before the failing one are not taken back, so the first A remains.
  EXPECT_EQ(work().pixels, expectedPicture({{'A', kTextWorkWidth - 10, 6}}));
  fillPicture(kTextWorkPicture, kGround);
  // AAA is 8 + 8 + 6 = 22 wide; centred on 0 its first box starts at -11, so already the first
  // glyph stops the text.
  EXPECT_FALSE(graphics_.qvgsDrawText(kTestFont, kTextWorkPicture, 0, -4, "AAA", kTextAlignCentre, -2));
  EXPECT_FALSE(graphics_.qvgsDrawText(kTestFont, kTextWorkPicture, 1 << 30, -(1 << 30), "A", kTextAlignLeft, 0));
  EXPECT_EQ(work().pixels, expectedPicture({}));
  // Far off the screen nothing is left to draw.
  for (const int32_t far : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
    // At these limits sums leave the type: the maximum plus the base of 10 no longer fits an
    // int32_t. The draw must still succeed.
    EXPECT_TRUE(graphics_.qvgsDrawText(kTestFont, kBackBufferPicture, far, far, "AgB", kTextAlignRightEdge, 0));
    EXPECT_TRUE(graphics_.qvgsDrawText(kTestFont, kBackBufferPicture, far, 0, "AgB", kTextAlignLeft, -2));
  }
}

TEST_F(ProportionalTextTest, AGlyphThatCannotBeCopiedStopsTheTextWith5019) {
  // The entry is accepted although its picture cannot be read; the failure appears only when a
  // glyph is copied.
  ASSERT_TRUE(graphics_.qvgsSetPictureEntry(kGlyphPicture, "Missing.bmp"));
  EXPECT_FALSE(graphics_.qvgsDrawText(kTestFont, kTextWorkPicture, 10, 10, "AB", kTextAlignLeft, 0));
  EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorPictureUnreadable);
  // The detail is the number of the picture the glyphs come from, not of the one drawn to.
  EXPECT_EQ(graphics_.qvgsGetErrorDetail(), kGlyphPicture);
  // Spaces and breaks copy nothing.
  EXPECT_TRUE(graphics_.qvgsDrawText(kTestFont, kTextWorkPicture, 10, 10, " \\n ", kTextAlignLeft, 0));
  EXPECT_EQ(work().pixels, expectedPicture({}));
}

}  // namespace

}  // namespace proportional_text_test
