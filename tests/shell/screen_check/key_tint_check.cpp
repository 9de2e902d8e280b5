#include "key_tint_check.h"

#include <algorithm>
#include <cstdlib>

#include "gfx/colour_packing.h"

namespace vostrel::test {

namespace {

// Magenta mixed at least half into a dark ground: strong red and blue, about
// equal, and next to no green. The kit draws nothing of that colour but the
// pages' own purple, which frames the empty cells of the unit grids and
// writes the unit's class under the units page's panel.
constexpr int kTintLeastRedBlue = 100;
constexpr int kTintMostGreen = 40;
constexpr int kTintMostRedBlueGap = 30;

bool isKeyTinted(uint16_t pixel) {
  if (pixel == packColour565(128, 0, 128)) return false;
  const int red = red565To8(pixel);
  const int green = green565To8(pixel);
  const int blue = blue16To8(pixel);
  return red >= kTintLeastRedBlue && blue >= kTintLeastRedBlue && green <= kTintMostGreen &&
         std::abs(red - blue) < kTintMostRedBlueGap;
}

}  // namespace

std::optional<std::string> keyTintedPixels(const PictureSurface& shown) {
  int count = 0;
  int left = shown.width;
  int top = shown.height;
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      if (!isKeyTinted(shown.pixels[static_cast<size_t>(y) * static_cast<size_t>(shown.width) + static_cast<size_t>(x)])) {
        continue;
      }
      ++count;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  if (count == 0) return std::nullopt;
  return std::to_string(count) + " pixels in (" + std::to_string(left) + ", " + std::to_string(top) + ") to (" +
         std::to_string(right) + ", " + std::to_string(bottom) + ")";
}

}  // namespace vostrel::test
