// The kit's fonts must read letter by letter: within a font no two glyphs
// alike and none a solid block, and every row of every glyph keeps the
// strokes of the letter's design (a bold glyph whose thickened strokes close
// the gaps between them turns "m" into a block and "M" or "W" into "H").
// Words drawn by the game's own text routine show their letters so too.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "colour_contrast.h"
#include "gfx/system/graphics_system.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/text_alignment.h"
#include "kit/art/font_art.h"
#include "kit/art/pixel_font.h"
#include "kit/picture_files.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel::kit {
namespace {

// A glyph's ink, row by row from the top of its cell: '#' ink, '.' none.
using InkRows = std::vector<std::string>;

// How a font sets the design: design pixels per drawn row, and the drawn
// rows above the design's first (the edge).
struct FontRows {
  const char* name;
  int scaleY;
  int top;
};

// The six bitmap fonts by number, then the proportional text font.
constexpr std::array<FontRows, 7> kFonts{{{"bitmap font 0", 2, 1},
                                          {"bitmap font 1", 1, 1},
                                          {"bitmap font 2", 2, 1},
                                          {"bitmap font 3", 1, 1},
                                          {"bitmap font 4", 1, 1},
                                          {"bitmap font 5", 2, 1},
                                          {"text font", 2, 1}}};

constexpr uint32_t kKey = 0xFF00FF;

// Light pixels are the letters' face; the key and the dark edge are not.
bool isInk(uint32_t rgb) { return rgb != kKey && test::luminance(rgb) > 0.5; }

InkRows inkOf(const BmpImage& picture, int x, int y, int width, int height) {
  InkRows rows;
  for (int row = 0; row < height; ++row) {
    std::string line;
    for (int column = 0; column < width; ++column) {
      line += isInk(picture.pixels[static_cast<size_t>((y + row) * picture.width + x + column)]) ? '#' : '.';
    }
    rows.push_back(line);
  }
  return rows;
}

// The separate runs of ink along a row.
int strokesIn(std::string_view row) {
  int strokes = 0;
  for (size_t at = 0; at < row.size(); ++at) {
    if (row[at] == '#' && (at == 0 || row[at - 1] != '#')) ++strokes;
  }
  return strokes;
}

bool blank(const InkRows& ink) {
  return std::none_of(ink.begin(), ink.end(), [](const std::string& row) { return strokesIn(row) > 0; });
}

// Ink filling nine tenths or more of its bounding box: nothing of the
// letter's shape shows. Boxes under 4 x 4 (dots, dashes, thin bars) aside.
bool solidBlock(const InkRows& ink) {
  int left = 1 << 20;
  int right = -1;
  int top = -1;
  int bottom = -1;
  int inked = 0;
  for (int y = 0; y < static_cast<int>(ink.size()); ++y) {
    const std::string& row = ink[static_cast<size_t>(y)];
    const size_t first = row.find('#');
    if (first == std::string::npos) continue;
    if (top < 0) top = y;
    bottom = y;
    left = std::min(left, static_cast<int>(first));
    right = std::max(right, static_cast<int>(row.rfind('#')));
    inked += static_cast<int>(std::count(row.begin(), row.end(), '#'));
  }
  const int width = right - left + 1;
  const int height = bottom - top + 1;
  return width >= 4 && height >= 4 && inked * 10 >= width * height * 9;
}

// Rows of the drawn glyph whose strokes differ in number from its design's row.
std::vector<std::string> strokeFaults(char character, const InkRows& ink, const FontRows& font) {
  const art::PixelGlyph design = art::pixelGlyph(character);
  std::vector<std::string> faults;
  for (int y = 0; y < static_cast<int>(ink.size()); ++y) {
    const int designRow = (y - font.top) / font.scaleY;
    if (y < font.top || designRow >= static_cast<int>(design.rows.size())) continue;
    const int wanted = strokesIn(design.rows[static_cast<size_t>(designRow)]);
    const int drawn = strokesIn(ink[static_cast<size_t>(y)]);
    if (drawn != wanted) {
      faults.push_back(std::string(font.name) + " '" + character + "' row " + std::to_string(y) + " \"" +
                       ink[static_cast<size_t>(y)] + "\": " + std::to_string(drawn) + " strokes, its letter " +
                       std::to_string(wanted));
    }
  }
  return faults;
}

// Every printable character's ink in each font, as the kit's pictures hold it.
std::vector<std::map<char, InkRows>> everyFontsGlyphs() {
  std::vector<std::map<char, InkRows>> fonts;
  const BmpImage bitmapFonts = art::drawBitmapFontPicture();
  for (int32_t font = 0; font < kBitmapFontCount; ++font) {
    const BitmapFontLayout& layout = kBitmapFontLayouts[static_cast<size_t>(font)];
    std::map<char, InkRows>& glyphs = fonts.emplace_back();
    for (int code = 33; code <= 126; ++code) {
      const BitmapCellCorner cell = bitmapCellCorner(font, *bitmapGlyphIndex(static_cast<char>(code)));
      glyphs[static_cast<char>(code)] = inkOf(bitmapFonts, cell.x, cell.y, layout.cellWidth, layout.cellHeight);
    }
  }
  const BmpImage textFont = art::drawTextFontPicture();
  const FontDefinition text = art::textFontDefinition(1);
  std::map<char, InkRows>& glyphs = fonts.emplace_back();
  for (int code = 33; code <= 126; ++code) {
    const GlyphRecord& glyph = text.glyphs[static_cast<size_t>(code)];
    glyphs[static_cast<char>(code)] = inkOf(textFont, glyph.x, glyph.y, glyph.width, glyph.height);
  }
  return fonts;
}

TEST(FontGlyphsTest, NoTwoGlyphsOfAFontAlikeAndNoneASolidBlock) {
  const std::vector<std::map<char, InkRows>> fonts = everyFontsGlyphs();
  ASSERT_EQ(fonts.size(), kFonts.size());
  for (size_t font = 0; font < fonts.size(); ++font) {
    SCOPED_TRACE(kFonts[font].name);
    std::map<InkRows, char> seen;
    for (const auto& [character, ink] : fonts[font]) {
      EXPECT_FALSE(blank(ink)) << "'" << character << "' draws nothing";
      if (blank(ink)) continue;
      EXPECT_FALSE(solidBlock(ink)) << "'" << character << "' is a solid block";
      const auto [alike, fresh] = seen.emplace(ink, character);
      EXPECT_TRUE(fresh) << "'" << character << "' is drawn as '" << alike->second << "'";
    }
  }
}

TEST(FontGlyphsTest, EveryRowOfEveryGlyphKeepsItsLettersStrokes) {
  const std::vector<std::map<char, InkRows>> fonts = everyFontsGlyphs();
  std::vector<std::string> faults;
  for (size_t font = 0; font < fonts.size(); ++font) {
    for (const auto& [character, ink] : fonts[font]) {
      const std::vector<std::string> glyphFaults = strokeFaults(character, ink, kFonts[font]);
      faults.insert(faults.end(), glyphFaults.begin(), glyphFaults.end());
    }
  }
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// Words set by the game in the small bold fonts (1 and 4), in white on
// black, and cut into letters where each one's drawn width ends.
class BoldWordsTest : public test::GraphicsTest {
protected:
  static constexpr int32_t kWork = 12;
  static constexpr int32_t kFontPicture = 15;

  void SetUp() override {
    std::vector<PictureDefinition> pictures = test::blankPictures(kFontPicture, {{kWork, 200, 40}});
    pictures[kFontPicture - 1] = kit::pictureEntry(test::kPictureArchive, "Fonts.bmp", 2, false, true);
    ASSERT_TRUE(start(pictures, {{"Fonts.bmp", encodeBmp(art::drawBitmapFontPicture())}}));
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(kWork));
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(kFontPicture));
  }

  // Each letter of the word as drawn, from its left edge to the next one's.
  std::vector<InkRows> drawnLetters(const std::string& word, int32_t font) {
    paintWhole(kWork, 0x000000);
    EXPECT_TRUE(graphics_.qvgsDrawBitmapText(kFontPicture, kWork, word.c_str(), 0, 0, pixel(0xFFFFFF), pixel(0x000000),
                                             font, false, kBitmapAlignLeft, -1));
    const int32_t height = kBitmapFontLayouts[static_cast<size_t>(font)].cellHeight;
    std::vector<InkRows> letters;
    int32_t x = 0;
    for (const char letter : word) {
      int16_t width = 0;
      EXPECT_TRUE(graphics_.qvgsMeasureBitmapText(std::string(1, letter).c_str(), font, &width, nullptr));
      InkRows& ink = letters.emplace_back();
      for (int32_t y = 0; y < height; ++y) {
        std::string row;
        for (int32_t column = x; column < x + width; ++column) {
          row += pixelAt(kWork, column, y) == pixel(0xFFFFFF) ? '#' : '.';
        }
        ink.push_back(row);
      }
      x += width;
    }
    return letters;
  }
};

TEST_F(BoldWordsTest, MillWesternAndMustShowTheirLetters) {
  for (const int32_t font : {1, 4}) {
    for (const std::string word : {"Mill", "Western", "must"}) {
      SCOPED_TRACE(word + " in font " + std::to_string(font));
      const std::vector<InkRows> letters = drawnLetters(word, font);
      ASSERT_EQ(letters.size(), word.size());
      for (size_t at = 0; at < word.size(); ++at) {
        EXPECT_FALSE(solidBlock(letters[at])) << "'" << word[at] << "' is a solid block";
        EXPECT_EQ(strokeFaults(word[at], letters[at], kFonts[static_cast<size_t>(font)]), std::vector<std::string>{})
            << ::testing::PrintToString(letters[at]);
      }
    }
  }
}

}  // namespace
}  // namespace vostrel::kit
