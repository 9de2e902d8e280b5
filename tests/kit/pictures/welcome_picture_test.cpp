#include <gtest/gtest.h>

#include <cstdint>

#include "kit/art/map/landscape_art.h"
#include "kit/art/screens/background_art.h"
#include "kit/demo_battle/demo_canvas.h"

using namespace vostrel;

namespace welcome_picture_test {
namespace {

// The start menu draws a game's description, 486 x 163 at (61, 84), over the
// welcome picture and blends the picture through it; above the side panels
// (which start at y 196) that area must be bare landscape, or the name would
// show through the description's lines.
TEST(WelcomePictureTest, TheNameStaysClearOfTheStartMenuDescription) {
  constexpr int kLeft = 61;
  constexpr int kTop = 84;
  constexpr int kRight = kLeft + 486;
  constexpr int kSidePanelsTop = 196;
  const kit::BmpImage welcome = kit::art::drawWelcomeBackground();
  kit::BmpImage landscape = kit::demo::blankPicture(welcome.width, welcome.height, kit::demo::kBlack);
  kit::art::drawHexLandscape(landscape);
  for (int y = kTop; y < kSidePanelsTop; ++y) {
    for (int x = kLeft; x < kRight; ++x) {
      const size_t at = static_cast<size_t>(y * welcome.width + x);
      ASSERT_EQ(welcome.pixels[at], landscape.pixels[at]) << "the name's art lies at (" << x << ", " << y << ")";
    }
  }
}

}  // namespace
}  // namespace welcome_picture_test
