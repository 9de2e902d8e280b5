/*
 * Measures glyph widths from the font picture's pixels, then uses them to size lines of text,
 * total their ink and bounds-check them before drawing. The width table in the shared state is
 * filled in one pass, and the walks over text only read it, so an entry still unfilled counts as
 * width 0. The font number indexes the layouts unchecked and must already be in range.
 */
#include "gfx/text/bitmap_text_metrics.h"

#include <cstddef>

namespace vostrel {

bool bitmapGlyphFits(const PixelView& fontPicture, int32_t font, BitmapGlyphIndex index, int32_t width) {
  if (width == 0) return true;
  const BitmapCellCorner corner = bitmapCellCorner(font, index);
  return viewHolds(fontPicture, corner.x, corner.y, width, kBitmapFontLayouts[static_cast<size_t>(font)].cellHeight);
}

uint16_t scanBitmapGlyphWidth(const uint16_t* fontPixels, int32_t pitch, uint16_t colourKey, int32_t font,
                              BitmapGlyphIndex index) {
  const BitmapFontLayout& layout = kBitmapFontLayouts[static_cast<size_t>(font)];
  const BitmapCellCorner corner = bitmapCellCorner(font, index);
  // Grows to the rightmost inked column of the rows read so far. Each row is searched from the
  // right and stops at this column, since a shorter row cannot widen the glyph: rows ending at
  // columns 6, 9 and 4 leave 9, a width of 10.
  int32_t lastColumn = 0;
  for (int32_t row = 0; row < layout.cellHeight; ++row) {
    const uint16_t* line = fontPixels + static_cast<ptrdiff_t>(corner.y + row) * pitch + corner.x;
    for (int32_t column = layout.cellWidth - 1; column > lastColumn; --column) {
      if (line[column] != colourKey) {
        lastColumn = column;
        break;
      }
    }
  }
  return static_cast<uint16_t>(lastColumn + 1);
}

void prepareBitmapGlyphWidths(BitmapFontState& state, const PixelView& fontPicture, uint16_t colourKey) {
  if (state.prepared) return;
  for (int32_t font = 0; font < kBitmapFontCount; ++font) {
    const int32_t cellWidth = kBitmapFontLayouts[static_cast<size_t>(font)].cellWidth;
    for (int32_t code = kFirstBitmapCharacter; code <= kLastBitmapCharacter; ++code) {
      const BitmapGlyphIndex index = *bitmapGlyphIndex(static_cast<char>(code));
      // The scan reads the full cell without bounds checks, so the full cell width must fit, not
      // just the inked part.
      if (bitmapGlyphFits(fontPicture, font, index, cellWidth)) {
        bitmapGlyphWidth(state, font, index) =
            scanBitmapGlyphWidth(fontPicture.pixels, fontPicture.pitch, colourKey, font, index);
      }
    }
  }
  // Set even when some cells did not fit, so those widths stay 0 and a later call with another
  // picture does not measure them.
  state.prepared = true;
}

std::optional<BitmapTextSize> measureBitmapLine(const BitmapFontState& state, std::string_view text, int32_t font) {
  const BitmapFontLayout& layout = kBitmapFontLayouts[static_cast<size_t>(font)];
  BitmapTextSize size;
  for (const char character : text) {
    if (character == kBitmapLineFeed) continue;
    if (character == kBitmapSpace) {
      size.width += layout.spaceWidth;
      continue;
    }
    const std::optional<BitmapGlyphIndex> index = bitmapGlyphIndex(character);
    if (!index) return std::nullopt;
    size.width += bitmapGlyphWidth(state, font, *index);
    // Only a glyph sets the height, so a text of spaces alone has a width but height 0.
    size.height = layout.cellHeight;
  }
  return size;
}

BitmapInk bitmapInk(const BitmapFontState& state, std::string_view text, int32_t font) {
  BitmapInk ink;
  for (const char character : text) {
    if (character == kBitmapSpace) {
      ink.advance += kBitmapFontLayouts[static_cast<size_t>(font)].spaceWidth;
    } else if (const std::optional<BitmapGlyphIndex> index = bitmapGlyphIndex(character)) {
      const int32_t width = bitmapGlyphWidth(state, font, *index);
      ink.advance += width;
      ink.inked = ink.inked || width > 0;
    }
  }
  return ink;
}

BitmapTextFit bitmapTextFit(const BitmapFontState& state, std::string_view text, int32_t font, BitmapTextPen pen,
                            bool shadow, const PixelView& fontPicture, const PixelView& destination) {
  const BitmapFontLayout& layout = kBitmapFontLayouts[static_cast<size_t>(font)];
  // Kept in 64 bits so that a pen near the 32-bit limit cannot overflow before the bounds test.
  int64_t x = pen.x;
  for (const char character : text) {
    if (character == kBitmapSpace) {
      x += layout.spaceWidth;
      continue;
    }
    const std::optional<BitmapGlyphIndex> index = bitmapGlyphIndex(character);
    if (!index) continue;
    const int32_t width = bitmapGlyphWidth(state, font, *index);
    if (width == 0) continue;
    if (!bitmapGlyphFits(fontPicture, font, *index, width)) return BitmapTextFit::OutsideFontPicture;
    // A 10-wide glyph of font 0 at (100, 50) needs columns 100 to 109 and rows 50 to 64; its
    // shadow needs 102 to 111 and 52 to 66.
    const bool inside = viewHolds(destination, x, pen.y, width, layout.cellHeight) &&
                        (!shadow || viewHolds(destination, x + kBitmapShadowOffset,
                                              int64_t{pen.y} + kBitmapShadowOffset, width, layout.cellHeight));
    if (!inside) return BitmapTextFit::OutsideDestination;
    x += width;
  }
  return BitmapTextFit::Fits;
}

}  // namespace vostrel
