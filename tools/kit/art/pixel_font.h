#pragma once

#include <array>
#include <string_view>

namespace vostrel::kit::art {

// The kit's one letter design, from which every font of the game folder and
// every word in its pictures is drawn: printable ASCII on a grid of up to 5
// columns and 7 rows. Capitals and digits stand on rows 0 to 5, the small
// letters' bodies on rows 2 to 5; row 6 holds the descenders. Glyphs start at
// column 0 and are as wide as their widest row, so text set from them is
// proportional.
inline constexpr int kPixelGlyphRows = 7;
inline constexpr int kPixelBaselineRow = 5;
// The character codes that have glyphs.
inline constexpr int kPixelFirstCode = 33;
inline constexpr int kPixelLastCode = 126;

struct PixelGlyph {
  int width = 0;                                         // 0 for a space or a character outside 33 to 126
  std::array<std::string_view, kPixelGlyphRows> rows{};  // '#' ink, anything else none
};

PixelGlyph pixelGlyph(char character);

inline bool glyphInked(const PixelGlyph& glyph, int column, int row) {
  const std::string_view line = glyph.rows[static_cast<size_t>(row)];
  return column >= 0 && static_cast<size_t>(column) < line.size() && line[static_cast<size_t>(column)] == '#';
}

}  // namespace vostrel::kit::art
