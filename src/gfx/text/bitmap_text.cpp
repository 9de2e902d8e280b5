#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "gfx/system/graphics_system.h"
#include "gfx/text/bitmap_text_metrics.h"
#include "gfx/text/text_alignment.h"

namespace vostrel {

namespace {

constexpr size_t kCopiedBitmapTextLength = 255;

bool validBitmapFont(int32_t font) { return font >= 0 && font < kBitmapFontCount; }

// Row `row` of a picture locked with a pitch in bytes, from column `x`.
template <typename Pixel>
Pixel* lockedRow(Pixel* pixels, int32_t pitch, int32_t x, int32_t row) {
  return pixels + static_cast<ptrdiff_t>(row) * (pitch / 2) + x;
}

// Calls paint(glyph pixel, destination pixel) over the glyph's measured
// columns of its cell, placed with its top-left corner at `pen`, and moves the
// pen past the glyph; false, leaving the pen, for a character without a glyph.
template <typename Paint>
bool paintGlyphAtPen(const BitmapFontState& fonts, char character, int32_t font, BitmapTextPen& pen,
                     const uint16_t* fontPixels, int32_t fontPitch, uint16_t* destination, int32_t destinationPitch,
                     Paint paint) {
  const std::optional<BitmapGlyphIndex> index = bitmapGlyphIndex(character);
  if (!index || !validBitmapFont(font)) return false;
  const int32_t width = bitmapGlyphWidth(fonts, font, *index);
  const BitmapCellCorner cell = bitmapCellCorner(font, *index);
  for (int32_t row = 0; row < kBitmapFontLayouts[static_cast<size_t>(font)].cellHeight; ++row) {
    const uint16_t* from = lockedRow(fontPixels, fontPitch, cell.x, cell.y + row);
    uint16_t* to = lockedRow(destination, destinationPitch, pen.x, pen.y + row);
    for (int32_t column = 0; column < width; ++column) paint(from[column], to[column]);
  }
  pen.x += width;
  return true;
}

// A pixel halved in each of its 5-bit components; the colour key becomes black.
uint16_t shadowed(uint16_t pixel) {
  if (pixel == colourKeyPixel) return 0;
  return packPixelColour(((pixel >> displayRedShift) & 0x1F) >> 1, ((pixel >> displayGreenShift) & 0x1F) >> 1,
                         ((pixel >> displayBlueShift) & 0x1F) >> 1);
}

}  // namespace

bool GraphicsSystem::qvgsPrepareBitmapFont(int32_t fontPicture) {
  BitmapFontState& fonts = textState.bitmapFonts;
  if (fonts.prepared) return true;
  const PixelView font = lockPixels(fontPicture);
  if (font.pixels == nullptr) return false;
  prepareBitmapGlyphWidths(fonts, font, colourKeyPixel);
  qvgsUnlockPicture(fontPicture);
  return true;
}

bool GraphicsSystem::qvgsMeasureBitmapText(const char* text, int32_t font, int16_t* width, int16_t* height) const {
  if (text == nullptr || !validBitmapFont(font)) return false;
  const std::optional<BitmapTextSize> size = measureBitmapLine(textState.bitmapFonts, text, font);
  if (!size) return false;
  if (width != nullptr) *width = static_cast<int16_t>(size->width);
  if (height != nullptr) *height = static_cast<int16_t>(size->height);
  return true;
}

void GraphicsSystem::qvgsMeasureBitmapGlyph(const uint16_t* fontPixels, char character, int32_t pitch,
                                            uint16_t colourKey, int32_t font) {
  const std::optional<BitmapGlyphIndex> index = bitmapGlyphIndex(character);
  if (!index || !validBitmapFont(font)) return;
  bitmapGlyphWidth(textState.bitmapFonts, font, *index) =
      scanBitmapGlyphWidth(fontPixels, pitch / 2, colourKey, font, *index);
}

bool GraphicsSystem::qvgsDrawBitmapGlyph(char character, const uint16_t* fontPixels, int32_t fontPitch,
                                         uint16_t* destination, int32_t destinationPitch, int32_t font,
                                         uint16_t colourKey, int32_t background) {
  BitmapFontState& fonts = textState.bitmapFonts;
  return paintGlyphAtPen(fonts, character, font, fonts.textPen, fontPixels, fontPitch, destination, destinationPitch,
                         [&](uint16_t pixel, uint16_t& to) {
                           if (pixel != colourKey) {
                             to = pixel == 0 ? fonts.secondColour : fonts.colour;
                           } else if (background != kNoBackground) {
                             to = static_cast<uint16_t>(background);
                           }
                         });
}

bool GraphicsSystem::qvgsDrawBitmapGlyphShadow(char character, const uint16_t* fontPixels, int32_t fontPitch,
                                               uint16_t* destination, int32_t destinationPitch, int32_t font,
                                               uint16_t colourKey) {
  BitmapFontState& fonts = textState.bitmapFonts;
  return paintGlyphAtPen(fonts, character, font, fonts.shadowPen, fontPixels, fontPitch, destination, destinationPitch,
                         [&](uint16_t pixel, uint16_t& to) {
                           if (pixel != colourKey) to = shadowed(to);
                         });
}

bool GraphicsSystem::qvgsDrawBitmapText(int32_t fontPicture, int32_t destination, const char* text, int32_t x,
                                        int32_t y, uint16_t colour, uint16_t secondColour, int32_t font, bool shadow,
                                        int32_t alignment, int32_t background) {
  if (text == nullptr || !validBitmapFont(font)) return false;
  BitmapFontState& fonts = textState.bitmapFonts;
  fonts.textPen = {x, y};
  fonts.colour = colour;
  fonts.secondColour = secondColour;
  fonts.background = background;
  PixelView from;
  PixelView to;
  if (!lockPixelPair(fontPicture, destination, true, from, to)) return false;
  prepareBitmapGlyphWidths(fonts, from, colourKeyPixel);

  const std::string_view line(text);
  // Characters in no range are skipped here as the drawing skips them.
  const BitmapInk ink = bitmapInk(fonts, line, font);
  const int64_t advance = ink.advance;
  if (alignment == kBitmapAlignRightEdge) fonts.textPen.x = static_cast<int32_t>(std::max<int64_t>(x - advance, 0));
  if (alignment == kBitmapAlignCentre) fonts.textPen.x = static_cast<int32_t>(std::max<int64_t>(x - advance / 2, 0));

  const BitmapTextFit fit = bitmapTextFit(fonts, line, font, fonts.textPen, shadow, from, to);
  if (fit != BitmapTextFit::Fits) {
    unlockPixelPair(fontPicture, destination);
    return fail(kGraphicsErrorBlitFailed, fit == BitmapTextFit::OutsideFontPicture ? fontPicture : destination);
  }
  // Text without glyphs writes nothing, wherever it stands.
  if (!ink.inked) {
    unlockPixelPair(fontPicture, destination);
    return true;
  }
  const int32_t spaceWidth = kBitmapFontLayouts[static_cast<size_t>(font)].spaceWidth;
  const int32_t fontPitch = from.pitch * 2;
  const int32_t destinationPitch = to.pitch * 2;
  // Spaces move a pen by the space width; characters in no range leave it.
  const auto drawLine = [&](BitmapTextPen& pen, auto drawGlyph) {
    for (const char character : line) {
      if (character == kBitmapSpace) {
        pen.x += spaceWidth;
      } else {
        drawGlyph(character);
      }
    }
  };
  // The whole shadow goes down before any glyph.
  if (shadow) {
    fonts.shadowPen = {fonts.textPen.x + kBitmapShadowOffset, fonts.textPen.y + kBitmapShadowOffset};
    drawLine(fonts.shadowPen, [&](char character) {
      qvgsDrawBitmapGlyphShadow(character, from.pixels, fontPitch, to.pixels, destinationPitch, font, colourKeyPixel);
    });
  }
  drawLine(fonts.textPen, [&](char character) {
    qvgsDrawBitmapGlyph(character, from.pixels, fontPitch, to.pixels, destinationPitch, font, colourKeyPixel,
                        background);
  });
  unlockPixelPair(fontPicture, destination);
  return true;
}

bool GraphicsSystem::qvgsDrawBitmapTextCopy(int32_t fontPicture, int32_t destination, const char* text, int32_t x,
                                            int32_t y, uint16_t colour, uint16_t secondColour, int32_t font,
                                            bool shadow, int32_t alignment, int32_t background) {
  std::array<char, kCopiedBitmapTextLength + 1> copy{};
  if (text != nullptr) std::strncpy(copy.data(), text, kCopiedBitmapTextLength);
  return qvgsDrawBitmapText(fontPicture, destination, text != nullptr ? copy.data() : nullptr, x, y, colour,
                            secondColour, font, shadow, alignment, background);
}

}  // namespace vostrel
