/*
 * Checks the loading bar by reading back buffer pixels after drawLoadProgressBar. A two-colour
 * picture stands for the full and the empty bar, so one pixel shows which part was drawn there.
 */
#include "loading/load_progress_bar.h"

#include <gtest/gtest.h>

#include "loading/scenario_pictures_fixture.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

constexpr uint32_t kFull = 0x20C040;
constexpr uint32_t kEmpty = 0x402010;

// The full bar above, the empty one from row 60.
kit::BmpImage barPicture() {
  kit::BmpImage image = plainBmp(kProgressBarWidth, 119, kFull);
  for (int y = kEmptyProgressBarY; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.pixels[static_cast<size_t>(y * image.width + x)] = kEmpty;
  }
  return image;
}

using LoadProgressBarTest = ScenarioPicturesTest;

TEST_F(LoadProgressBarTest, TheBarFillsByPercentAndGoesAwayAt100) {
  ASSERT_TRUE(startPictures({bmpEntry("bar.bmp", barPicture())}));
  // Centred across the 1024 x 768 screen, two thirds of the way down.
  constexpr int32_t x = (1024 - kProgressBarWidth) / 2;
  // 2 * 649 / 3 is 432 in whole numbers, the row that the test without a picture reads too.
  constexpr int32_t y = 2 * (768 - 119) / 3;
  const uint16_t full = displayPixel(0x20, 0xC0, 0x40);
  const uint16_t empty = displayPixel(0x40, 0x20, 0x10);

  drawLoadProgressBar(0);
  EXPECT_EQ(pixelAt(kBackBufferPicture, x, y), empty);
  drawLoadProgressBar(50);
  // Half way, 373 columns are full, x to x + 372, and x + 373 is the first empty one. Row 58 is
  // the last of the 59 rows that the empty bar has in the picture, 60 to 118.
  EXPECT_EQ(pixelAt(kBackBufferPicture, x + 372, y + 58), full);
  EXPECT_EQ(pixelAt(kBackBufferPicture, x + 373, y), empty);
  EXPECT_EQ(pixelAt(kBackBufferPicture, x + kProgressBarWidth - 1, y), empty);

  drawLoadProgressBar(100);
  EXPECT_EQ(pixelAt(kBackBufferPicture, x + kProgressBarWidth - 1, y), full);
  // The bar's picture is released at 100, while the back buffer still shows the full bar.
  EXPECT_EQ(graphics_.qvgsGetPictureSurface(kProgressBarPicture), nullptr);
}

TEST_F(LoadProgressBarTest, WithoutItsPictureTheBarIsNotShown) {
  ASSERT_TRUE(startPictures());
  const uint16_t before = pixelAt(kBackBufferPicture, 139, 432);
  drawLoadProgressBar(0);
  drawLoadProgressBar(60);
  EXPECT_EQ(pixelAt(kBackBufferPicture, 139, 432), before);
}

}  // namespace
