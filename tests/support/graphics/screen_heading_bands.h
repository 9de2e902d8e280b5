#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_pictures.h"

namespace vostrel::test {

// Where a screen writes one of its headings on the work picture.
struct HeadingAt {
  const char* text;
  int32_t x;
  int32_t y;
};

// Wide and tall enough for the longest heading in font 0.
inline constexpr int32_t kHeadingBandWidth = 220;
inline constexpr int32_t kHeadingBandHeight = 20;

// The work picture's pixels from (x, y) over one heading's band.
inline std::vector<uint16_t> headingBand(GraphicsSystem& graphics, int32_t x, int32_t y) {
  const DisplayLock lock(&graphics);
  const PictureSurface* work = graphics.qvgsGetPictureSurface(kScreenWorkPicture);
  std::vector<uint16_t> band;
  for (int32_t row = y; row < y + kHeadingBandHeight; ++row) {
    for (int32_t column = x; column < x + kHeadingBandWidth; ++column) {
      band.push_back(work->pixels[static_cast<size_t>(row * work->width + column)]);
    }
  }
  return band;
}

// The texts as they should look: yellow on black outline, font 0, on a
// cleared work picture.
inline std::vector<std::vector<uint16_t>> expectedHeadingBands(GraphicsSystem& graphics,
                                                               const std::vector<HeadingAt>& texts) {
  clearScreenRect(0, 0, 0, 0, false);
  {
    const DisplayLock lock(&graphics);
    for (const HeadingAt& text : texts) {
      graphics.qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, text.text, text.x, text.y,
                                      uiColours().colourYellow.packed, uiColours().colourBlack.packed, 0, false,
                                      kBitmapAlignLeft, kNoBackground);
    }
  }
  std::vector<std::vector<uint16_t>> bands;
  for (const HeadingAt& text : texts) bands.push_back(headingBand(graphics, text.x, text.y));
  return bands;
}

}  // namespace vostrel::test
