#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/system/graphics_definitions.h"
#include "gfx/text/bitmap_font_layout.h"
#include "support/graphics/graphics_fixture.h"
#include "kit/picture_files.h"

namespace vostrel::test {

// The pictures, fonts and animation of the text tests, made in code.

// RGB values of the test pictures.
inline constexpr uint32_t kMagentaRgb = 0xFF00FF;  // the colour key
inline constexpr uint32_t kBlackRgb = 0x000000;
inline constexpr uint32_t kWhiteRgb = 0xFFFFFF;
// Fills the font picture outside the glyph cells, so that reading past a cell
// meets pixels that are not the key.
inline constexpr uint32_t kCellGapRgb = 0x808080;

// The 360 x 500 picture of the six bitmap fonts. Each glyph is white with a
// black top row on a magenta cell, exactly as wide as
// expectedBitmapGlyphWidth says; '!' inks only column 0 and '"' nothing.
kit::BmpImage bitmapFontPicture();
int32_t expectedBitmapGlyphWidth(int32_t font, char character);
// 0xRRGGBB of column `column` and row `row` of the glyph's cell.
uint32_t bitmapGlyphRgb(int32_t font, char character, int32_t column, int32_t row);

// A proportional font: base height 10, space 3, spacing 1. 'A', 'B', 'g' and
// 'i' have their own metrics (see the .cpp); every other code from 33 to 126
// is 4 wide, 8 high, rises 8 and advances 5. Glyph c lies at ((c - 32) x 8, 0)
// of its picture, a solid box of proportionalGlyphRgb(c) on magenta.
inline constexpr int32_t kTextBase = 10;
inline constexpr int32_t kTextSpace = 3;
inline constexpr int32_t kTextSpacing = 1;
FontDefinition proportionalTestFont(int32_t glyphPicture);
kit::BmpImage proportionalGlyphPicture(const FontDefinition& font);
uint32_t proportionalGlyphRgb(char character);

// Frames of 8 x 8 side by side in one picture, frame f filled with animationFrameRgb(f).
inline constexpr int32_t kAnimationFrameSide = 8;
AnimationDefinition testAnimation(int32_t picture, const std::vector<int32_t>& durations, bool keyed = false);
kit::BmpImage animationFramePicture(int32_t frames);
uint32_t animationFrameRgb(int32_t frame);

// Picture numbers of the text tests' definition file.
inline constexpr int32_t kTextWorkPicture = 12;  // 400 x 200, blank
inline constexpr int32_t kFontPicture = kBitmapFontPicture;
inline constexpr int32_t kGlyphPicture = 16;
inline constexpr int32_t kAnimationPicture = 17;
inline constexpr int32_t kTextWorkWidth = 400;
inline constexpr int32_t kTextWorkHeight = 200;
inline constexpr int32_t kTestFont = 1;
// Durations 100, 50, 150 ms; 2 is a single frame and 3 has a cycle of 0 ms.
inline constexpr int32_t kTestAnimation = 1;
inline constexpr int32_t kSingleFrameAnimation = 2;
inline constexpr int32_t kTimelessAnimation = 3;
inline constexpr int32_t kKeyedAnimation = 4;

// A graphics system with the bitmap fonts in picture 15, proportional font 1,
// the test animations and a blank work picture, all loaded.
class TextGraphicsTest : public GraphicsTest {
protected:
  bool startWithText();

  // The display pixel of an RGB value.
  uint16_t pixel(uint32_t rgb) const;
  // Fills a whole loaded picture.
  void fillPicture(int32_t picture, uint16_t value);
};

}  // namespace vostrel::test
