#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gfx/drawing/pixels/pixel_view.h"
#include "gfx/text/bitmap_font_state.h"

namespace vostrel {

// Whether the first `width` columns of a glyph's cell lie inside the picture.
bool bitmapGlyphFits(const PixelView& fontPicture, int32_t font, BitmapGlyphIndex index, int32_t width);

// One past the last column of the glyph's cell that holds a pixel other than
// the key; 1 when only column 0, or none, does. `fontPixels` is pixel (0, 0)
// of the font picture, `pitch` in pixels, and the cell must lie inside it.
uint16_t scanBitmapGlyphWidth(const uint16_t* fontPixels, int32_t pitch, uint16_t colourKey, int32_t font,
                              BitmapGlyphIndex index);

// Measures every glyph whose cell lies inside the picture (the others stay 0)
// and marks the table prepared; nothing when it already is.
void prepareBitmapGlyphWidths(BitmapFontState& state, const PixelView& fontPicture, uint16_t colourKey);

inline uint16_t& bitmapGlyphWidth(BitmapFontState& state, int32_t font, BitmapGlyphIndex index) {
  return state
      .glyphWidths[static_cast<size_t>(font)][static_cast<size_t>(index.range)][static_cast<size_t>(index.glyph)];
}

inline uint16_t bitmapGlyphWidth(const BitmapFontState& state, int32_t font, BitmapGlyphIndex index) {
  return state
      .glyphWidths[static_cast<size_t>(font)][static_cast<size_t>(index.range)][static_cast<size_t>(index.glyph)];
}

struct BitmapTextSize {
  int32_t width = 0;
  int32_t height = 0;
};

// The size of a line of text: spaces count their font's space width, glyphs
// their measured width, line feeds nothing. None for any other character.
std::optional<BitmapTextSize> measureBitmapLine(const BitmapFontState& state, std::string_view text, int32_t font);

// What drawing a text covers, where characters in no range are skipped rather
// than refused: its whole advance, and whether any glyph puts pixels down.
struct BitmapInk {
  int32_t advance = 0;
  bool inked = false;
};

BitmapInk bitmapInk(const BitmapFontState& state, std::string_view text, int32_t font);

enum class BitmapTextFit { Fits, OutsideFontPicture, OutsideDestination };

// Whether every glyph of the text, drawn from `pen` (and its shadow 2 pixels
// right and down), reads only cells inside the font picture and writes only
// inside the destination.
BitmapTextFit bitmapTextFit(const BitmapFontState& state, std::string_view text, int32_t font, BitmapTextPen pen,
                            bool shadow, const PixelView& fontPicture, const PixelView& destination);

}  // namespace vostrel
