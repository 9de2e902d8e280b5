#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "gfx/drawing/pixels/pixel_view.h"
#include "gfx/system/graphics_system.h"
#include "gfx/text/bitmap_text_metrics.h"
#include "gfx/text/drawn_text_watch.h"
#include "gfx/text/text_alignment.h"

namespace vostrel {

namespace {

constexpr size_t kCopiedBitmapTextLength = 255;

bool validBitmapFont(int32_t font) { return font >= 0 && font < kBitmapFontCount; }

// The locked pixels glyphs are drawn from and into, pitches in pixels.
struct GlyphPixels {
  const uint16_t* font = nullptr;
  ptrdiff_t fontPitch = 0;
  uint16_t* destination = nullptr;
  ptrdiff_t destinationPitch = 0;
};

// Calls paintRow(glyph row, destination row, width) for each row of the
// glyph's measured columns of its cell, placed with its top-left corner at
// `pen`, and moves the pen past the glyph; false, leaving the pen, for a
// character without a glyph.
template <typename PaintRow>
bool paintGlyphAtPen(const BitmapFontState& fonts, char character, int32_t font, BitmapTextPen& pen,
                     const GlyphPixels& pixels, PaintRow paintRow) {
  const std::optional<BitmapGlyphIndex> index = bitmapGlyphIndex(character);
  if (!index || !validBitmapFont(font)) return false;
  const int32_t width = bitmapGlyphWidth(fonts, font, *index);
  const BitmapCellCorner cell = bitmapCellCorner(font, *index);
  const uint16_t* from = pixels.font + cell.y * pixels.fontPitch + cell.x;
  uint16_t* to = pixels.destination + pen.y * pixels.destinationPitch + pen.x;
  for (int32_t row = 0; row < kBitmapFontLayouts[static_cast<size_t>(font)].cellHeight; ++row) {
    paintRow(from, to, width);
    from += pixels.fontPitch;
    to += pixels.destinationPitch;
  }
  pen.x += width;
  return true;
}

// The glyphs of a line, in one loop so that the row painter is set up once;
// spaces move the pen by the space width, characters in no range leave it.
template <typename PaintRow>
void paintLineAtPen(const BitmapFontState& fonts, std::string_view line, int32_t font, BitmapTextPen& pen,
                    const GlyphPixels& pixels, PaintRow paintRow) {
  const int32_t spaceWidth = kBitmapFontLayouts[static_cast<size_t>(font)].spaceWidth;
  for (const char character : line) {
    if (character == kBitmapSpace) {
      pen.x += spaceWidth;
    } else {
      paintGlyphAtPen(fonts, character, font, pen, pixels, paintRow);
    }
  }
}

// Tells the watch of the text about to go down at the pen, with its ground.
void tellDrawnTextWatch(DrawnTextWatch& watch, const BitmapFontState& fonts, const PixelView& to, int32_t picture,
                        std::string_view text, int32_t font, int32_t advance, const GlyphPixels& glyphs,
                        uint16_t colourKey) {
  DrawnText drawn{.picture = picture,
                  .text = std::string(text),
                  .font = font,
                  .x = fonts.textPen.x,
                  .y = fonts.textPen.y,
                  .width = std::min(advance, to.width - fonts.textPen.x),
                  .height = std::min(kBitmapFontLayouts[static_cast<size_t>(font)].cellHeight, to.height - fonts.textPen.y),
                  .colour = fonts.colour,
                  .secondColour = fonts.secondColour,
                  .background = fonts.background};
  // The glyphs' pixels as the drawing will take them: black ones the second colour.
  BitmapTextPen pen = fonts.textPen;
  paintLineAtPen(fonts, text, font, pen, glyphs, [&drawn, colourKey](const uint16_t* from, uint16_t*, int32_t width) {
    for (int32_t column = 0; column < width; ++column) {
      if (from[column] == colourKey) continue;
      ++(from[column] == 0 ? drawn.secondColourPixels : drawn.colourPixels);
    }
  });
  for (int32_t row = 0; row < drawn.height; ++row) {
    const uint16_t* from = to.pixels + static_cast<ptrdiff_t>(drawn.y + row) * to.pitch + drawn.x;
    drawn.ground.insert(drawn.ground.end(), from, from + drawn.width);
  }
  watch.textDrawn(drawn);
}

struct GlyphInk {
  uint16_t colourKey = 0;
  uint16_t colour = 0;
  uint16_t secondColour = 0;
  uint16_t background = 0;
};

// Black glyph pixels write the second colour, the others the colour; key
// pixels write the background when `FillsKey`, else leave the destination.
// Selecting instead of branching lets the compiler write the row in vectors.
template <bool FillsKey>
struct InkGlyphRow {
  GlyphInk ink;

  void operator()(const uint16_t* from, uint16_t* to, int32_t width) const {
    for (int32_t column = 0; column < width; ++column) {
      const uint16_t pixel = from[column];
      const uint16_t inked = pixel == 0 ? ink.secondColour : ink.colour;
      const uint16_t keyed = FillsKey ? ink.background : to[column];
      to[column] = pixel == ink.colourKey ? keyed : inked;
    }
  }
};

// Calls paint with the ink row painter the background asks for.
template <typename Paint>
bool withInkRow(const GlyphInk& ink, int32_t background, Paint paint) {
  if (background != kNoBackground) return paint(InkGlyphRow<true>{ink});
  return paint(InkGlyphRow<false>{ink});
}

// Under each glyph pixel that is not the key, the destination loses half of
// each 5-bit component, or turns black where it is the key.
struct ShadeGlyphRow {
  uint16_t colourKey = 0;
  uint16_t halvingMask = 0;

  void operator()(const uint16_t* from, uint16_t* to, int32_t width) const {
    for (int32_t column = 0; column < width; ++column) {
      const uint16_t under = to[column];
      const uint16_t shaded = under == colourKey ? 0 : static_cast<uint16_t>((under >> 1) & halvingMask);
      to[column] = from[column] == colourKey ? under : shaded;
    }
  }
};

// Shifting a pixel right by one moves each component's top four bits down
// into place; the mask keeps those and drops the bit each component receives
// from the one above (0x7BCF in 5-6-5, 0x3DEF in 5-5-5).
uint16_t shadowHalvingMask() {
  return static_cast<uint16_t>(0xF << displayRedShift | 0xF << displayGreenShift | 0xF << displayBlueShift);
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
  const GlyphPixels pixels{fontPixels, fontPitch / 2, destination, destinationPitch / 2};
  const GlyphInk ink{colourKey, fonts.colour, fonts.secondColour, static_cast<uint16_t>(background)};
  return withInkRow(ink, background, [&](auto inkRow) {
    return paintGlyphAtPen(fonts, character, font, fonts.textPen, pixels, inkRow);
  });
}

bool GraphicsSystem::qvgsDrawBitmapGlyphShadow(char character, const uint16_t* fontPixels, int32_t fontPitch,
                                               uint16_t* destination, int32_t destinationPitch, int32_t font,
                                               uint16_t colourKey) {
  BitmapFontState& fonts = textState.bitmapFonts;
  const GlyphPixels pixels{fontPixels, fontPitch / 2, destination, destinationPitch / 2};
  return paintGlyphAtPen(fonts, character, font, fonts.shadowPen, pixels,
                         ShadeGlyphRow{colourKey, shadowHalvingMask()});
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
  const GlyphPixels pixels{from.pixels, from.pitch, to.pixels, to.pitch};
  if (DrawnTextWatch* watch = drawnTextWatch()) {
    tellDrawnTextWatch(*watch, fonts, to, destination, line, font, static_cast<int32_t>(advance), pixels,
                       colourKeyPixel);
  }
  // The whole shadow goes down before any glyph.
  if (shadow) {
    fonts.shadowPen = {fonts.textPen.x + kBitmapShadowOffset, fonts.textPen.y + kBitmapShadowOffset};
    paintLineAtPen(fonts, line, font, fonts.shadowPen, pixels, ShadeGlyphRow{colourKeyPixel, shadowHalvingMask()});
  }
  const GlyphInk glyphInk{colourKeyPixel, colour, secondColour, static_cast<uint16_t>(background)};
  withInkRow(glyphInk, background, [&](auto inkRow) {
    paintLineAtPen(fonts, line, font, fonts.textPen, pixels, inkRow);
    return true;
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
