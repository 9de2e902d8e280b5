/*
 * Checks the measuring, drawing and shadowing of bitmap text, largely by comparing whole pictures.
 * The expected glyph shapes and widths come from the fixture's functions, so the width scan and
 * the drawing are judged by a description of their own. Before each test the work picture is
 * filled with one ground colour; a test then draws into it and compares the pixels with
 * ExpectedPicture, either painted glyph by glyph or kept from an earlier draw. The widths are
 * scanned by the first prepare or draw and kept after that.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/system/graphics_system.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/drawn_text_watch.h"
#include "gfx/text/text_alignment.h"
#include "support/graphics/font_fixtures.h"

using namespace vostrel;
using namespace vostrel::test;

namespace bitmap_text_test {

namespace {

// The text colour, the second colour and the ground all differ, so a wrong pixel shows which of
// them it took.
constexpr uint16_t kColour = 0x07E0;
constexpr uint16_t kSecondColour = 0x001F;
constexpr uint16_t kGround = 0x4208;

// Counts as the drawing does: a space advances by the font's own amount, '!' to '~' by the glyph's
// width, and other characters by nothing.
int32_t textWidth(std::string_view text, int32_t font) {
  const int32_t space = kBitmapFontLayouts[static_cast<size_t>(font)].spaceWidth;
  int32_t width = 0;
  for (const char character : text) {
    if (character == ' ') width += space;
    if (character > ' ' && character <= '~') width += expectedBitmapGlyphWidth(font, character);
  }
  return width;
}

// A pixel halved in each 5-bit component of 5-6-5; the key becomes black.
uint16_t halved(uint16_t pixel) {
  if (pixel == colourKeyPixel) return 0;
  // Green is shifted by 6 below and not by 5, which leaves out its lowest bit, so it is halved as
  // five bits like the others.
  const auto half = [&](int shift) { return ((pixel >> shift) & 0x1F) >> 1; };
  // The ground 0x4208 has 8 in each component; with 4 in each it becomes 0x2104.
  return static_cast<uint16_t>(half(11) << 11 | half(6) << 6 | half(0));
}

// The picture as the text should leave it, drawn from the fixture's own
// description of the glyphs.
class ExpectedPicture {
public:
  // Copies the pixels, so later changes to the surface do not reach this picture. Some tests use
  // that to keep a drawn result for comparison.
  ExpectedPicture(const PictureSurface& surface) : width_(surface.width), pixels_(surface.pixels) {}

  // The whole shadow goes down before the first glyph. Taken glyph by glyph, a shadow two pixels
  // to the right could darken the next glyph's neighbours after they were drawn.
  void drawText(std::string_view text, int32_t font, int32_t x, int32_t y, bool shadow) {
    if (shadow) walk(text, font, x + 2, y + 2, [](uint32_t, uint16_t& to) { to = halved(to); });
    walk(text, font, x, y, [](uint32_t rgb, uint16_t& to) { to = rgb == kBlackRgb ? kSecondColour : kColour; });
  }

  const PixelBuffer& pixels() const { return pixels_; }

private:
  // Calls paint with the glyph's colour and the target pixel wherever the glyph is not magenta,
  // and moves x on by each width. Nothing is checked against the picture's edges, so the text
  // given here must fit.
  template <typename Paint>
  void walk(std::string_view text, int32_t font, int32_t x, int32_t y, Paint paint) {
    const BitmapFontLayout& layout = kBitmapFontLayouts[static_cast<size_t>(font)];
    for (const char character : text) {
      if (character == ' ') x += layout.spaceWidth;
      // This also ends the turn of a space once its advance is added. Bytes from 0x80 up are
      // skipped either way: below ' ' where char is signed, above '~' where it is not.
      if (character <= ' ' || character > '~') continue;
      const int32_t width = expectedBitmapGlyphWidth(font, character);
      for (int32_t row = 0; row < layout.cellHeight; ++row) {
        for (int32_t column = 0; column < width; ++column) {
          const uint32_t rgb = bitmapGlyphRgb(font, character, column, row);
          if (rgb != kMagentaRgb) paint(rgb, pixels_[static_cast<size_t>((y + row) * width_ + x + column)]);
        }
      }
      x += width;
    }
  }

  int32_t width_;
  PixelBuffer pixels_;
};

class BitmapTextTest : public TextGraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(startWithText());
    // The colours above and halved() hold for 5-6-5 only.
    ASSERT_FALSE(graphics_.qvgsIsRgb555());
    fillPicture(kTextWorkPicture, kGround);
  }

  const PictureSurface& work() const { return *graphics_.qvgsGetPictureSurface(kTextWorkPicture); }

  bool draw(std::string_view text, int32_t font, int32_t x, int32_t y, bool shadow = false,
            int32_t alignment = kBitmapAlignLeft) {
    // A string_view need not end in a NUL, which a C string does.
    const std::string copy(text);
    return graphics_.qvgsDrawBitmapText(kFontPicture, kTextWorkPicture, copy.c_str(), x, y, kColour, kSecondColour,
                                        font, shadow, alignment, kNoBackground);
  }
};

TEST_F(BitmapTextTest, PreparingScansEveryGlyphsWidthFromTheFontPicture) {
  int16_t width = -1;
  int16_t height = -1;
  // Before the scan every glyph measures 0; spaces still count.
  ASSERT_TRUE(graphics_.qvgsMeasureBitmapText("A B", 0, &width, &height));
  // Only the space counts, 5 pixels in font 0; the cell height of 15 needs no scan.
  EXPECT_EQ(width, 5);
  EXPECT_EQ(height, 15);

  ASSERT_TRUE(graphics_.qvgsPrepareBitmapFont(kFontPicture));
  for (int32_t font = 0; font < kBitmapFontCount; ++font) {
    for (char character = '!'; character <= '~'; ++character) {
      // With one character in the text, the measured width is that glyph's alone.
      const char text[] = {character, '\0'};
      ASSERT_TRUE(graphics_.qvgsMeasureBitmapText(text, font, &width, &height));
      EXPECT_EQ(width, expectedBitmapGlyphWidth(font, character)) << "font " << font << " '" << character << "'";
      EXPECT_EQ(height, kBitmapFontLayouts[static_cast<size_t>(font)].cellHeight);
    }
  }
  // The table stays as it is for the rest of the run.
  fillPicture(kFontPicture, 0);
  // The font picture is blank by now, so a width that still matches shows that a second prepare
  // does not scan again.
  ASSERT_TRUE(graphics_.qvgsPrepareBitmapFont(kFontPicture));
  ASSERT_TRUE(graphics_.qvgsMeasureBitmapText("A", 0, &width, nullptr));
  EXPECT_EQ(width, expectedBitmapGlyphWidth(0, 'A'));
}

// The layout checks judge a text by the colour most of its pixels take: the
// watch hears how many of the glyphs' pixels take the colour (lit) and how
// many the second colour (black), the key and the spaces counting for none.
TEST_F(BitmapTextTest, TheWatchHearsHowManyGlyphPixelsTakeEachColour) {
  struct Recorder : DrawnTextWatch {
    std::vector<DrawnText> texts;
    void textDrawn(const DrawnText& text) override { texts.push_back(text); }
  } recorder;
  installDrawnTextWatch(&recorder);
  const bool drawn = draw("Ab c", 1, 10, 20);
  // Taken out before an assertion can leave the test, since the recorder is a local and the watch
  // must not keep pointing at it.
  installDrawnTextWatch(nullptr);
  ASSERT_TRUE(drawn);
  ASSERT_EQ(recorder.texts.size(), 1u);
  int32_t lit = 0;
  int32_t black = 0;
  // The space in the drawn text is left out, as it has no pixels to count.
  for (const char character : std::string_view("Abc")) {
    for (int32_t row = 0; row < kBitmapFontLayouts[1].cellHeight; ++row) {
      for (int32_t column = 0; column < expectedBitmapGlyphWidth(1, character); ++column) {
        const uint32_t rgb = bitmapGlyphRgb(1, character, column, row);
        if (rgb == kWhiteRgb) ++lit;
        if (rgb == kBlackRgb) ++black;
      }
    }
  }
  // With unequal counts, a mix-up of the two numbers cannot pass unseen.
  ASSERT_GT(lit, black);
  EXPECT_EQ(recorder.texts[0].colourPixels, lit);
  EXPECT_EQ(recorder.texts[0].secondColourPixels, black);
  EXPECT_EQ(recorder.texts[0].colour, kColour);
  EXPECT_EQ(recorder.texts[0].secondColour, kSecondColour);
}

TEST_F(BitmapTextTest, MeasuresSpacesAndGlyphsAndRefusesCharactersWithoutAGlyph) {
  ASSERT_TRUE(graphics_.qvgsPrepareBitmapFont(kFontPicture));
  struct MeasureCase {
    std::string text;
    int32_t font;
    bool measured;
    int32_t width;
    int32_t height;
  };
  const int32_t a = expectedBitmapGlyphWidth(0, 'A');
  const int32_t b = expectedBitmapGlyphWidth(0, 'B');
  // Spaces and line feeds are accepted, while tab, carriage return, DEL and the bytes above it are
  // refused. The height counts only when the text has a glyph, so a single space in font 0
  // measures 5 by 0. Font 6 is one past the last.
  const std::vector<MeasureCase> cases = {
      {"A B", 0, true, a + 5 + b, 15},
      {" ", 0, true, 5, 0},
      {" ", 3, true, 2, 0},
      {"", 5, true, 0, 0},
      {"\n\n", 1, true, 0, 0},
      {"A\nB", 0, true, a + b, 15},
      {"~", 5, true, expectedBitmapGlyphWidth(5, '~'), 19},
      {"A\tB", 0, false, 0, 0},
      {"A\rB", 0, false, 0, 0},
      {"\x7F", 0, false, 0, 0},
      {"\xC3\xA9", 0, false, 0, 0},
      {"A", 6, false, 0, 0},
  };
  for (const MeasureCase& c : cases) {
    // -7 is no real size, and it must still be there after a refused call.
    int16_t width = -7;
    int16_t height = -7;
    EXPECT_EQ(graphics_.qvgsMeasureBitmapText(c.text.c_str(), c.font, &width, &height), c.measured) << c.text;
    EXPECT_EQ(width, c.measured ? c.width : -7) << c.text;
    EXPECT_EQ(height, c.measured ? c.height : -7) << c.text;
  }
  EXPECT_FALSE(graphics_.qvgsMeasureBitmapText(nullptr, 0, nullptr, nullptr));
}

TEST_F(BitmapTextTest, DrawsGlyphsInTheColourWithBlackPixelsInTheSecondColour) {
  ASSERT_TRUE(draw("AB g~", 0, 10, 20));
  ExpectedPicture expected(work());
  expected.drawText("AB g~", 0, 10, 20, false);
  // The drawing scanned the widths by itself.
  EXPECT_EQ(work().pixels, expected.pixels());
}

TEST_F(BitmapTextTest, ABackgroundFillsTheTransparentPixelsOfEachGlyphsDrawnColumns) {
  ASSERT_TRUE(graphics_.qvgsDrawBitmapText(kFontPicture, kTextWorkPicture, "A", 0, 0, kColour, kSecondColour, 0, false,
                                           kBitmapAlignLeft, 0x1234));
  const int32_t width = expectedBitmapGlyphWidth(0, 'A');
  // Runs one row and one column past the glyph, whose cell is 15 rows high, to see that the
  // background stops there and leaves the ground.
  for (int32_t row = 0; row < 16; ++row) {
    for (int32_t column = 0; column <= width; ++column) {
      const uint32_t rgb = bitmapGlyphRgb(0, 'A', column, row);
      const uint16_t expected = row == 15 || column == width ? kGround
                                : rgb == kMagentaRgb         ? 0x1234
                                : rgb == kBlackRgb           ? kSecondColour
                                                             : kColour;
      EXPECT_EQ(pixelAt(kTextWorkPicture, column, row), expected) << column << ", " << row;
    }
  }
}

TEST_F(BitmapTextTest, AlignmentPlacesTheTextByItsWidth) {
  const std::string text = "Wq!";
  const int32_t width = textWidth(text, 4);
  ASSERT_EQ(width % 2, 1) << "the centred case needs an odd width";
  struct AlignCase {
    int32_t alignment;
    int32_t x;
    int32_t left;
  };
  // Centred text starts at x - width / 2 with the half rounded down, so a width of 21 around 100
  // would cover 90 to 110. A start that right alignment would put at -1 is held at 0, and the
  // unknown alignment 7 counts as left.
  const std::vector<AlignCase> cases = {
      {kBitmapAlignLeft, 50, 50},
      {kBitmapAlignRightEdge, 100, 100 - width},
      {kBitmapAlignRightEdge, width - 1, 0},
      {kBitmapAlignCentre, 100, 100 - width / 2},
      {kBitmapAlignCentre, 3, 0},
      {7, 50, 50},
  };
  for (const AlignCase& c : cases) {
    // The comparison covers the whole picture, so the text of the case before has to be wiped out.
    fillPicture(kTextWorkPicture, kGround);
    ExpectedPicture expected(work());
    expected.drawText(text, 4, c.left, 30, false);
    ASSERT_TRUE(draw(text, 4, c.x, 30, false, c.alignment));
    EXPECT_EQ(work().pixels, expected.pixels()) << "alignment " << c.alignment << " at " << c.x;
  }
}

TEST_F(BitmapTextTest, TheShadowLiesTwoPixelsRightAndDownBlackOverTheKeyAndHalfAsBrightElsewhere) {
  // Left half transparent, right half a colour, the text across both.
  PictureSurface& surface = *graphics_.qvgsGetPictureSurface(kTextWorkPicture);
  for (int32_t y = 0; y < kTextWorkHeight; ++y) {
    for (int32_t x = 0; x < kTextWorkWidth / 2; ++x)
      surface.pixels[static_cast<size_t>(y * kTextWorkWidth + x)] = colourKeyPixel;
  }
  // Copied before the text is drawn, because the shadow depends on the pixels under it: on a
  // picture already drawn they would be halved twice.
  ExpectedPicture expected(surface);
  const std::string text = "Shadow over the middle";
  // Starting half the text's width left of the middle puts the boundary inside the text, so one
  // shadow falls on both the key and the colour.
  const int32_t x = kTextWorkWidth / 2 - textWidth(text, 2) / 2;
  ASSERT_TRUE(draw(text, 2, x, 40, true));
  expected.drawText(text, 2, x, 40, true);
  EXPECT_EQ(surface.pixels, expected.pixels());
}

TEST_F(BitmapTextTest, BitmapTextIsOneLineSkippingCharactersWithoutAGlyph) {
  ASSERT_TRUE(draw("AB\nC\rD\x7F", 1, 5, 5));
  // Keeps the picture just drawn, which the plain "ABCD" must then match exactly. Carriage return
  // and DEL take no room when drawn, although measuring refuses them.
  ExpectedPicture expected(work());
  fillPicture(kTextWorkPicture, kGround);
  ASSERT_TRUE(draw("ABCD", 1, 5, 5));
  EXPECT_EQ(work().pixels, expected.pixels());

  fillPicture(kTextWorkPicture, kGround);
  const PixelBuffer before = work().pixels;
  // A text with nothing to draw counts as success, unlike the null text in the next test.
  EXPECT_TRUE(draw("\n\n\n", 1, 5, 5));
  EXPECT_TRUE(draw("", 1, 5, 5));
  EXPECT_EQ(work().pixels, before);
}

TEST_F(BitmapTextTest, AFontOutOfRangeOrANullTextDrawsNothing) {
  const PixelBuffer before = work().pixels;
  EXPECT_FALSE(draw("A", 6, 0, 0));
  EXPECT_FALSE(draw("A", -1, 0, 0));
  EXPECT_FALSE(graphics_.qvgsDrawBitmapText(kFontPicture, kTextWorkPicture, nullptr, 0, 0, kColour, kSecondColour, 0,
                                            false, kBitmapAlignLeft, kNoBackground));
  EXPECT_EQ(work().pixels, before);
  // These refusals set no error code, unlike a failed lock or a text that leaves the picture.
  EXPECT_EQ(graphics_.qvgsGetLastError(), 0u);
}

TEST_F(BitmapTextTest, ALockThatFailsNamesItsPictureAndReleasesTheOther) {
  struct LockCase {
    int32_t fontPicture;
    int32_t destination;
    int32_t failed;
  };
  // Picture 13 is never loaded.
  const std::vector<LockCase> cases = {{13, kTextWorkPicture, 13}, {kFontPicture, 13, 13}};
  for (const LockCase& c : cases) {
    EXPECT_FALSE(graphics_.qvgsDrawBitmapText(c.fontPicture, c.destination, "A", 0, 0, kColour, kSecondColour, 0, false,
                                              kBitmapAlignLeft, kNoBackground));
    EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorLockFailed);
    EXPECT_EQ(graphics_.qvgsGetErrorDetail(), c.failed);
    // In each case one of these two could be locked before the draw failed. Locking both again
    // shows that the failure path let it go.
    for (const int32_t picture : {kFontPicture, kTextWorkPicture}) {
      int32_t pitch = 0;
      EXPECT_NE(graphics_.qvgsLockSurface(picture, nullptr, pitch), nullptr) << picture << " stayed locked";
      graphics_.qvgsUnlockSurface(picture);
    }
  }
  // Preparing has to lock the font picture for its scan, so it reports the same kind of failure.
  EXPECT_FALSE(graphics_.qvgsPrepareBitmapFont(13));
  EXPECT_EQ(graphics_.qvgsGetErrorDetail(), 13);
}

TEST_F(BitmapTextTest, TheFontPictureCanBeItsOwnDestination) {
  // Between fonts 4 and 3 the picture holds no cells.
  ASSERT_TRUE(graphics_.qvgsDrawBitmapText(kFontPicture, kFontPicture, "A", 0, 295, kColour, kSecondColour, 0, true,
                                           kBitmapAlignLeft, kNoBackground));
  // The glyph starts at row 295, so this is its second row, in the last column, where the 'A'
  // takes the text colour.
  EXPECT_EQ(pixelAt(kFontPicture, expectedBitmapGlyphWidth(0, 'A') - 1, 296), kColour);
}

TEST_F(BitmapTextTest, TextThatWouldReachOutsideThePictureFailsAndWritesNothing) {
  ASSERT_TRUE(graphics_.qvgsPrepareBitmapFont(kFontPicture));
  const std::string text = "Edge";
  const int32_t width = textWidth(text, 0);
  struct EdgeCase {
    int32_t x;
    int32_t y;
    bool shadow;
    int32_t alignment;
    bool fits;
  };
  // Font 0 is 15 rows high and a shadow needs 2 more pixels to the right and below, so the last
  // row that fits is the height - 15 without one and the height - 17 with one. Right-aligned text
  // may end at the picture's width itself. A y of 2^30 times the row length would leave 32 bits,
  // so such a text has to be refused before a pixel position is worked out from it.
  const std::vector<EdgeCase> cases = {
      {kTextWorkWidth - width, kTextWorkHeight - 15, false, kBitmapAlignLeft, true},
      {kTextWorkWidth - width - 2, kTextWorkHeight - 17, true, kBitmapAlignLeft, true},
      {kTextWorkWidth, kTextWorkHeight - 15, false, kBitmapAlignRightEdge, true},
      {kTextWorkWidth - width + 1, 0, false, kBitmapAlignLeft, false},
      {kTextWorkWidth - width, 0, true, kBitmapAlignLeft, false},
      {0, kTextWorkHeight - 14, false, kBitmapAlignLeft, false},
      {0, kTextWorkHeight - 16, true, kBitmapAlignLeft, false},
      {0, -1, false, kBitmapAlignLeft, false},
      {-1, 0, false, kBitmapAlignLeft, false},
      {kTextWorkWidth + 1, 0, false, kBitmapAlignRightEdge, false},
      {1 << 30, 1 << 30, true, kBitmapAlignLeft, false},
      {0, -(1 << 30), true, kBitmapAlignCentre, false},
  };
  for (const EdgeCase& c : cases) {
    fillPicture(kTextWorkPicture, kGround);
    const PixelBuffer before = work().pixels;
    EXPECT_EQ(draw(text, 0, c.x, c.y, c.shadow, c.alignment), c.fits) << c.x << ", " << c.y;
    if (c.fits) {
      EXPECT_NE(work().pixels, before);
    } else {
      // A text that does not fit is refused whole and not clipped, and the detail names the
      // destination picture.
      EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorBlitFailed);
      EXPECT_EQ(graphics_.qvgsGetErrorDetail(), kTextWorkPicture);
      EXPECT_EQ(work().pixels, before) << c.x << ", " << c.y;
    }
  }
  // Spaces alone write nothing, wherever they are.
  EXPECT_TRUE(draw("   ", 0, kTextWorkWidth, kTextWorkHeight));
  // At these limits, adding the shadow's 2 or taking off the text's width of 15 would leave the
  // range of int32_t, yet with no pixel to write the draw has to succeed.
  EXPECT_TRUE(draw("   ", 0, std::numeric_limits<int32_t>::max(), 0, true));
  EXPECT_TRUE(draw("   ", 0, std::numeric_limits<int32_t>::min(), 0, true, kBitmapAlignRightEdge));
}

TEST_F(BitmapTextTest, TheCopyingFormDrawsTheFirst255CharactersOnly) {
  // Line feeds take no room: only the 255th character, 'A', survives the copy.
  const std::string text = std::string(254, '\n') + "AB";
  ASSERT_TRUE(graphics_.qvgsDrawBitmapTextCopy(kFontPicture, kTextWorkPicture, text.c_str(), 3, 4, kColour,
                                               kSecondColour, 3, false, kBitmapAlignLeft, kNoBackground));
  // Keeps the copying form's result, which a plain draw of "A" must match; a 'B' let through as
  // character 256 would show beside it.
  ExpectedPicture copied(work());
  fillPicture(kTextWorkPicture, kGround);
  ASSERT_TRUE(draw("A", 3, 3, 4));
  EXPECT_EQ(work().pixels, copied.pixels());
}

TEST_F(BitmapTextTest, OutlinePictureLeavesAYellowRingAroundTheShapes) {
  constexpr int32_t kPicture = 13;
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(kPicture));
  fillPicture(kPicture, colourKeyPixel);
  PictureSurface& surface = *graphics_.qvgsGetPictureSurface(kPicture);
  // Returns a reference, so the same helper sets up the shapes and reads the result. The row step
  // of 16 is the width of this picture.
  const auto at = [&](int32_t x, int32_t y) -> uint16_t& { return surface.pixels[static_cast<size_t>(y * 16 + x)]; };
  // A 4 x 4 shape edged on its right by a ground shade, and a shape in the corner.
  for (int32_t y = 5; y < 9; ++y) {
    for (int32_t x = 5; x < 9; ++x) at(x, y) = 0x1234;
    at(9, y) = packColour565(139, 2, 137);
  }
  at(0, 0) = 0x1234;
  at(1, 0) = 0x1234;
  ASSERT_TRUE(graphics_.qvgsMakeOutlinePicture(kPicture, 0, 0));
  const uint16_t yellow = packColour565(255, 255, 0);
  for (int32_t y = 0; y < 16; ++y) {
    for (int32_t x = 0; x < 16; ++x) {
      // Of the 4 x 4 shape the 12 edge pixels turn yellow and the 4 inner ones transparent, as
      // does the ground shade at x = 9, which counts as outside. Both pixels of the corner shape
      // lie on its edge, so the whole of it turns yellow.
      const bool ring =
          (x >= 5 && x < 9 && y >= 5 && y < 9 && (x == 5 || x == 8 || y == 5 || y == 8)) || (y == 0 && x < 2);
      EXPECT_EQ(at(x, y), ring ? yellow : colourKeyPixel) << x << ", " << y;
    }
  }
  // 16 is the first x outside a picture 16 pixels wide.
  EXPECT_FALSE(graphics_.qvgsMakeOutlinePicture(kPicture, 16, 0));
  EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorBlitFailed);
}

}  // namespace

}  // namespace bitmap_text_test
