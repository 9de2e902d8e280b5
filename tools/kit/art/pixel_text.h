#pragma once

#include <cstdint>
#include <string_view>

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The kit's letters (pixel_font.h) set into 24-bit pictures at any size.

struct GlyphStyle {
  int scaleX = 1;  // picture pixels per design pixel
  int scaleY = 1;
  bool bold = false;  // each stroke also inks the pixel on its right, but no one-pixel gap
  int edge = 1;       // thickness of the edge drawn around the ink
  uint32_t ink = 0xFFFFFF;
  uint32_t edgeColour = 0x000000;
};

// The box a glyph fills in a style: its ink with the edge on every side, and
// the full height of the design whatever the letter.
struct GlyphBox {
  int width = 0;
  int height = 0;
};
GlyphBox styledGlyphBox(char character, const GlyphStyle& style);

// The part of the picture a glyph may write to.
struct ClipRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Draws the glyph with its box's top-left corner at (x, y): ink pixels in the
// ink colour, edge pixels in the edge colour, nothing elsewhere.
void stampGlyph(BmpImage& picture, int x, int y, char character, const GlyphStyle& style, const ClipRect& clip);

// A line of text: each glyph's box follows the one before after `gap`
// pixels (negative: the edges overlap); a space moves on by 3 design pixels.
int styledTextWidth(std::string_view text, const GlyphStyle& style, int gap);
void stampText(BmpImage& picture, int x, int y, std::string_view text, const GlyphStyle& style, int gap);
void stampCentredText(BmpImage& picture, int centreX, int y, std::string_view text, const GlyphStyle& style, int gap);

}  // namespace vostrel::kit::art
