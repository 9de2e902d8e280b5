#include "gfx/text/text_line_extent.h"

namespace vostrel {

namespace {

// Moves the pen to `pen`; the extent grows by `reach` past the old pen, or
// past the old extent when the new pen falls short of it.
void extendLine(LineExtent& line, int64_t pen, int64_t reach) {
  line.extent = pen < line.extent ? line.extent + reach : line.pen + reach;
  line.pen = pen;
}

}  // namespace

void extendOverSpace(LineExtent& line, const FontDefinition& font) {
  const int64_t step = int64_t{font.spaceWidth} + font.characterSpacing;
  extendLine(line, line.pen - line.lastAdvance + line.lastWidth + step, step);
  line.lastAdvance = font.spaceWidth;
  line.lastWidth = font.spaceWidth;
}

void extendOverGlyph(LineExtent& line, const FontDefinition& font, char character) {
  const GlyphRecord& glyph = fontGlyph(font, character);
  const int64_t behind = int64_t{font.characterSpacing} - glyph.leftBearing;
  extendLine(line, line.pen + glyph.advance + behind, glyph.width + behind);
  line.lastAdvance = glyph.advance;
  line.lastWidth = glyph.width;
}

void extendOverCharacter(LineExtent& line, const FontDefinition& font, char character) {
  if (character == ' ') {
    extendOverSpace(line, font);
  } else {
    extendOverGlyph(line, font, character);
  }
}

int64_t lineExtentOf(const FontDefinition& font, std::string_view text) {
  LineExtent line;
  for (const char character : text) extendOverCharacter(line, font, character);
  return line.extent;
}

}  // namespace vostrel
