#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/colour_packing.h"
#include "kit/pictures/colour_contrast.h"
#include "screen_table_fixture.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {
namespace {

using test::screenControl;

struct Point {
  int32_t x;
  int32_t y;
};

// A pixel the glyph inks in its text colour (not its black top row), from
// the glyph's top-left corner.
Point inkedPixel(char character) {
  for (int32_t row = 0; row < 15; ++row) {
    for (int32_t column = 0; column < 17; ++column) {
      if (test::bitmapGlyphRgb(0, character, column, row) == test::kWhiteRgb) return {column, row};
    }
  }
  ADD_FAILURE() << "no inked pixel in " << character;
  return {};
}

int32_t glyphWidth(char character) { return test::expectedBitmapGlyphWidth(0, character); }

class ScreenTextEntryDrawingTest : public test::ScreenPictureTest {
protected:
  uint16_t rgb(uint8_t red, uint8_t green, uint8_t blue) const {
    return packColour(graphics_.qvgsIsRgb555(), red, green, blue);
  }
  // The pixel of the character's glyph drawn with its corner at (x, y).
  uint16_t glyphAt(char character, int32_t x, int32_t y) const {
    const Point inked = inkedPixel(character);
    return work(x + inked.x, y + inked.y);
  }
  void tick(int times) {
    for (int count = 0; count < times; ++count) blinkTextEntryCaret(0, 0);
  }

  std::vector<ControlRecord> table_;
};

TEST_F(ScreenTextEntryDrawingTest, EachKindOfFieldIsEditedInItsColoursAndBlinksEveryTenTicks) {
  PopupMenuItem items[] = {{kPopupText, 1, "One"}, {kPopupListEnd, 0, nullptr}};
  struct Case {
    const char* name;
    ControlKind kind;
    char first;       // the character whose glyph shows the blinking colour
    int32_t firstX;   // where it is drawn
    uint8_t fill[3];
    uint8_t text[3];
    uint8_t blink[3];
  };
  // The field stands at (200, 300), 120 x 24; its text 4 pixels inside, a
  // number 2 short of its text area's right. What is typed stands out from
  // the fill by at least 3 to 1.
  const std::vector<Case> cases = {
      {"text entry", kControlTextEntry, 'a', 204, {255, 255, 0}, {0, 128, 0}, {255, 0, 0}},
      {"number entry", kControlNumberEntry, '7', 200 + 4 + 120 - 2 - glyphWidth('7'), {255, 0, 0}, {255, 255, 255},
       {255, 255, 0}},
      {"list field", kControlPopupList, 'O', 204, {0, 192, 0}, {0, 255, 0}, {192, 192, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fillWork(key());
    char caption[11] = "ab";
    uint8_t value = c.kind == kControlNumberEntry ? 7 : 1;
    ControlRecord field = screenControl(c.kind, 30, 200, 300, 120, 24);
    field.caption = caption;
    field.maxLength = 10;
    field.value = &value;
    field.items = items;
    test::editAlone(table_, field);

    const uint16_t blink = rgb(c.blink[0], c.blink[1], c.blink[2]);
    const uint16_t text = rgb(c.text[0], c.text[1], c.text[2]);
    // The inner rectangle (x + 4, y + 4, w, h) is filled, and no more.
    EXPECT_EQ(work(200 + 4 + 120 - 1, 300 + 4 + 24 - 1), rgb(c.fill[0], c.fill[1], c.fill[2]));
    EXPECT_EQ(work(203, 303), key());
    EXPECT_EQ(work(200 + 4 + 120, 310), key());
    EXPECT_EQ(glyphAt(c.first, c.firstX, 304), blink);
    tick(9);
    EXPECT_EQ(glyphAt(c.first, c.firstX, 304), blink);
    tick(1);
    EXPECT_EQ(glyphAt(c.first, c.firstX, 304), text);
    tick(10);
    EXPECT_EQ(glyphAt(c.first, c.firstX, 304), blink);
    // A list field's items are stepped through, not typed.
    if (c.kind != kControlPopupList) {
      const auto rgbOf = [](const uint8_t (&channels)[3]) {
        return static_cast<uint32_t>(channels[0] << 16 | channels[1] << 8 | channels[2]);
      };
      EXPECT_GE(test::contrastRatio(rgbOf(c.text), rgbOf(c.fill)), 3.0);
    }
  }
}

TEST_F(ScreenTextEntryDrawingTest, TheCaretShowsTheCharacterUnderItOrAnUnderscore) {
  char caption[11] = "ab";
  test::editAlone(table_, test::textField(30, caption, 10, 120));
  const uint16_t red = rgb(255, 0, 0);
  const uint16_t green = rgb(0, 128, 0);
  const int32_t bX = 204 + glyphWidth('a');
  EXPECT_EQ(glyphAt('b', bX, 304), green);

  handleTextEntryKey(259);
  // The old place is drawn plain, the new one blinks.
  EXPECT_EQ(glyphAt('a', 204, 304), green);
  EXPECT_EQ(glyphAt('b', bX, 304), red);

  handleTextEntryKey(265);
  EXPECT_EQ(glyphAt('b', bX, 304), green);
  EXPECT_EQ(glyphAt('_', bX + glyphWidth('b'), 304), red);
}

TEST_F(ScreenTextEntryDrawingTest, ATextFieldRefusesACharacterThatWouldPassItsWidthLessTwenty) {
  ASSERT_EQ(glyphWidth('j'), 8);
  char caption[41] = "";
  test::editAlone(table_, test::textField(30, caption, 40, 100));
  for (int typed = 0; typed < 12; ++typed) handleTextEntryKey('j');
  // Ten glyphs of 8 pixels make 80, the most a field 100 wide takes.
  EXPECT_EQ(textEntryState().text, "jjjjjjjjjj");
  // A narrower character no longer fits either once 80 are reached.
  handleTextEntryKey('!');
  EXPECT_EQ(textEntryState().text.size(), 10u);
  handleTextEntryKey(8);
  handleTextEntryKey(' ');
  EXPECT_EQ(textEntryState().text, "jjjjjjjjj ");
}

}  // namespace
}  // namespace vostrel
