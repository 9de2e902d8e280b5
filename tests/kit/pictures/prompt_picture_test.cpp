#include <gtest/gtest.h>

#include <cstdint>

#include "colour_contrast.h"
#include "kit/art/screens/prompt_art.h"

using namespace vostrel;

namespace prompt_picture_test {
namespace {

// The prompt's lines are drawn in black across its field; every pixel of the
// field under them must stand far enough from black for the text to read.
TEST(PromptPictureTest, TheFieldUnderTheLinesContrastsWithTheirBlackInk) {
  constexpr double kLeastContrast = 7.0;
  const kit::BmpImage picture = kit::art::drawPromptBackground();
  ASSERT_EQ(picture.width, 619);
  ASSERT_EQ(picture.height, 298);
  for (int y = 20; y < 200; ++y) {
    for (int x = 20; x < picture.width - 20; ++x) {
      const uint32_t rgb = picture.pixels[static_cast<size_t>(y * picture.width + x)];
      const double contrast = test::contrastRatio(rgb, 0x000000);
      ASSERT_GE(contrast, kLeastContrast) << "at (" << x << ", " << y << ") the ground is " << std::hex << rgb;
    }
  }
}

}  // namespace
}  // namespace prompt_picture_test
