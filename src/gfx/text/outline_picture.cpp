#include <algorithm>
#include <array>

#include "gfx/drawing/colour_ramps.h"
#include "gfx/drawing/pixels/pixel_view.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

// The magenta shades that edge the shapes of an outline source: they are
// ground, not shape.
constexpr std::array<RgbColour, 8> kOutlineGroundShades = {{
    {118, 2, 116},
    {122, 2, 120},
    {139, 2, 137},
    {189, 3, 185},
    {204, 3, 201},
    {212, 2, 206},
    {222, 3, 219},
    {230, 3, 226},
}};

constexpr RgbColour kOutlineYellow{255, 255, 0};

}  // namespace

bool GraphicsSystem::qvgsMakeOutlinePicture(int32_t picture, int32_t x, int32_t y) {
  const PixelView whole = lockPixels(picture);
  if (whole.pixels == nullptr) return false;
  // The pass covers the picture from (x, y) to its bottom-right corner.
  if (!viewHolds(whole, x, y, 1, 1)) {
    qvgsUnlockPicture(picture);
    return fail(kGraphicsErrorBlitFailed, picture);
  }
  const PixelView area{pixelAddress(whole, x, y), whole.pitch, whole.width - x, whole.height - y};
  const auto pack = [this](const RgbColour& colour) {
    return packColourRgb(static_cast<uint8_t>(colour.red), static_cast<uint8_t>(colour.green),
                         static_cast<uint8_t>(colour.blue));
  };
  std::array<uint16_t, kOutlineGroundShades.size()> groundShades{};
  std::transform(kOutlineGroundShades.begin(), kOutlineGroundShades.end(), groundShades.begin(), pack);
  const uint16_t yellow = pack(kOutlineYellow);
  const uint16_t key = colourKeyPixel;
  const auto isKey = [&](int32_t column, int32_t row) { return *pixelAddress(area, column, row) == key; };

  // Shapes become black, their shaded edges ground.
  for (int32_t row = 0; row < area.height; ++row) {
    for (int32_t column = 0; column < area.width; ++column) {
      uint16_t& pixel = *pixelAddress(area, column, row);
      if (pixel == key) continue;
      const bool ground = std::find(groundShades.begin(), groundShades.end(), pixel) != groundShades.end();
      pixel = ground ? key : 0;
    }
  }
  // Shape pixels on the edge of the area or next to ground turn yellow.
  for (int32_t row = 0; row < area.height; ++row) {
    for (int32_t column = 0; column < area.width; ++column) {
      uint16_t& pixel = *pixelAddress(area, column, row);
      if (pixel != 0) continue;
      const bool onEdge = column == 0 || row == 0 || column == area.width - 1 || row == area.height - 1;
      if (onEdge || isKey(column - 1, row) || isKey(column + 1, row) || isKey(column, row - 1) ||
          isKey(column, row + 1)) {
        pixel = yellow;
      }
    }
  }
  // All but the outline becomes ground.
  for (int32_t row = 0; row < area.height; ++row) {
    for (int32_t column = 0; column < area.width; ++column) {
      uint16_t& pixel = *pixelAddress(area, column, row);
      if (pixel != yellow) pixel = key;
    }
  }
  qvgsUnlockPicture(picture);
  return true;
}

}  // namespace vostrel
