#include <gtest/gtest.h>

#include <cstdint>

#include "colour_contrast.h"
#include "kit/art/screens/prompt_art.h"

using namespace vostrel;

namespace prompt_picture_test {
namespace {

// The prompt's lines are drawn across its field in black letters edged in
// olive (192, 192, 0), a heading's edged in grey (128, 128, 128): the edge is
// most of their pixels and what the eye reads, so every pixel of the field
// under them must stand 3 to 1 or better from both edges.
TEST(PromptPictureTest, TheFieldUnderTheLinesContrastsWithTheirEdges) {
  constexpr double kLeastContrast = 3.0;
  const kit::BmpImage picture = kit::art::drawPromptBackground();
  ASSERT_EQ(picture.width, 619);
  ASSERT_EQ(picture.height, 298);
  for (int y = 20; y < 200; ++y) {
    for (int x = 20; x < picture.width - 20; ++x) {
      const uint32_t rgb = picture.pixels[static_cast<size_t>(y * picture.width + x)];
      for (const uint32_t edge : {0xC0C000u, 0x808080u}) {
        ASSERT_GE(test::contrastRatio(rgb, edge), kLeastContrast)
            << "at (" << x << ", " << y << ") the ground is " << std::hex << rgb << " under an edge of " << edge;
      }
    }
  }
}

}  // namespace
}  // namespace prompt_picture_test
