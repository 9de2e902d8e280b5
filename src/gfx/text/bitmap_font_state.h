#pragma once

#include <array>
#include <cstdint>

#include "gfx/text/bitmap_font_layout.h"

namespace vostrel {

inline constexpr int32_t kNoBackground = -1;

// Glyph widths by font, range and glyph. Found once by scanning the font
// picture and kept for the rest of the run; 0 until then.
using BitmapGlyphWidthTable =
    std::array<std::array<std::array<uint16_t, kBitmapRangeGlyphs>, kBitmapFontRanges>, kBitmapFontCount>;

struct BitmapTextPen {
  int32_t x = 0;
  int32_t y = 0;
};

// What bitmap text keeps between its calls: the glyph widths, and the pens
// and colours of the text being drawn.
struct BitmapFontState {
  BitmapGlyphWidthTable glyphWidths{};
  bool prepared = false;
  BitmapTextPen textPen;
  BitmapTextPen shadowPen;
  uint16_t colour = 0;
  uint16_t secondColour = 0;
  int32_t background = kNoBackground;  // or a pixel written under a glyph's transparent pixels
};

}  // namespace vostrel
