#include "editor/page_grid/frame/caption_fit.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/system/ready_graphics.h"
#include "support/games/demo_view_fixture.h"

namespace vostrel::test {
namespace {

// The kit's fonts: a list row's 123 pixels hold a short name in font 1, a
// longer one only in font 3, and the longest in neither.
TEST(FitTextToWidthTest, ATextTakesTheNarrowerFontAndLosesOnlyWholeWords) {
  DemoView view;
  ASSERT_TRUE(view.ready()) << view.failure();
  GraphicsSystem& graphics = view.graphics();
  const DisplayLock lock(&graphics);
  const struct {
    const char* text;
    int32_t font;
    const char* shown;
  } cases[] = {
      {"XII Corps", 1, "XII Corps"},
      {"7th Grenadier Division", 3, "7th Grenadier Division"},
      {"Kaledians Hold the Drop Zone near Muhlbach", 3, "Kaledians Hold the"},
      {"Oberkommandostellvertretung", 3, nullptr},  // one word too wide: cut where it runs out
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    const FittedText fitted = fitTextToWidth(graphics, test.text, 1, 123);
    EXPECT_EQ(fitted.font, test.font);
    int16_t width = 0;
    ASSERT_TRUE(graphics.qvgsMeasureBitmapText(fitted.text.c_str(), fitted.font, &width, nullptr));
    EXPECT_LE(width, 123);
    if (test.shown != nullptr) {
      EXPECT_EQ(fitted.text, test.shown);
    } else {
      EXPECT_FALSE(fitted.text.empty());
      EXPECT_EQ(std::string(test.text).rfind(fitted.text, 0), 0u);
    }
  }
}

// Only the bare place numbers the pages write beside their unused buttons
// stand grey; a caption with a number in it is a command.
TEST(PlaceNumberCaptionTest, OnlyDigitsMarkAnUnusedButton) {
  const struct {
    const char* caption;
    bool placeNumber;
  } cases[] = {{"4", true}, {"15", true}, {"#1", false}, {"Go Back", false}, {"10 Steps", false}, {"", false}};
  for (const auto& test : cases) EXPECT_EQ(isPlaceNumberCaption(test.caption), test.placeNumber) << test.caption;
}

}  // namespace
}  // namespace vostrel::test
