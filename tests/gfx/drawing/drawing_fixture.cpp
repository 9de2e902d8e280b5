/*
 * Prepares loaded pictures for the drawing tests and gives them direct access to the pixels. The
 * helpers read and write the surface buffers held by the graphics system, without going through
 * its drawing calls, so a picture must be loaded before its pixels are touched.
 */
#include "gfx/drawing/drawing_fixture.h"

#include <algorithm>

#include "gfx/colour_packing.h"
#include "gfx/pictures/picture_surface.h"

namespace vostrel::test {

bool DrawingTest::startBlank(const std::vector<Size>& sizes) {
  std::vector<PictureDefinition> pictures;
  for (const Size& size : sizes) pictures.push_back(blankPicture(size.width, size.height));
  if (!start(pictures)) return false;
  for (int32_t picture = 1; picture <= static_cast<int32_t>(sizes.size()); ++picture) {
    if (!graphics_.qvgsEnsurePicture(picture)) return false;
  }
  return true;
}

PixelBuffer& DrawingTest::pixels(int32_t picture) { return graphics_.qvgsGetPictureSurface(picture)->pixels; }

void DrawingTest::setPixel(int32_t picture, int32_t x, int32_t y, uint16_t value) {
  const PictureSurface& surface = *graphics_.qvgsGetPictureSurface(picture);
  // The bounds check covers the whole buffer, not the row: in a picture 20 wide, (20, 0) writes to
  // (0, 1).
  pixels(picture).at(static_cast<size_t>(y) * static_cast<size_t>(surface.width) + static_cast<size_t>(x)) = value;
}

void DrawingTest::fillPattern(int32_t picture, uint16_t seed) {
  uint16_t value = seed;
  for (uint16_t& pixel : pixels(picture)) {
    value = static_cast<uint16_t>(value * 31 + 7);
    // Only the stored pixel steps aside from the key; the sequence runs on from the unchanged
    // value. Seed 1 gives 38, 1185, 36742.
    pixel = value == colourKeyPixel ? static_cast<uint16_t>(value + 1) : value;
  }
}

void DrawingTest::fillWith(int32_t picture, uint16_t value) {
  std::fill(pixels(picture).begin(), pixels(picture).end(), value);
}

std::vector<PixelBuffer> DrawingTest::snapshot() {
  std::vector<PixelBuffer> all;
  for (int32_t picture = 0; picture < graphics_.getPictureCount(); ++picture) {
    const PictureSurface* surface = graphics_.qvgsGetPictureSurface(picture);
    // An empty entry for a picture without a surface keeps each index equal to its picture number.
    all.push_back(surface != nullptr ? surface->pixels : PixelBuffer{});
  }
  return all;
}

}  // namespace vostrel::test
