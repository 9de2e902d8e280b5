#pragma once

#include <cstdint>
#include <string_view>

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The small framed cells the panels copy numbers and dice from.

struct CellLook {
  uint32_t face;
  uint32_t frame;
  uint32_t ink;
};

struct CellBox {
  int x;
  int y;
  int width;
  int height;
};

// A filled cell inside a one-pixel frame with `text` centred on it.
void drawTextCell(BmpImage& picture, const CellBox& box, const CellLook& look, std::string_view text);

// The same cell with `text` at its left edge, leaving its right part to a
// figure the program writes there.
void drawLeftLabelCell(BmpImage& picture, const CellBox& box, const CellLook& look, std::string_view text);

// A die face showing `value` (1 to 6) as pips on a 3 x 3 grid that fills the cell.
void drawDieCell(BmpImage& picture, const CellBox& box, const CellLook& look, int value);

}  // namespace vostrel::kit::art
