#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/system/graphics_definitions.h"

namespace vostrel {

// Glyphs are looked up by the character code as an unsigned byte.
inline const GlyphRecord& fontGlyph(const FontDefinition& font, char character) {
  return font.glyphs[static_cast<uint8_t>(character)];
}

// How far a line of proportional text reaches, followed character by
// character from the line's start. A space is measured from the right edge of
// the glyph box before it, not from that glyph's advance; the extent includes
// the character spacing after the last character. Wide, so that no font
// record can overflow it.
struct LineExtent {
  int64_t pen = 0;
  int64_t extent = 0;  // the right end of what the line covers
  int64_t lastAdvance = 0;
  int64_t lastWidth = 0;
};

void extendOverSpace(LineExtent& line, const FontDefinition& font);
void extendOverGlyph(LineExtent& line, const FontDefinition& font, char character);
// A space or a glyph.
void extendOverCharacter(LineExtent& line, const FontDefinition& font, char character);

// The extent of a text taken as one line, breaks and all.
int64_t lineExtentOf(const FontDefinition& font, std::string_view text);

}  // namespace vostrel
