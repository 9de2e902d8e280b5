#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/drawing/pixels/pixel_view.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel::test {

// A headless graphics system with the pictures the top bar and the labels
// beside the placement panel draw from, each the colour key until a test
// paints the cells it expects: the sides' sheets (2, 3), the screen work
// picture (12, filled with kBackgroundRgb), the test bitmap fonts (15), the
// shared work picture with the bar's strips (17) and the data pictures of
// countries 0 and 1 (36, 37). Country 0 is current and has its picture;
// both sides have their sheets.
class PanelLabelsTest : public GraphicsTest {
protected:
  static constexpr int32_t kAxisSheet = 2;
  static constexpr int32_t kAlliedSheet = 3;
  static constexpr int32_t kWork = 12;
  static constexpr int32_t kStrips = 17;
  static constexpr int32_t kScratch = 20;
  static constexpr int32_t kFirstCountryPicture = 36;
  static constexpr uint32_t kBackgroundRgb = 0x404040;
  static constexpr uint32_t kWhiteRgb = 0xFFFFFF;

  void SetUp() override;
  void TearDown() override;

  bool workShows(int32_t x, int32_t y, uint32_t rgb) const { return pixelAt(kWork, x, y) == pixel(rgb); }
  // Whether `text` stands at (x, y) of the work picture as bitmap font 1
  // writes it with black glyphs and an `edgeRgb` edge, `alignment` as the
  // bitmap text takes it: each pixel the text inks on a blank picture is the
  // same there.
  ::testing::AssertionResult workShowsText(const std::string& text, int32_t x, int32_t y, int32_t alignment,
                                           uint32_t edgeRgb);
  // Whether nothing in the rectangle differs from the background.
  bool workUntouched(int32_t x, int32_t y, int32_t width, int32_t height) const;
  // The screen rectangles invalidated since the last call.
  std::vector<PixelRect> takeInvalidations();
  static bool holdsRect(const std::vector<PixelRect>& rects, PixelRect wanted) {
    for (const PixelRect& rect : rects) {
      if (rect.x == wanted.x && rect.y == wanted.y && rect.w == wanted.w && rect.h == wanted.h) return true;
    }
    return false;
  }
};

}  // namespace vostrel::test
