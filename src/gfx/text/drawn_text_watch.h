#pragma once

// Who is told of every bitmap text as it is drawn, with the ground it lands
// on: the layout checks of the screens read where each text stands, in what
// colour and over what. A run without a watch pays for nothing.

#include <cstdint>
#include <string>
#include <vector>

namespace vostrel {

struct DrawnText {
  int32_t picture = 0;
  std::string text{};
  int32_t font = 0;
  // The text's cells: from its first glyph's left edge, as wide as it
  // advances and as tall as the font's cells.
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  // The letters' colour and their edges' (the glyphs' black pixels), and
  // how many of the glyphs' pixels take each: a thin letter with an edge
  // all round shows more of its edge than of itself.
  uint16_t colour = 0;
  uint16_t secondColour = 0;
  int32_t colourPixels = 0;
  int32_t secondColourPixels = 0;
  int32_t background = 0;  // a fill under the glyphs, or kNoBackground
  // The picture's pixels under the cells before the text went down, row by row.
  std::vector<uint16_t> ground{};
};

class DrawnTextWatch {
public:
  virtual ~DrawnTextWatch() = default;
  virtual void textDrawn(const DrawnText& text) = 0;
};

// Null for none, as the program runs.
void installDrawnTextWatch(DrawnTextWatch* watch);
DrawnTextWatch* drawnTextWatch();

}  // namespace vostrel
