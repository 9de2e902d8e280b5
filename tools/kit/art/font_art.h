#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/system/graphics_definitions.h"
#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The fonts of the game folder, all drawn from the kit's letter design.

// The picture of the six bitmap fonts, in the cells the graphics layer reads
// (bitmap_font_layout.h): white letters edged in black on the colour key.
// Font 3 is the plain design, 1 and 4 the same in bold (4 in wider cells), 0
// twice as large, 2 twice as large in bold and 5 bold and twice as tall.
inline constexpr int32_t kBitmapFontPictureWidth = 360;
inline constexpr int32_t kBitmapFontPictureHeight = 500;
BmpImage drawBitmapFontPicture();
// How wide the graphics layer measures a text in one of those fonts.
int32_t bitmapTextWidth(int32_t font, std::string_view text);

// The proportional font: light letters edged in dark, twice the design's
// size, one glyph per cell of its picture.
FontDefinition textFontDefinition(int32_t picture);
BmpImage drawTextFontPicture();

}  // namespace vostrel::kit::art
