#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "colour_contrast.h"
#include "kit/art/editor/start_buttons_art.h"
#include "kit/art/screens/background_art.h"

using namespace vostrel;

namespace front_end_ground_test {
namespace {

constexpr uint32_t kFieldGrey = 0x808080;  // the controls' field and label text
constexpr double kLeastContrast = 3.0;

uint32_t pixelAt(const kit::BmpImage& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

// The set-up screens' fields and labels are grey on the plain ground: every
// pixel of it inside its frame lets that grey read.
TEST(FrontEndGroundTest, ThePlainGroundLetsTheGreyFieldTextRead) {
  const kit::BmpImage ground = kit::art::drawPlainGround();
  ASSERT_EQ(ground.width, 1024);
  ASSERT_EQ(ground.height, 768);
  for (int y = 3; y < ground.height - 3; y += 5) {
    for (int x = 3; x < ground.width - 3; x += 5) {
      ASSERT_GE(test::contrastRatio(pixelAt(ground, x, y), kFieldGrey), kLeastContrast) << "at (" << x << ", " << y
                                                                                        << ")";
    }
  }
}

// The "@" key (58 x 50 at (1, 179) of "ButtonsStart.bmp", four looks 51
// apart) shows a sign that fills it, in every look the disabled one too, in
// an ink that stands out from the key's face by 3 to 1.
TEST(FrontEndGroundTest, TheAtSignKeyShowsALargeSignInEveryLook) {
  const kit::BmpImage picture = kit::art::drawButtonsStartPicture();
  for (int look = 0; look < 4; ++look) {
    SCOPED_TRACE(look);
    const int top = 179 + look * 51;
    const uint32_t face = pixelAt(picture, 1 + 4, top + 4);
    int inked = 0;
    int left = 58;
    int right = 0;
    for (int y = top + 2; y < top + 48; ++y) {
      for (int x = 3; x < 57; ++x) {
        const uint32_t rgb = pixelAt(picture, x, y);
        if (test::contrastRatio(rgb, face) < kLeastContrast) continue;
        ++inked;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    EXPECT_GE(inked, 100);
    EXPECT_GE(right - left, 14) << "the sign is " << right - left + 1 << " pixels wide";
  }
}

// The larger layout's backdrop of its centred 1024 x 768 screens is black
// around the veiled 1024 x 768 ground, which stands at (128, 128) where
// those screens' controls are moved to, their window buttons included.
TEST(FrontEndGroundTest, TheCentredScreensBackdropIsTheirGroundCentredInBlack) {
  const kit::BmpImage backdrop = kit::art::drawCentredBackdrop(1280, 1024);
  const kit::BmpImage ground = kit::art::drawVeiledBackground(1024, 768);
  ASSERT_EQ(backdrop.width, 1280);
  ASSERT_EQ(backdrop.height, 1024);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{127, 500}, std::pair{1152, 500}, std::pair{640, 127},
                             std::pair{640, 896}, std::pair{1279, 1023}}) {
    EXPECT_EQ(pixelAt(backdrop, x, y), 0x000000u) << x << ", " << y;
  }
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{1023, 0}, std::pair{500, 400}, std::pair{1023, 767}}) {
    EXPECT_EQ(pixelAt(backdrop, 128 + x, 128 + y), pixelAt(ground, x, y)) << x << ", " << y;
  }
}

}  // namespace
}  // namespace front_end_ground_test
