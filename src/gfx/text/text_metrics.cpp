#include "gfx/text/text_metrics.h"

#include <algorithm>

#include "gfx/text/text_breaks.h"
#include "gfx/text/text_line_extent.h"

namespace vostrel {

namespace {

// How far a glyph reaches below the line's reference line; 0 for a space.
int64_t glyphDepth(const FontDefinition& font, char character) {
  if (character == ' ') return 0;
  const GlyphRecord& glyph = fontGlyph(font, character);
  return int64_t{glyph.height} - glyph.rise;
}

// Calls `character` for each character that is not part of a break and
// `lineEnd` at each line break, up to the first page break; true when the
// walk stopped at one.
template <typename OnCharacter, typename OnLineEnd>
bool walkFirstPage(std::string_view text, OnCharacter character, OnLineEnd lineEnd) {
  size_t at = 0;
  while (at < text.size()) {
    const TextBreak found = textBreakAt(text, at);
    if (found.kind == TextBreakKind::Page) return true;
    if (found.kind == TextBreakKind::Line) {
      lineEnd();
      at += found.length;
    } else {
      character(text[at]);
      ++at;
    }
  }
  return false;
}

}  // namespace

int64_t textWidth(const FontDefinition& font, std::string_view text) {
  LineExtent line;
  int64_t widest = 0;
  const bool paged = walkFirstPage(
      text, [&](char character) { extendOverCharacter(line, font, character); },
      [&] {
        widest = std::max(widest, line.extent);
        line = LineExtent{};
      });
  widest = std::max(widest, line.extent);
  return paged ? widest : widest - font.characterSpacing;
}

int64_t textHeight(const FontDefinition& font, std::string_view text) {
  int64_t height = 0;
  int64_t depth = 0;
  walkFirstPage(
      text, [&](char character) { depth = std::max(depth, glyphDepth(font, character)); },
      [&] {
        height += font.baseline + depth;
        depth = 0;
      });
  return height + font.baseline + depth;
}

int64_t textLineHeight(const FontDefinition& font, std::string_view text) {
  int64_t depth = 0;
  const bool paged = walkFirstPage(
      text, [&](char character) { depth = std::max(depth, glyphDepth(font, character)); }, [] {});
  return font.baseline + depth + (paged ? 0 : 1);
}

}  // namespace vostrel
