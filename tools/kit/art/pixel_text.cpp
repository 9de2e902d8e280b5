/*
 * Sets text into a picture by scaling the design glyphs and testing each pixel of a glyph's box
 * for ink, then for edge. Centring measures the line first and then stamps it from the left, so
 * the measuring and stamping loops must advance by the same rule. Box coordinates include the
 * edge, which is subtracted before the design is looked up. Both scales must be at least 1, as
 * they are used as divisors.
 */
#include "kit/art/pixel_text.h"

#include "kit/art/pixel_font.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kSpaceDesignWidth = 3;

bool inkAt(const PixelGlyph& glyph, const GlyphStyle& style, int boxX, int boxY) {
  const int x = boxX - style.edge;
  const int y = boxY - style.edge;
  // glyphInked checks the column but not the row, so this test keeps its row index within the
  // glyph.
  if (y < 0 || y >= kPixelGlyphRows * style.scaleY) return false;
  const auto designInk = [&](int pixelX) {
    // The sign is tested before dividing because integer division rounds towards zero: at scale 2,
    // -1 / 2 is 0 and would read column 0 as ink.
    return pixelX >= 0 && glyphInked(glyph, pixelX / style.scaleX, y / style.scaleY);
  };
  if (designInk(x)) return true;
  // Bold thickens each stroke into the pixel on its right, but never into a
  // one-pixel gap between two strokes: closing it would merge them ("m"
  // into a block, "M" and "W" into "H").
  return style.bold && designInk(x - 1) && !designInk(x + 1);
}

// Looks for ink in a square of 2 * edge + 1 pixels a side, so the edge also fills diagonal
// corners. With edge 0 it tests just the pixel itself.
bool edgeAt(const PixelGlyph& glyph, const GlyphStyle& style, int boxX, int boxY) {
  for (int dy = -style.edge; dy <= style.edge; ++dy) {
    for (int dx = -style.edge; dx <= style.edge; ++dx) {
      if (inkAt(glyph, style, boxX + dx, boxY + dy)) return true;
    }
  }
  return false;
}

bool insideClip(const ClipRect& clip, int x, int y) {
  return x >= clip.x && y >= clip.y && x < clip.x + clip.width && y < clip.y + clip.height;
}

int spaceWidth(const GlyphStyle& style) { return kSpaceDesignWidth * style.scaleX; }

}  // namespace

GlyphBox styledGlyphBox(char character, const GlyphStyle& style) {
  const PixelGlyph glyph = pixelGlyph(character);
  if (glyph.width == 0) return {};
  // A 5-column glyph at scale 2, bold, with edge 1 is 10 + 1 + 2 = 13 wide and 14 + 2 = 16 high.
  return {glyph.width * style.scaleX + (style.bold ? 1 : 0) + 2 * style.edge,
          kPixelGlyphRows * style.scaleY + 2 * style.edge};
}

void stampGlyph(BmpImage& picture, int x, int y, char character, const GlyphStyle& style, const ClipRect& clip) {
  const PixelGlyph glyph = pixelGlyph(character);
  const GlyphBox box = styledGlyphBox(character, style);
  for (int boxY = 0; boxY < box.height; ++boxY) {
    for (int boxX = 0; boxX < box.width; ++boxX) {
      if (!insideClip(clip, x + boxX, y + boxY)) continue;
      if (inkAt(glyph, style, boxX, boxY)) {
        demo::setPixel(picture, x + boxX, y + boxY, style.ink);
      } else if (edgeAt(glyph, style, boxX, boxY)) {
        demo::setPixel(picture, x + boxX, y + boxY, style.edgeColour);
      }
    }
  }
}

int styledTextWidth(std::string_view text, const GlyphStyle& style, int gap) {
  int width = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    const GlyphBox box = styledGlyphBox(text[at], style);
    width += box.width > 0 ? box.width : spaceWidth(style);
    // The gap counts only between characters: three boxes of 7 with gap -1 measure 21 - 2 = 19.
    if (at + 1 < text.size()) width += gap;
  }
  return width;
}

void stampText(BmpImage& picture, int x, int y, std::string_view text, const GlyphStyle& style, int gap) {
  const ClipRect whole{0, 0, picture.width, picture.height};
  int penX = x;
  for (const char character : text) {
    const GlyphBox box = styledGlyphBox(character, style);
    if (box.width > 0) stampGlyph(picture, penX, y, character, style, whole);
    penX += (box.width > 0 ? box.width : spaceWidth(style)) + gap;
  }
}

void stampCentredText(BmpImage& picture, int centreX, int y, std::string_view text, const GlyphStyle& style, int gap) {
  stampText(picture, centreX - styledTextWidth(text, style, gap) / 2, y, text, style, gap);
}

}  // namespace vostrel::kit::art
