#include <gtest/gtest.h>

#include <cstdint>

#include "kit/art/screens/background_art.h"

using namespace vostrel;

namespace welcome_picture_test {
namespace {

// The start menu draws a game's description, 486 x 163 at (61, 30), over the
// welcome picture and blends the picture through it: the ground there is one
// plain colour, so that neither the name's art nor the landscape's hexes
// show through the description's lines.
TEST(WelcomePictureTest, TheStartMenuDescriptionStandsOnOnePlainColour) {
  constexpr int kLeft = 61;
  constexpr int kTop = 30;
  constexpr int kRight = kLeft + 486;
  constexpr int kBottom = kTop + 163;
  const kit::BmpImage welcome = kit::art::drawWelcomeBackground();
  const uint32_t ground = welcome.pixels[static_cast<size_t>(kTop * welcome.width + kLeft)];
  for (int y = kTop; y < kBottom; ++y) {
    for (int x = kLeft; x < kRight; ++x) {
      const size_t at = static_cast<size_t>(y * welcome.width + x);
      ASSERT_EQ(welcome.pixels[at], ground) << "the ground changes at (" << x << ", " << y << ")";
    }
  }
}

}  // namespace
}  // namespace welcome_picture_test
