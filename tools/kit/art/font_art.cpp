#include "kit/art/font_art.h"

#include <array>

#include "gfx/text/bitmap_font_layout.h"
#include "kit/art/pixel_font.h"
#include "kit/art/pixel_text.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

// By font number; each glyph box fits its font's cell, losing at most the
// edge row under a descender.
constexpr std::array<GlyphStyle, kBitmapFontCount> kBitmapFontStyles = {{
    {.scaleX = 2, .scaleY = 2},
    {.bold = true},
    {.scaleX = 2, .scaleY = 2, .bold = true},
    {},
    // Bold at the design's width: its texts stand in tight rows and boxes
    // (the dice popup's "Die rolls" ends before the dice 68 pixels on).
    {.bold = true},
    // Figures twice as tall but no wider than the bold design: the panels
    // write two of them right-aligned in the 19 pixels between the unit's
    // small badges and the values' right edge.
    {.scaleY = 2, .bold = true},
}};

constexpr GlyphStyle kTextStyle{.scaleX = 2, .scaleY = 2, .ink = 0xF4ECD0, .edgeColour = 0x181818};
constexpr int kTextCellsPerRow = 16;
constexpr int kTextCellWidth = 14;
constexpr int kTextCellHeight = 16;
constexpr int kTextSpaceWidth = 6;

struct TextCell {
  int x = 0;
  int y = 0;
};

TextCell textCell(int code) {
  const int index = code - kPixelFirstCode;
  return {(index % kTextCellsPerRow) * kTextCellWidth, (index / kTextCellsPerRow) * kTextCellHeight};
}

}  // namespace

BmpImage drawBitmapFontPicture() {
  BmpImage picture = demo::blankPicture(kBitmapFontPictureWidth, kBitmapFontPictureHeight, demo::kColourKey);
  for (int32_t font = 0; font < kBitmapFontCount; ++font) {
    const BitmapFontLayout& layout = kBitmapFontLayouts[static_cast<size_t>(font)];
    for (int code = kFirstBitmapCharacter; code <= kLastBitmapCharacter; ++code) {
      const auto character = static_cast<char>(code);
      const BitmapCellCorner cell = bitmapCellCorner(font, *bitmapGlyphIndex(character));
      stampGlyph(picture, cell.x, cell.y, character, kBitmapFontStyles[static_cast<size_t>(font)],
                 {cell.x, cell.y, layout.cellWidth, layout.cellHeight});
    }
  }
  return picture;
}

int32_t bitmapTextWidth(int32_t font, std::string_view text) {
  const GlyphStyle& style = kBitmapFontStyles[static_cast<size_t>(font)];
  int32_t width = 0;
  for (const char character : text) {
    const GlyphBox box = styledGlyphBox(character, style);
    if (box.width > 0) {
      width += box.width;
    } else if (character == kBitmapSpace) {
      width += kBitmapFontLayouts[static_cast<size_t>(font)].spaceWidth;
    }
  }
  return width;
}

FontDefinition textFontDefinition(int32_t picture) {
  FontDefinition font;
  font.name = "Text";
  font.picture = picture;
  font.baseline = kTextStyle.edge + (kPixelBaselineRow + 1) * kTextStyle.scaleY;
  font.spaceWidth = kTextSpaceWidth;
  font.characterSpacing = 0;  // the edges keep the letters apart
  for (int code = kPixelFirstCode; code <= kPixelLastCode; ++code) {
    const GlyphBox box = styledGlyphBox(static_cast<char>(code), kTextStyle);
    const TextCell cell = textCell(code);
    font.glyphs[static_cast<size_t>(code)] = {cell.x, cell.y, box.width, box.height, font.baseline, box.width, 0};
  }
  return font;
}

BmpImage drawTextFontPicture() {
  const int rows = (kPixelLastCode - kPixelFirstCode) / kTextCellsPerRow + 1;
  BmpImage picture = demo::blankPicture(kTextCellsPerRow * kTextCellWidth, rows * kTextCellHeight, demo::kColourKey);
  for (int code = kPixelFirstCode; code <= kPixelLastCode; ++code) {
    const TextCell cell = textCell(code);
    stampGlyph(picture, cell.x, cell.y, static_cast<char>(code), kTextStyle,
               {cell.x, cell.y, kTextCellWidth, kTextCellHeight});
  }
  return picture;
}

}  // namespace vostrel::kit::art
