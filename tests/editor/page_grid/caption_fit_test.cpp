#include "editor/page_grid/frame/caption_fit.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/system/ready_graphics.h"
#include "ui/text_fit/text_fit.h"
#include "support/games/demo_view_fixture.h"

namespace vostrel::test {
namespace {

// Texts measured in the kit's fonts, under the display lock.
class KitFontsTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(view_.ready()) << view_.failure(); }
  GraphicsSystem& graphics() { return view_.graphics(); }

  DemoView view_;
};
using FitTextToWidthTest = KitFontsTest;
using FitTextToTwoLinesTest = KitFontsTest;

// The kit's fonts: a list row's 123 pixels hold a short name in font 1, a
// longer one only in font 3, and the longest in neither.
TEST_F(FitTextToWidthTest, ATextTakesTheNarrowerFontAndLosesOnlyWholeWords) {
  const DisplayLock lock(&graphics());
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
    const FittedText fitted = fitTextToWidth(graphics(), test.text, 1, 123);
    EXPECT_EQ(fitted.font, test.font);
    int16_t width = 0;
    ASSERT_TRUE(graphics().qvgsMeasureBitmapText(fitted.text.c_str(), fitted.font, &width, nullptr));
    EXPECT_LE(width, 123);
    if (test.shown != nullptr) {
      EXPECT_EQ(fitted.text, test.shown);
    } else {
      EXPECT_FALSE(fitted.text.empty());
      EXPECT_EQ(std::string(test.text).rfind(fitted.text, 0), 0u);
    }
  }
}

// A text the narrower font does not hold whole on one line of a list row
// breaks after a word onto a second line; only past two lines is it cut.
TEST_F(FitTextToTwoLinesTest, ATextTooLongForOneLineBreaksAfterAWord) {
  const DisplayLock lock(&graphics());
  const struct {
    const char* text;
    int32_t font;
    const char* first;
    const char* second;
  } cases[] = {
      {"Weather Data", 1, "Weather Data", ""},
      {"AXIS [Varnian Pact]", 3, "AXIS [Varnian Pact]", ""},
      {"ALLIED [Western Coalition]", 3, "ALLIED [Western", "Coalition]"},
      {"Kaledians Hold the Drop Zone near Muhlbach", 3, "Kaledians Hold the", "Drop Zone near"},
      {"Oberkommandostellvertretung", 3, nullptr, ""},  // one word too wide: one line, cut where it runs out
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    const FittedLines fitted = fitTextToTwoLines(graphics(), test.text, 1, 123);
    EXPECT_EQ(fitted.font, test.font);
    EXPECT_EQ(fitted.second, test.second);
    for (const std::string& line : {fitted.first, fitted.second}) {
      int16_t width = 0;
      ASSERT_TRUE(graphics().qvgsMeasureBitmapText(line.c_str(), fitted.font, &width, nullptr));
      EXPECT_LE(width, 123) << line;
    }
    if (test.first != nullptr) {
      EXPECT_EQ(fitted.first, test.first);
    } else {
      EXPECT_FALSE(fitted.first.empty());
      EXPECT_EQ(std::string(test.text).rfind(fitted.first, 0), 0u);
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
