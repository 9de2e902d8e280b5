// The dice popup's two texts stand 3 pixels into its box, in the kit's bold
// font at the design's width, and must end, shadow and all, before the dice
// that stand 71 pixels in: the box is 105 pixels wide and the texts are the
// popup's own.

#include <gtest/gtest.h>

#include "kit/art/font_art.h"

namespace vostrel::kit {
namespace {

TEST(DieRollPopupTexts, EachEndsBeforeTheDice) {
  for (const char* text : {"Die rolls", "need ...."}) {
    EXPECT_LE(3 + art::bitmapTextWidth(4, text) + 2, 71) << text << " is " << art::bitmapTextWidth(4, text) << " wide";
  }
}

}  // namespace
}  // namespace vostrel::kit
