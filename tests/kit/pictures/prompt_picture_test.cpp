#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "kit/art/screens/prompt_art.h"

using namespace vostrel;

namespace prompt_picture_test {
namespace {

// Relative luminance of a 0xRRGGBB colour, as contrast ratios are reckoned.
double luminance(uint32_t rgb) {
  const auto channel = [](uint32_t value) {
    const double c = static_cast<double>(value & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

// The prompt's lines are drawn in black across its field; every pixel of the
// field under them must stand far enough from black for the text to read.
TEST(PromptPictureTest, TheFieldUnderTheLinesContrastsWithTheirBlackInk) {
  constexpr double kLeastContrast = 7.0;
  constexpr double kBlackLuminance = 0.0;
  const kit::BmpImage picture = kit::art::drawPromptBackground();
  ASSERT_EQ(picture.width, 619);
  ASSERT_EQ(picture.height, 298);
  for (int y = 20; y < 200; ++y) {
    for (int x = 20; x < picture.width - 20; ++x) {
      const uint32_t rgb = picture.pixels[static_cast<size_t>(y * picture.width + x)];
      const double contrast = (luminance(rgb) + 0.05) / (kBlackLuminance + 0.05);
      ASSERT_GE(contrast, kLeastContrast) << "at (" << x << ", " << y << ") the ground is " << std::hex << rgb;
    }
  }
}

}  // namespace
}  // namespace prompt_picture_test
