/*
 * Makes the fonts, glyph pictures and animation frames of the text tests in code and starts a
 * graphics system on them. The pictures are painted from the same width and colour functions that
 * tests can call, so an expected pixel can be worked out without reading the picture back.
 * startWithText ties the parts together: it encodes the definitions and pictures into files, opens
 * the archive, starts the system and loads the pictures the tests use.
 */
#include "support/graphics/font_fixtures.h"

#include <algorithm>

#include "gfx/colour_packing.h"
#include "gfx/text/bitmap_font_layout.h"

namespace vostrel::test {

namespace {

constexpr int32_t kFontPictureWidth = 360;
// setPixel does not check its position, so every cell that bitmapCellCorner places must lie inside
// this size.
constexpr int32_t kFontPictureHeight = 500;
// Has to be at least as large as the largest glyph, which is 11 high ('g') and 6 wide ('A').
constexpr int32_t kGlyphBoxSide = 12;

// The part below the reference line is height - rise: 2 for 'A' (10 - 8) and 4 for 'g' (11 - 7).
struct GlyphMetrics {
  char character;
  int32_t width;
  int32_t height;
  int32_t rise;
  int32_t advance;
  int32_t leftBearing;
};

// 'A' reaches 2 below the reference line, 'B' advances less than it is wide
// and has a left bearing, 'g' has a descender, 'i' is narrow.
constexpr GlyphMetrics kSpecialGlyphs[] = {
    {'A', 6, 10, 8, 7, 0},
    {'B', 5, 8, 8, 4, 1},
    {'g', 5, 11, 7, 6, 0},
    {'i', 2, 9, 9, 3, 0},
};
constexpr GlyphMetrics kPlainGlyph = {' ', 4, 8, 8, 5, 0};

// Pixels lie row by row. An x past the width would land in the next row instead of failing, so
// callers keep inside the image.
void setPixel(kit::BmpImage& image, int32_t x, int32_t y, uint32_t rgb) {
  image.pixels[static_cast<size_t>(y * image.width + x)] = rgb;
}

kit::BmpImage filledImage(int32_t width, int32_t height, uint32_t rgb) {
  kit::BmpImage image;
  image.width = width;
  image.height = height;
  image.bitCount = 24;
  image.pixels.assign(static_cast<size_t>(width * height), rgb);
  return image;
}

}  // namespace

// The remainder runs from 0 to cellWidth - 2, so the width runs from 2 to the full cell. In a cell
// 10 wide, 'A' (65) of font 0 would give 455 % 9 = 5 and a width of 7, while font 1 would give 460
// % 9 = 1 and a width of 3. Mixing in the font makes a mix-up of fonts likely to show.
int32_t expectedBitmapGlyphWidth(int32_t font, char character) {
  if (character == '!' || character == '"') return 1;
  const int32_t cellWidth = kBitmapFontLayouts[static_cast<size_t>(font)].cellWidth;
  return 2 + (character * 7 + font * 5) % (cellWidth - 1);
}

uint32_t bitmapGlyphRgb(int32_t font, char character, int32_t column, int32_t row) {
  // Tested before the width, because '"' has a width of 1 and its column 0 would otherwise be
  // inked.
  if (character == '"') return kMagentaRgb;
  if (column >= expectedBitmapGlyphWidth(font, character)) return kMagentaRgb;
  // Gaps inside the glyph, but never in its last column.
  const bool last = column == expectedBitmapGlyphWidth(font, character) - 1;
  // In row 0 of a glyph 5 wide, column 1 is a gap; column 4 would be one too, but as the last
  // column it stays inked, so the ink reaches the expected width in every row.
  if (!last && (column + row) % 3 == 1) return kMagentaRgb;
  return row == 0 ? kBlackRgb : kWhiteRgb;
}

kit::BmpImage bitmapFontPicture() {
  kit::BmpImage image = filledImage(kFontPictureWidth, kFontPictureHeight, kCellGapRgb);
  for (int32_t font = 0; font < kBitmapFontCount; ++font) {
    const BitmapFontLayout& layout = kBitmapFontLayouts[static_cast<size_t>(font)];
    for (int32_t code = kFirstBitmapCharacter; code <= kLastBitmapCharacter; ++code) {
      const auto character = static_cast<char>(code);
      // The index is dereferenced unchecked, which relies on each code of the loop's range having
      // one.
      const BitmapCellCorner corner = bitmapCellCorner(font, *bitmapGlyphIndex(character));
      for (int32_t row = 0; row < layout.cellHeight; ++row) {
        for (int32_t column = 0; column < layout.cellWidth; ++column) {
          setPixel(image, corner.x + column, corner.y + row, bitmapGlyphRgb(font, character, column, row));
        }
      }
    }
  }
  return image;
}

FontDefinition proportionalTestFont(int32_t glyphPicture) {
  FontDefinition font;
  font.name = "Test";
  font.picture = glyphPicture;
  font.baseline = kTextBase;
  font.spaceWidth = kTextSpace;
  font.characterSpacing = kTextSpacing;
  // The space has no glyph record of its own here; its width is set in spaceWidth.
  for (int32_t code = 33; code <= 126; ++code) {
    GlyphMetrics metrics = kPlainGlyph;
    for (const GlyphMetrics& special : kSpecialGlyphs) {
      if (special.character == code) metrics = special;
    }
    GlyphRecord& glyph = font.glyphs[static_cast<size_t>(code)];
    // Boxes are counted from the space, so '!' (33) starts at x 12 and 'A' (65) at x 396, and the
    // first box stays empty.
    glyph = {(code - 32) * kGlyphBoxSide, 0, metrics.width, metrics.height, metrics.rise, metrics.advance,
             metrics.leftBearing};
  }
  return font;
}

uint32_t proportionalGlyphRgb(char character) {
  // Going through uint8_t first keeps a negative char from becoming a huge code. 'A' (65) gives
  // red 0x82, green 0xBE and blue 0x40.
  const auto code = static_cast<uint32_t>(static_cast<uint8_t>(character));
  return (code * 2) << 16 | (255 - code) << 8 | 0x40;
}

// Takes positions and sizes from the font, so picture and metrics agree as long as it gets the
// same definition the test loads.
kit::BmpImage proportionalGlyphPicture(const FontDefinition& font) {
  kit::BmpImage image = filledImage(128 * kGlyphBoxSide, kGlyphBoxSide, kMagentaRgb);
  for (int32_t code = 33; code <= 126; ++code) {
    const GlyphRecord& glyph = font.glyphs[static_cast<size_t>(code)];
    for (int32_t y = 0; y < glyph.height; ++y) {
      for (int32_t x = 0; x < glyph.width; ++x) {
        setPixel(image, glyph.x + x, glyph.y + y, proportionalGlyphRgb(static_cast<char>(code)));
      }
    }
  }
  return image;
}

// There is one frame per duration, and the list must not be longer than the room in frames, as
// nothing checks it.
AnimationDefinition testAnimation(int32_t picture, const std::vector<int32_t>& durations, bool keyed) {
  AnimationDefinition animation;
  animation.name = "Test";
  animation.picture = picture;
  animation.keyed = keyed ? 1 : 0;
  animation.frameCount = static_cast<int32_t>(durations.size());
  animation.frameWidth = kAnimationFrameSide;
  animation.frameHeight = kAnimationFrameSide;
  for (size_t f = 0; f < durations.size(); ++f) {
    animation.frames[f] = {static_cast<int32_t>(f) * kAnimationFrameSide, 0, durations[f]};
  }
  return animation;
}

// Only red changes: 0x20, 0x50, 0x80 for frames 0 to 2. From frame 5 on the sum no longer fits 24
// bits.
uint32_t animationFrameRgb(int32_t frame) { return 0x204060u + static_cast<uint32_t>(frame) * 0x300000u; }

kit::BmpImage animationFramePicture(int32_t frames) {
  kit::BmpImage image = filledImage(frames * kAnimationFrameSide, kAnimationFrameSide, kMagentaRgb);
  for (int32_t f = 0; f < frames; ++f) {
    // The frame's top-left pixel is transparent, to show keyed copies.
    for (int32_t y = 0; y < kAnimationFrameSide; ++y) {
      for (int32_t x = 0; x < kAnimationFrameSide; ++x) {
        if (x > 0 || y > 0) setPixel(image, f * kAnimationFrameSide + x, y, animationFrameRgb(f));
      }
    }
  }
  return image;
}

bool TextGraphicsTest::startWithText() {
  DefinitionFileContents contents;
  // Declares every number up to the last one used, so that picture n sits at index n - 1; the
  // entries that matter are then replaced in place.
  for (int32_t picture = 1; picture <= kAnimationPicture; ++picture) {
    PictureDefinition definition = kit::pictureEntry(kPictureArchive, "", 2, false, true);
    definition.width = 16;
    definition.height = 16;
    contents.pictures.push_back(definition);
  }
  PictureDefinition& work = contents.pictures[kTextWorkPicture - 1];
  work.width = kTextWorkWidth;
  work.height = kTextWorkHeight;
  contents.pictures[kFontPicture - 1] = kit::pictureEntry(kPictureArchive, "Fonts.bmp", 2, false, true);
  contents.pictures[kGlyphPicture - 1] = kit::pictureEntry(kPictureArchive, "Glyphs.bmp", 2, false, true);
  contents.pictures[kAnimationPicture - 1] = kit::pictureEntry(kPictureArchive, "Frames.bmp", 2, false, true);
  contents.fonts.push_back(proportionalTestFont(kGlyphPicture));
  // The order gives the animation numbers, 1 to 4, that the header's constants name.
  contents.animations = {testAnimation(kAnimationPicture, {100, 50, 150}), testAnimation(kAnimationPicture, {100}),
                         testAnimation(kAnimationPicture, {0, 0, 0}),
                         testAnimation(kAnimationPicture, {100, 50, 150}, true)};

  writeFile("Text.qvg", kit::encodeDefinitions(contents));
  makeArchive(kPictureArchive, {{"Fonts.bmp", kit::encodeBmp(bitmapFontPicture())},
                                {"Glyphs.bmp", kit::encodeBmp(proportionalGlyphPicture(contents.fonts[0]))},
                                {"Frames.bmp", kit::encodeBmp(animationFramePicture(3))}});
  // Failures here and below only return false, so the calling test has to check the result.
  if (set_.openArchive(kPictureArchive, 0) < 0) return false;
  if (!graphics_.qvgsInit("Text.qvg", kLayout1024x768Mode, &set_, 6'000'000, "Vostrel", 40, true, nullptr)) {
    return false;
  }
  // As in GraphicsTest::start: the tests draw without the display lock.
  graphics_.qvgsStopRenderThread();
  for (const int32_t picture : {kTextWorkPicture, kFontPicture, kGlyphPicture, kAnimationPicture}) {
    if (!graphics_.qvgsEnsurePicture(picture)) return false;
  }
  return true;
}

// Asks the running system for its pixel format on each call, so it is meaningful only after
// startWithText.
uint16_t TextGraphicsTest::pixel(uint32_t rgb) const {
  const auto red = static_cast<uint8_t>(rgb >> 16);
  const auto green = static_cast<uint8_t>(rgb >> 8);
  const auto blue = static_cast<uint8_t>(rgb);
  return graphics_.qvgsIsRgb555() ? packColour555(red, green, blue) : packColour565(red, green, blue);
}

// Takes a value already in display format, such as pixel() returns, and does nothing when the
// picture is not loaded.
void TextGraphicsTest::fillPicture(int32_t picture, uint16_t value) {
  PictureSurface* surface = graphics_.qvgsGetPictureSurface(picture);
  if (surface != nullptr) std::fill(surface->pixels.begin(), surface->pixels.end(), value);
}

}  // namespace vostrel::test
