/*
 * Checks text entry controls from key press to pixels. In the first fixture a loaded panel with
 * four entries and a scroll bar receives keys through direct calls to uiTextEntryKey, and the
 * tests follow the text, the state, the focus, the reported events and the pending repaints. The
 * keys work on the manager's focus and saved text, which focusWith prepares. A separate test asks
 * which looks get a draw function, and the second fixture draws a hand-made entry into a work
 * picture and compares single pixels with positions derived from measured text.
 */
#include "ui/controls/text_entry_control.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/system/ready_graphics.h"
#include "platform/clock/millisecond_clock.h"
#include "support/graphics/font_fixtures.h"
#include "ui/control_table/control_draw_contexts.h"
#include "ui/interface/interface_encoder.h"
#include "ui/interface/interface_manager.h"
#include "ui/panel_input_fixture.h"
#include "ui/panel_of_places.h"

namespace vostrel::text_entry_control_test {
namespace {

// Element ids of the test panel.
constexpr int32_t kNumericEntry = 1;  // 5 to 50
constexpr int32_t kLinkedEntry = 2;   // 0 to 20, drives bar 3
constexpr int32_t kLinkedBar = 3;
constexpr int32_t kPlainEntry = 4;    // at most 3 characters
constexpr int32_t kDisabledEntry = 5;

constexpr int32_t kPanelX = 100;
constexpr int32_t kPanelY = 50;

// Gives the entry a grey fill, a black frame, a blue caret and room for 10 characters; callers
// then change what their case needs.
QviElement entryElement(int32_t id, int32_t look) {
  QviElement element = makeElement(id, kElementTextEntry, look, 80, 16);
  element.textEntry.background = {200, 200, 200};
  element.textEntry.frame = {0, 0, 0};
  element.textEntry.caret = {0, 0, 255};
  element.textEntry.font = test::kTestFont;
  element.textEntry.maxLength = 10;
  return element;
}

InterfaceDefinitionSource entryPanelDefinition() {
  QviElement numeric = entryElement(kNumericEntry, kLookSingleLineEntry);
  numeric.textEntry.numeric = true;
  numeric.textEntry.minimum = 5;
  numeric.textEntry.maximum = 50;
  QviElement linked = entryElement(kLinkedEntry, kLookSingleLineEntry);
  linked.textEntry.numeric = true;
  linked.textEntry.linked = true;
  linked.textEntry.linkedScrollBarId = kLinkedBar;
  linked.textEntry.minimum = 0;
  linked.textEntry.maximum = 20;
  QviElement bar = makeElement(kLinkedBar, kElementScrollBar, kLookVerticalScrollBar, 16, 100);
  // The bar's own range and page step differ on purpose from the entry's 0 to 20, so that
  // LinkedEntryMovesItsScrollBar can tell when the bar has taken over 0, 20 and 1.
  bar.scrollBar.minimum = 2;
  bar.scrollBar.maximum = 9;
  bar.scrollBar.pageStep = 4;
  QviElement plain = entryElement(kPlainEntry, kLookWrappedEntry);
  plain.textEntry.maxLength = 3;
  QviElement disabled = entryElement(kDisabledEntry, kLookSingleLineEntry);
  disabled.textEntry.startsDisabled = true;

  InterfaceDefinitionSource source;
  source.elements = {numeric, linked, bar, plain, disabled};
  source.panels = {test::panelOfPlaces(0, {{kNumericEntry, 0, 10, 20},
                                           {kLinkedEntry, 0, 10, 40},
                                           {kLinkedBar, 0, 100, 40},
                                           {kPlainEntry, 0, 10, 60},
                                           {kDisabledEntry, 0, 10, 80}})};
  return source;
}

class TextEntryTest : public test::TextGraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(startWithText());
    const std::string definition = writeFile("TEVI_Editor.qvi", encodeInterfaceDefinition(entryPanelDefinition()));
    ASSERT_TRUE(manager_.uiInit(definition.c_str(), &graphics_, nullptr));
    ASSERT_TRUE(manager_.uiOpenPanel(0, kPanelX, kPanelY, 10, test::recordPanelEvent<0>));
    panel_ = manager_.openPanel(0);
    // The bar and the disabled entry are left out, because tests expect to find both in state 3
    // after the panel opens.
    for (const int32_t id : {kNumericEntry, kLinkedEntry, kPlainEntry}) manager_.uiSetControlState(0, id, 0, 0);
    test::receivedEvents().clear();
    test::fixtureMilliseconds() = 4242;
    // Fixed time makes the time stamp of a reported event predictable: 4242 until a test changes
    // it.
    platform::setMillisecondSource([] { return test::fixtureMilliseconds(); });
  }

  // The millisecond source is global and would otherwise outlive this fixture.
  void TearDown() override { platform::setMillisecondSource(nullptr); }

  PanelControl& control(int32_t id) { return *manager_.uiFindControl(0, id, 0); }

  // What a left press on the entry does: the focus, state 1 and the saved text.
  PanelControl& focusWith(int32_t id, const char* text) {
    PanelControl& entry = control(id);
    // Nothing checks the length here, so the text and its terminator must fit both buffers. The
    // longest text used is 79 characters, which takes 80 bytes.
    std::strcpy(entry.textBuffer.data(), text);
    manager_.setControlState(entry, kControlHighlighted);
    manager_.input.focus = {&entry, panel_};
    // Escape restores this text, and Enter falls back to it when a numeric entry holds no number.
    std::strcpy(manager_.input.savedText.data(), text);
    return entry;
  }

  // Calls the key handler directly, past the manager's own input handling. The result tells
  // whether the entry took the key, which is not the same as whether the text changed.
  bool press(PanelControl& entry, int32_t key) { return uiTextEntryKey(manager_, *panel_, entry, key); }

  // Control keys can be part of the string: \b is Backspace (8) and \x1b is Escape (27). Keys
  // above the range of a char, such as Home (264), have to go through press. Results are dropped,
  // so refused keys pass unnoticed.
  void typeKeys(PanelControl& entry, const std::string& keys) {
    for (const char key : keys) press(entry, key);
  }

  static std::string text(const PanelControl& entry) { return entry.textBuffer.data(); }

  // What the panel received since the last clear.
  static std::vector<InputEvent> reported() {
    std::vector<InputEvent> events;
    for (const test::ReceivedEvent& received : test::receivedEvents()) events.push_back(received.event);
    return events;
  }

  // Presents what is pending, so that a later repaint request stands out.
  void presentPending() { graphics_.qvgsFlip(false, false, true); }

  // True if a single dirty rectangle covers the whole entry; two that cover half of it each do not
  // count. An entry of 80 by 16 at panel offset 10, 60 starts at 110, 110 on the screen, so the
  // rectangle must reach at least 190, 126.
  bool awaitsRepaint(const PanelControl& entry) const {
    const DirtyList& dirty = graphics_.getPresentationState().dirty;
    const int32_t left = kPanelX + entry.x;
    const int32_t top = kPanelY + entry.y;
    for (int32_t k = 0; k < dirty.dirtyCount; ++k) {
      const DirtyRect& rect = dirty.dirtyRects[static_cast<size_t>(k)];
      if (rect.x <= left && rect.y <= top && rect.x + rect.w >= left + entry.element->width &&
          rect.y + rect.h >= top + entry.element->height) {
        return true;
      }
    }
    return false;
  }

  InterfaceManager manager_;
  QviPanel* panel_ = nullptr;
};

TEST_F(TextEntryTest, NumericEntryTakesOnlyNumbersInItsRange) {
  // The range is applied to the number that the new digit would make, not to the finished input.
  // That is why 10 fails at its first digit, as 1 is below 5, while 50 passes by way of 5. A minus
  // sign skips the check and replaces the whole text, but the digit after it is checked again.
  const struct {
    const char* name;
    const char* start;
    std::string keys;
    const char* expected;
  } cases[] = {
      {"1 is below 5", "", "1", ""},
      {"10 cannot be typed digit by digit", "", "10", ""},
      {"5 then 0", "", "50", "50"},
      {"500 is above 50", "50", "0", "50"},
      {"a minus sign starts afresh", "12", "-", "-"},
      {"-7 is below 5", "-", "7", "-"},
      {"letters change nothing", "12", "a ", "12"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    PanelControl& entry = focusWith(kNumericEntry, row.start);
    test::receivedEvents().clear();
    // A numeric entry returns true even for a key that it refuses, unlike an entry whose text is
    // full.
    for (const char key : row.keys) EXPECT_TRUE(press(entry, key));
    EXPECT_EQ(text(entry), row.expected);
    // Refused digits are still reported.
    ASSERT_EQ(reported().size(), row.keys.size());
    // The event carries the key itself in extra. Flags stay 0 here; Enter is the key that reports
    // 1.
    for (size_t k = 0; k < reported().size(); ++k) {
      EXPECT_EQ(reported()[k].type, 15);
      EXPECT_EQ(reported()[k].extra, row.keys[k]);
      EXPECT_EQ(reported()[k].flags, 0);
    }
  }
}

TEST_F(TextEntryTest, EnterAndEscapeLeaveTheEntry) {
  // The plain entry holds at most 3 characters, so Backspace has to make room first: "old" becomes
  // "ol", then "olw". Flags tell Enter from Escape, and Enter reports 1 even when the saved number
  // came back in place of the typed text.
  const struct {
    const char* name;
    int32_t id;
    const char* saved;
    std::string keys;
    int32_t key;
    const char* expected;
    int32_t flags;
  } cases[] = {
      {"Enter confirms", kPlainEntry, "old", "\bw", 13, "olw", 1},
      {"Escape restores", kPlainEntry, "old", "\bw", 27, "old", 0},
      {"a lone minus sign takes back the saved number", kNumericEntry, "12", "-", 13, "12", 1},
      {"an empty number takes back the saved one", kNumericEntry, "12", "\b\b", 13, "12", 1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    PanelControl& entry = focusWith(row.id, row.saved);
    typeKeys(entry, row.keys);
    // Drops the events of the typed keys, so that the one counted below belongs to Enter or
    // Escape.
    test::receivedEvents().clear();
    EXPECT_TRUE(press(entry, row.key));
    EXPECT_EQ(text(entry), row.expected);
    EXPECT_EQ(entry.state, 0);
    EXPECT_FALSE(manager_.input.focus.isSet());
    ASSERT_EQ(reported().size(), 1u);
    const InputEvent event = reported()[0];
    EXPECT_EQ(event.type, 15);
    EXPECT_EQ(event.elementId, row.id);
    EXPECT_EQ(event.number, 0);
    EXPECT_EQ(event.flags, row.flags);
    EXPECT_EQ(event.extra, row.key);
    EXPECT_EQ(event.time, 4242u);
    EXPECT_EQ(event.relX, event.x);
    EXPECT_EQ(event.relY, event.y);
  }
}

TEST_F(TextEntryTest, KeysThatKeepTheFocus) {
  // Each row starts again from "abc". Home clears the whole text instead of moving the caret, and
  // the keys from Delete down leave it alone.
  const struct {
    const char* name;
    int32_t key;
    const char* expected;
  } cases[] = {
      {"Home empties", 264, ""},   {"Backspace removes the last", 8, "ab"}, {"Delete", 263, "abc"},
      {"Up", 256, "abc"},          {"Down", 257, "abc"},                     {"Left", 258, "abc"},
      {"Right", 259, "abc"},       {"F1", 266, "abc"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    PanelControl& entry = focusWith(kPlainEntry, "abc");
    // Comes after focusWith, whose state change must not pass for a repaint that the key asked
    // for.
    presentPending();
    test::receivedEvents().clear();
    EXPECT_TRUE(press(entry, row.key));
    EXPECT_EQ(text(entry), row.expected);
    EXPECT_TRUE(manager_.input.focus.refersTo(entry));
    EXPECT_EQ(entry.state, 1);
    ASSERT_EQ(reported().size(), 1u);
    EXPECT_EQ(reported()[0].extra, row.key);
    // Expected even of keys that leave the text unchanged.
    EXPECT_TRUE(awaitsRepaint(entry));
  }
}

TEST_F(TextEntryTest, FullTextRefusesCharactersSilently) {
  // Two limits apply and the smaller one wins: in the first row the element's maximum of 3, in the
  // second the 79 characters of the buffer, since 200 lies beyond it.
  const struct {
    const char* name;
    int32_t maxLength;
    std::string start;
  } cases[] = {
      {"at its maximum length", 3, "abc"},
      {"at the 79 characters the text can hold", 200, std::string(79, 'x')},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    PanelControl& entry = focusWith(kPlainEntry, row.start.c_str());
    // Set after focusWith, which copies the text without looking at the maximum. The element keeps
    // the value after the row ends, so each row has to set its own.
    entry.element->textEntry.maxLength = row.maxLength;
    presentPending();
    test::receivedEvents().clear();
    // A full text is a silent refusal: false, no event and no repaint, where a number out of range
    // still returns true and is reported.
    EXPECT_FALSE(press(entry, 'd'));
    EXPECT_EQ(text(entry), row.start);
    EXPECT_TRUE(reported().empty());
    EXPECT_FALSE(awaitsRepaint(entry));

    EXPECT_TRUE(press(entry, 8));
    EXPECT_EQ(text(entry), row.start.substr(0, row.start.size() - 1));
    EXPECT_EQ(reported().size(), 1u);
  }
}

TEST_F(TextEntryTest, EntryThatStartsDisabledRefusesEveryKey) {
  PanelControl& entry = control(kDisabledEntry);
  EXPECT_EQ(entry.state, 3);
  EXPECT_FALSE(entry.enabled);
  // The focus is set by hand because focusWith would move the entry out of state 3. With the focus
  // in place, the refusals below come from the disabled state alone.
  manager_.input.focus = {&entry, panel_};
  // Includes Enter, Escape and Home, which an enabled entry accepts even when its text is full or
  // missing.
  for (const int32_t key : {int32_t{'a'}, 8, 13, 27, 264}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(press(entry, key));
    EXPECT_EQ(text(entry), "");
    EXPECT_EQ(entry.state, 3);
  }
  EXPECT_TRUE(reported().empty());
}

TEST_F(TextEntryTest, LinkedEntryMovesItsScrollBar) {
  PanelControl& bar = control(kLinkedBar);
  PanelControl& entry = focusWith(kLinkedEntry, "3");
  ASSERT_EQ(entry.partner, &bar);
  EXPECT_EQ(bar.state, 3);  // driven by its entry
  const int32_t before = bar.value;
  // Backspace empties the text "3", and an empty text holds no number to pass on, so the bar stays
  // put.
  press(entry, 8);
  EXPECT_EQ(bar.value, before);

  // The steps build on each other, starting from the empty text. 7 gives "7"; 0 would make 70,
  // above 20, and is refused; the minus sign replaces the text but is no number yet, so the bar
  // stays at 7; Enter then finds no number and brings back the saved 3, which moves the bar as
  // well.
  const struct {
    const char* name;
    int32_t key;
    const char* text;
    int32_t barValue;
  } steps[] = {
      {"a digit moves it", '7', "7", 7},
      {"a refused digit keeps the number", '0', "7", 7},
      {"a minus sign keeps the number", '-', "-", 7},
      {"Enter takes the saved number back", 13, "3", 3},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    press(entry, step.key);
    EXPECT_EQ(text(entry), step.text);
    EXPECT_EQ(bar.value, step.barValue);
  }
  // The bar now has the entry's range and a page step of 1 in place of its own 2, 9 and 4.
  EXPECT_EQ(bar.element->scrollBar.minimum, 0);
  EXPECT_EQ(bar.element->scrollBar.maximum, 20);
  EXPECT_EQ(bar.element->scrollBar.pageStep, 1);
  EXPECT_EQ(bar.state, 0);

  // Escape puts the text back but leaves the bar at the last number typed.
  focusWith(kLinkedEntry, "3");
  // Enter took the focus away above, so it had to be given again. Backspace empties "3", 9 moves
  // the bar to 9, and Escape restores the text only.
  typeKeys(entry, "\b9\x1b");
  EXPECT_EQ(text(entry), "3");
  EXPECT_EQ(bar.value, 9);
}

TEST_F(TextEntryTest, EntryWithoutTextBufferIsNotEdited) {
  PanelControl& entry = focusWith(kPlainEntry, "");
  // Emptied after focusWith, which needs the buffer for its copy.
  entry.textBuffer = {};
  EXPECT_FALSE(press(entry, 'a'));
  EXPECT_TRUE(reported().empty());
  // Keys that insert nothing are still accepted, and Enter still gives up the focus.
  EXPECT_TRUE(press(entry, 264));
  EXPECT_TRUE(press(entry, 8));
  EXPECT_TRUE(press(entry, 13));
  // Tests the buffer itself, since a newly made one holding an empty text would look the same
  // through text().
  EXPECT_TRUE(entry.textBuffer.empty());
  EXPECT_EQ(entry.state, 0);
  EXPECT_FALSE(manager_.input.focus.isSet());
}

TEST(TextEntryDrawerChoiceTest, OnlyTheTwoEntryLooksAreDrawn) {
  // The colour 255, 0, 255 stands for no fill. A wrapped entry counts as transparent even with a
  // fill, a single line only without one. For a refused look, content and the transparent flag
  // keep their starting values.
  const struct {
    const char* name;
    int32_t look;
    QviColour background;
    bool chosen;
    bool transparent;
  } cases[] = {
      {"single line on a fill", 6, {200, 200, 200}, true, false},
      {"single line without a fill", 6, {255, 0, 255}, true, true},
      {"wrapped on a fill", 7, {200, 200, 200}, true, true},
      {"a scroll bar's look", 8, {200, 200, 200}, false, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    QviElement element = entryElement(1, row.look);
    element.textEntry.background = row.background;
    PanelControl control;
    control.element = &element;
    // The handle has to turn up in p2 of the chosen content; a refused look leaves p2 at 0.
    control.drawHandle = 7;
    QviPanel panel;
    OverlayAttributes content = nothingDrawn();
    bool transparent = false;
    EXPECT_EQ(uiChooseTextEntryDrawer(panel, control, content, transparent), row.chosen);
    EXPECT_EQ(transparent, row.transparent);
    EXPECT_EQ(content.drawFunction != nullptr, row.chosen);
    EXPECT_EQ(content.p2, row.chosen ? 7 : 0);
  }
}

// Differs from the fill, the frame and the caret, so a pixel that still shows it was not painted
// by them.
constexpr uint32_t kGroundRgb = 0x304050;
constexpr uint32_t kFillRgb = 0xC8C8C8;  // 200, 200, 200
// Matches the caret colour 0, 192, 0 that SetUp gives the entry, as 0xC0 is 192.
constexpr uint32_t kCaretRgb = 0x00C000;
constexpr int32_t kEntryX = 20;
constexpr int32_t kEntryY = 10;

// Draws a hand-made entry into the work picture, as its overlay would.
class TextEntryDrawingTest : public test::TextGraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(startWithText());
    element_ = entryElement(1, kLookSingleLineEntry);
    element_.textEntry.caret = {0, 192, 0};
    entry_.element = &element_;
    // Must exist before draw copies a text into it.
    entry_.textBuffer.assign(kControlTextBytes, '\0');
    // State 1 together with value 1 makes the caret visible by default; the caret test changes
    // both.
    entry_.state = kControlHighlighted;
    entry_.value = 1;
  }

  // The part is measured from the entry's own corner, and a partW below 0 means the full width.
  // Passing 0 and 1 repaints just the leftmost column.
  void draw(const char* text, int32_t partX = 0, int32_t partW = -1) {
    std::strcpy(entry_.textBuffer.data(), text);
    DisplayLock lock(&graphics_);
    // Wipes the previous drawing, so that calls in a loop do not see each other's pixels.
    fillPicture(test::kTextWorkPicture, pixel(kGroundRgb));
    uiDrawTextEntry(test::kTextWorkPicture, kEntryX, kEntryY, partX, 0, partW < 0 ? element_.width : partW,
                    element_.height, entry_, graphics_);
  }

  bool shows(uint32_t rgb, int32_t x, int32_t y) const {
    return pixelAt(test::kTextWorkPicture, x, y) == pixel(rgb);
  }

  // Measured rather than written down, so expected positions follow the test font.
  int32_t widthOf(const char* text) { return graphics_.qvgsGetTextWidth(test::kTestFont, text); }

  QviElement element_;
  PanelControl entry_;
};

TEST_F(TextEntryDrawingTest, TransparentSingleLineShowsCaretOneSpaceWideAfterTheText) {
  element_.textEntry.background = {255, 0, 255};
  element_.textEntry.frame = {255, 0, 255};
  draw("ab");
  // The text starts 3 pixels in from the left edge and 2 down from the top, and the caret follows
  // it directly.
  const int32_t caretX = kEntryX + widthOf("ab") + 3;
  const int32_t top = kEntryY + 2;
  // The last row that belongs to the caret, hence the 1 taken off; the row below it must be free.
  const int32_t bottom = top + graphics_.qvgsGetTextHeight(test::kTestFont, "Ay") - 1;
  for (int32_t x = caretX; x < caretX + test::kTextSpace; ++x) {
    EXPECT_TRUE(shows(kCaretRgb, x, top)) << x;
    EXPECT_TRUE(shows(kCaretRgb, x, bottom)) << x;
  }
  EXPECT_FALSE(shows(kCaretRgb, caretX - 1, top));
  EXPECT_FALSE(shows(kCaretRgb, caretX + test::kTextSpace, top));
  EXPECT_FALSE(shows(kCaretRgb, caretX, bottom + 1));
  // Neither fill nor frame.
  EXPECT_TRUE(shows(kGroundRgb, kEntryX, kEntryY));
  EXPECT_TRUE(shows(kGroundRgb, kEntryX + 60, kEntryY + 8));
}

TEST_F(TextEntryDrawingTest, CaretShowsOnlyInTheBlinksVisiblePhaseWithTheFocus) {
  // The caret needs three things at once: value 1, the focus state and a colour other than 255, 0,
  // 255. Each later row takes one of them away.
  const struct {
    const char* name;
    int32_t value;
    int32_t state;
    QviColour caret;
    bool shown;
  } cases[] = {
      {"visible phase with the focus", 1, 1, {0, 192, 0}, true},
      {"hidden phase", 0, 1, {0, 192, 0}, false},
      {"no focus", 1, 0, {0, 192, 0}, false},
      {"no caret colour", 1, 1, {255, 0, 255}, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    entry_.value = row.value;
    entry_.state = row.state;
    element_.textEntry.caret = row.caret;
    draw("");
    EXPECT_EQ(shows(kCaretRgb, kEntryX + 3, kEntryY + 2), row.shown);
    // With an empty text the caret covers this spot, so it shows the fill exactly when the caret
    // is hidden.
    EXPECT_TRUE(shows(kFillRgb, kEntryX + 3, kEntryY + 2) != row.shown);
    EXPECT_TRUE(shows(0x000000, kEntryX, kEntryY));  // the frame
  }
}

TEST_F(TextEntryDrawingTest, WrappedEntryPutsTheCaretAfterItsLastLine) {
  element_.look = kLookWrappedEntry;
  // Wide enough for "ab" but not for "ab cd", which forces the break at the space.
  element_.width = widthOf("ab") + 10;
  element_.height = 40;
  draw("ab cd");
  const int32_t secondLine = kEntryY + 2 + graphics_.qvgsGetTextHeight(test::kTestFont, "ab") + 1;
  EXPECT_TRUE(shows(kCaretRgb, kEntryX + widthOf("cd") + 3, secondLine));
  EXPECT_FALSE(shows(kCaretRgb, kEntryX + widthOf("ab") + 3, kEntryY + 2));
}

TEST_F(TextEntryDrawingTest, RepaintOfTheFrameAloneDrawsNoText) {
  // Repaints a single column at the left edge, where just the frame lies.
  draw("ab", 0, 1);
  EXPECT_TRUE(shows(0x000000, kEntryX, kEntryY + 5));
  for (int32_t y = kEntryY; y < kEntryY + element_.height; ++y) {
    for (int32_t x = kEntryX + 1; x < kEntryX + element_.width - 3; ++x) {
      ASSERT_TRUE(shows(kGroundRgb, x, y)) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace vostrel::text_entry_control_test
