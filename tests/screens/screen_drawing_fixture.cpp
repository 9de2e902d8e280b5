/*
 * Sets up the small pictures that the shared drawing tests paint and draw on, and turns their
 * 16-bit pixels back into 8-bit colours. A test calls startDrawing first, then reads pixels with
 * rgbAt and compares them through rgbNear, whose tolerance absorbs what the 16-bit format loses.
 */
#include "screens/screen_drawing_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "kit/picture_files.h"
#include "support/graphics/font_fixtures.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::test {

namespace {

// Must not fall below 47, the highest picture number used here, since picture n stands at index n
// - 1.
constexpr int32_t kPictureCount = 48;

}  // namespace

bool ScreenDrawingTest::startDrawing(const std::vector<int32_t>& missing) {
  std::vector<PictureDefinition> pictures = blankPictures(kPictureCount, {{3, 228, 64},
                                                                          {11, 600, 200},
                                                                          {12, 600, 200},
                                                                          {16, 320, 340},
                                                                          {27, 972, 163},
                                                                          {28, 228, 96},
                                                                          {46, 80, 40},
                                                                          {47, 640, 40}});
  pictures[15 - 1] = kit::pictureEntry(kPictureArchive, "Fonts.bmp", 2, false, true);
  // Runs after the font entry is set, so a test can make picture 15 missing too. Numbers must lie
  // between 1 and kPictureCount, as they index the list unchecked.
  for (const int32_t picture : missing) {
    pictures[static_cast<size_t>(picture - 1)] = kit::pictureEntry(kPictureArchive, "Missing.bmp", 2, false, true);
  }
  if (!start(pictures, {{"Fonts.bmp", kit::encodeBmp(bitmapFontPicture())}})) return false;
  initUiColours();
  for (const int32_t picture : {3, 11, 12, 15, 16, 27, 28, 46, 47}) {
    const bool isMissing = std::find(missing.begin(), missing.end(), picture) != missing.end();
    if (!isMissing && !graphics_.qvgsEnsurePicture(picture)) return false;
  }
  return true;
}

Rgb ScreenDrawingTest::rgbAt(int32_t picture, int32_t x, int32_t y) const {
  const uint16_t value = pixelAt(picture, x, y);
  // The top bits of each channel repeat in its low bits, so full intensity reads 255.
  const int red = value >> 11;
  // Green has six bits, one more than red and blue, so its shifts differ: a stored 32 gives 128 |
  // 2 = 130.
  const int green = (value >> 5) & 0x3F;
  const int blue = value & 0x1F;
  return {red << 3 | red >> 2, green << 2 | green >> 4, blue << 3 | blue >> 2};
}

::testing::AssertionResult rgbNear(const Rgb& actual, const Rgb& expected, int tolerance) {
  const bool near = std::abs(actual.red - expected.red) <= tolerance &&
                    std::abs(actual.green - expected.green) <= tolerance &&
                    std::abs(actual.blue - expected.blue) <= tolerance;
  const std::string text = "(" + std::to_string(actual.red) + ", " + std::to_string(actual.green) + ", " +
                           std::to_string(actual.blue) + ") for (" + std::to_string(expected.red) + ", " +
                           std::to_string(expected.green) + ", " + std::to_string(expected.blue) + ")";
  // The text goes with a success as well, so an EXPECT_FALSE that fails also shows both colours.
  return near ? ::testing::AssertionSuccess() << text : ::testing::AssertionFailure() << text;
}

}  // namespace vostrel::test
