/*
 * Turns a character into its range and place by integer arithmetic, and that pair into a cell's
 * pixel corner through the layout table.
 */
#include "gfx/text/bitmap_font_layout.h"

namespace vostrel {

std::optional<BitmapGlyphIndex> bitmapGlyphIndex(char character) {
  const int32_t code = static_cast<int8_t>(character);
  if (code < kFirstBitmapCharacter || code > kLastBitmapCharacter) return std::nullopt;
  // 'A' is code 65, so the offset is 32: range 1, glyph 12.
  const int32_t offset = code - kFirstBitmapCharacter;
  return BitmapGlyphIndex{offset / kBitmapRangeGlyphs, offset % kBitmapRangeGlyphs};
}

BitmapCellCorner bitmapCellCorner(int32_t font, BitmapGlyphIndex index) {
  const BitmapFontLayout& layout = kBitmapFontLayouts[static_cast<size_t>(font)];
  return {1 + (layout.cellWidth + 1) * index.glyph, layout.rangeRows[static_cast<size_t>(index.range)]};
}

}  // namespace vostrel
