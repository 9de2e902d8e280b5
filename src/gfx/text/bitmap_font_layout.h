#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace vostrel {

// The six bitmap fonts share one picture. Each font has five ranges of
// printable characters (codes 33 to 126), each range a row of glyph cells one
// pixel apart, starting at column 1 of the picture.

inline constexpr int32_t kBitmapFontCount = 6;
inline constexpr int32_t kBitmapFontRanges = 5;
inline constexpr int32_t kBitmapRangeGlyphs = 20;
inline constexpr int32_t kBitmapFontPicture = 15;
inline constexpr int32_t kFirstBitmapCharacter = 33;
inline constexpr int32_t kLastBitmapCharacter = 126;
inline constexpr char kBitmapSpace = ' ';
inline constexpr char kBitmapLineFeed = '\n';
// A shadow lies this far right of and below its text.
inline constexpr int32_t kBitmapShadowOffset = 2;

struct BitmapFontLayout {
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  std::array<int32_t, kBitmapFontRanges> rangeRows{};  // y of the top of each range's cells
  int32_t spaceWidth = 0;
};

inline constexpr std::array<BitmapFontLayout, kBitmapFontCount> kBitmapFontLayouts = {{
    {17, 15, {1, 17, 33, 49, 65}, 5},
    {11, 11, {83, 95, 107, 119, 131}, 3},
    {17, 15, {145, 161, 177, 193, 209}, 5},
    {7, 9, {315, 325, 335, 345, 355}, 2},
    {13, 11, {230, 242, 254, 266, 278}, 4},
    {16, 19, {401, 421, 441, 461, 481}, 5},
}};

// Where a character's glyph lies: its range and its place in the range.
struct BitmapGlyphIndex {
  int32_t range = 0;
  int32_t glyph = 0;
};

// The glyph of a printable character; none for a space, a control code or a
// code above 127 (characters are taken as signed bytes). Inline: text looks
// every character up several times per draw.
inline std::optional<BitmapGlyphIndex> bitmapGlyphIndex(char character) {
  const int32_t code = static_cast<int8_t>(character);
  if (code < kFirstBitmapCharacter || code > kLastBitmapCharacter) return std::nullopt;
  const int32_t offset = code - kFirstBitmapCharacter;
  return BitmapGlyphIndex{offset / kBitmapRangeGlyphs, offset % kBitmapRangeGlyphs};
}

// The top-left corner of a glyph's cell in the font picture.
struct BitmapCellCorner {
  int32_t x = 0;
  int32_t y = 0;
};

inline BitmapCellCorner bitmapCellCorner(int32_t font, BitmapGlyphIndex index) {
  const BitmapFontLayout& layout = kBitmapFontLayouts[static_cast<size_t>(font)];
  return {1 + (layout.cellWidth + 1) * index.glyph, layout.rangeRows[static_cast<size_t>(index.range)]};
}

}  // namespace vostrel
