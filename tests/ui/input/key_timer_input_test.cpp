/*
 * Feeds keys and timer ticks to the interface manager and checks which receivers hear of them and
 * how controls change. A key goes to a focused text entry first; otherwise it may fire hot-key
 * buttons or move scroll bars, and what is left goes to the style callback and the panels that ask
 * for keys. A tick blinks the caret, repeats a held bar part and reports held presses and the
 * timer. Tests set focus, capture and armed control directly in the manager's input state, place
 * the pointer, and read the recorded events in order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "gfx/system/graphics_system.h"
#include "platform/display/display_window.h"
#include "ui/panel_input_fixture.h"
#include "ui/interface/interface_manager.h"
#include "ui/input/key_codes.h"

namespace vostrel {
namespace {

using test::ClientPoint;
using test::kControlsPanel;
using test::kInputCallbackReceiver;
using test::kLinkedPanel;
using test::kOverlapPanel;

class KeyTimerInputTest : public test::PanelInputTest {
protected:
  // Puts the window's pointer over a client point; the handlers ask the
  // window where it is. Returns the point in screen pixels.
  platform::ScreenPoint pointerAt(ClientPoint at) {
    platform::ScreenPoint screen;
    graphics_.qvgsClientToScreen(at.x, at.y, screen.x, screen.y);
    graphics_.qvgsGetWindow()->movePointerTo(screen);
    return screen;
  }

  // The panel must be open, because the pointer the manager returns is used without a check.
  QviPanel& panel(int32_t id) { return *manager_.uiGetPanel(id); }

  void focusEntry() {
    PanelControl& entry = control(test::kTextEntry);
    // Focus is the control together with its open panel. The highlighted state is set as well, so
    // the entry looks as it does when it holds the focus.
    manager_.input.focus = {&entry, manager_.openPanel(kControlsPanel)};
    manager_.setControlState(entry, kControlHighlighted);
  }

  // The bar held with the left button on `part`, as a press leaves it.
  void holdBarPart(int32_t elementId, int32_t panelId, int32_t part) {
    // Parts are numbered along the bar: 0 the decrease arrow, 1 the track before the thumb, 2 the
    // thumb, 3 the track after it, 4 the increase arrow. The bar's own state is left to the
    // caller.
    manager_.input.capture = {&control(elementId, 0, panelId), manager_.openPanel(panelId)};
    manager_.input.capturePart = part;
  }

  // Lists the receivers of one event type in the order of delivery. A receiver that got the event
  // twice appears twice.
  static std::vector<int32_t> receiversOf(int32_t type) {
    std::vector<int32_t> receivers;
    for (const test::ReceivedEvent& received : test::receivedEvents()) {
      if (received.event.type == type) receivers.push_back(received.receiver);
    }
    return receivers;
  }
};

TEST_F(KeyTimerInputTest, FocusedEntryTakesEveryKey) {
  useStyle(false, false, true);
  panel(kControlsPanel).keyEvents = true;
  // Leaves room for the typed characters, so the length limit plays no part in the result.
  control(test::kTextEntry).element->textEntry.maxLength = 20;
  focusEntry();
  // The caption button's hot key, a key of the bar that takes keys, a plain letter.
  for (int32_t key : {int32_t{'o'}, kKeyDown, int32_t{'x'}}) manager_.uiKey(key, 0);
  // Style and panel both ask for keys, yet neither gets the plain key event 5. The panel hears of
  // each key as event 15 from the entry, and the bar stays at 0 although the Down key would move
  // it.
  EXPECT_TRUE(typesReceivedBy(kInputCallbackReceiver).empty());
  EXPECT_EQ(typesReceivedBy(kControlsPanel), (std::vector<int32_t>{15, 15, 15}));
  EXPECT_EQ(lastReceived(kControlsPanel, 15).extra, 'x');
  EXPECT_EQ(control(test::kScrollBar).value, 0);
}

TEST_F(KeyTimerInputTest, HotKeyReportsWhatAClickWouldWhateverTheButtonsState) {
  // The panel asks for keys, so a key that fired no button reaches it as 5.
  panel(kControlsPanel).keyEvents = true;
  const platform::ScreenPoint pointer = pointerAt({400, 300});
  // State 3 is a disabled button and -1 one not shown yet; the hot key fires in both. The reported
  // number is the button's place among those with the same id, and extra carries the check box's
  // value.
  const struct {
    const char* name;
    int32_t elementId;
    int32_t state;
    int32_t value;
    int8_t hotKey;
    int32_t type;
    int32_t reportedId;
    int32_t reportedNumber;
    int32_t extra;
    int32_t flags;
  } cases[] = {
      {"push button", test::kCaptionButton, 0, 0, 'o', 2, test::kCaptionButton, 0, 0, 0x01},
      {"disabled push button", test::kCaptionButton, 3, 0, 'o', 2, test::kCaptionButton, 0, 0, 0x01},
      {"push button not shown yet", test::kCaptionButton, -1, 0, 'o', 2, test::kCaptionButton, 0, 0, 0x01},
      {"check box keeps its value", test::kCheckBox, 0, 1, 'c', 16, test::kCheckBox, 0, 1, 0x01},
      // Both radio buttons share the key: only the first fires, and it is not chosen.
      {"disabled radio button", test::kRadioButton, 3, 0, 'r', 17, test::kRadioGroup, 0, 0, 0x01},
      {"space bar is never a hot key", test::kCaptionButton, 0, 0, ' ', 5, ' ', 0, 0, 0x04},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    forgetReceived();
    PanelControl& button = control(test.elementId);
    const int8_t previousKey = button.element->button.hotKey;
    button.element->button.hotKey = test.hotKey;
    manager_.setControlState(button, test.state);
    button.value = test.value;

    // Ctrl is held here, but a fired button reports flags 0x01, as a click does. Only the space
    // bar, which passes on as a key event, shows Ctrl as 0x04.
    manager_.uiKey(test.hotKey, 0x08u);

    ASSERT_EQ(test::receivedEvents().size(), 1u);
    const test::ReceivedEvent& got = test::receivedEvents().front();
    EXPECT_EQ(got.receiver, kControlsPanel);
    EXPECT_EQ(got.event.type, test.type);
    EXPECT_EQ(got.event.elementId, test.reportedId);
    EXPECT_EQ(got.event.number, test.reportedNumber);
    EXPECT_EQ(got.event.extra, test.extra);
    EXPECT_EQ(got.event.flags, test.flags);
    EXPECT_EQ(got.event.x, pointer.x);
    EXPECT_EQ(got.event.y, pointer.y);
    // No control lies under the pointer for a key, so the relative position repeats the pointer's
    // screen position.
    EXPECT_EQ(got.event.relX, pointer.x);
    EXPECT_EQ(got.event.relY, pointer.y);
    EXPECT_EQ(got.event.time, 5'000u);
    EXPECT_EQ(button.value, test.value);
    EXPECT_EQ(button.state, test.state);
    // Without this, a key given to one button would still fire it in a later case.
    button.element->button.hotKey = previousKey;
  }
  EXPECT_EQ(control(test::kRadioButton, 1).value, 0);
}

TEST_F(KeyTimerInputTest, EachPanelFiresItsFirstButtonWithTheHotKey) {
  ASSERT_TRUE(openRecorded(kOverlapPanel, 600, 400, 100));
  // One call goes through all open panels instead of stopping at the first hit. It returns true if
  // some button fired; an unknown key and the space bar return false and send nothing.
  EXPECT_TRUE(manager_.uiButtonHotKeys(test::kCaptionHotKey));
  EXPECT_EQ(receiversOf(2), (std::vector<int32_t>{kControlsPanel, kOverlapPanel}));
  EXPECT_EQ(lastReceived(kOverlapPanel, 2).number, 5);
  forgetReceived();
  EXPECT_FALSE(manager_.uiButtonHotKeys('q'));
  EXPECT_FALSE(manager_.uiButtonHotKeys(' '));
  EXPECT_TRUE(test::receivedEvents().empty());
}

TEST_F(KeyTimerInputTest, BarKeysMoveTheBarWithinItsRangeAndStopTheKey) {
  useStyle(false, false, true);
  panel(kControlsPanel).keyEvents = true;
  PanelControl& bar = control(test::kScrollBar);  // range 0 to 9, page step 3
  // Lies outside the bar's range of 0 to 9, so it can't be mistaken for an expected value.
  constexpr int32_t kUnhandled = -99;
  // Look 8 answers Up and Down, look 9 Left and Right, and Page Up lowers the first but raises the
  // second. Results stop at the range: Page Up from 2 would give -1 and gives 0. State 10 marks
  // the minimum and 11 the maximum.
  const struct {
    int32_t look;
    bool takesKeys;
    int32_t start;
    int32_t key;
    int32_t value;  // kUnhandled: the key passes on and the bar stays
    int32_t state;
  } cases[] = {
      {8, true, 5, kKeyUp, 4, 0},          {8, true, 0, kKeyUp, 0, 10},       {8, true, 5, kKeyDown, 6, 0},
      {8, true, 9, kKeyDown, 9, 11},       {8, true, 5, kKeyPageUp, 2, 0},    {8, true, 2, kKeyPageUp, 0, 10},
      {8, true, 5, kKeyPageDown, 8, 0},    {8, true, 8, kKeyPageDown, 9, 11}, {8, true, 5, kKeyHome, 0, 10},
      {8, true, 5, kKeyEnd, 9, 11},        {8, true, 5, kKeyLeft, kUnhandled, 0},
      {8, true, 5, kKeyRight, kUnhandled, 0},
      {9, true, 5, kKeyLeft, 4, 0},        {9, true, 0, kKeyLeft, 0, 10},     {9, true, 9, kKeyRight, 9, 11},
      {9, true, 5, kKeyPageUp, 8, 0},      {9, true, 5, kKeyPageDown, 2, 0},  {9, true, 5, kKeyUp, kUnhandled, 0},
      {8, false, 5, kKeyDown, kUnhandled, 0},
      {8, true, 5, 'x', kUnhandled, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "look " << test.look << " from " << test.start << " key " << test.key);
    forgetReceived();
    bar.element->look = test.look;
    bar.element->scrollBar.takesKeys = test.takesKeys;
    bar.value = test.start;
    bar.state = 0;

    manager_.uiKey(test.key, 0);

    // A bar already at its end still uses up the key: Down at 9 leaves the value at 9, yet nobody
    // receives event 5.
    const bool handled = test.value != kUnhandled;
    EXPECT_EQ(bar.value, handled ? test.value : test.start);
    EXPECT_EQ(bar.state, test.state);
    const std::vector<int32_t> passedOn = {kInputCallbackReceiver, kControlsPanel};
    EXPECT_EQ(receiversOf(5), handled ? std::vector<int32_t>() : passedOn);
  }
}

TEST_F(KeyTimerInputTest, BarKeysReachTheFirstBarOfEveryPanelAndItsPartner) {
  ASSERT_TRUE(openRecorded(kLinkedPanel, 500, 50, 100));
  control(test::kLinkedBar, 0, kLinkedPanel).element->scrollBar.takesKeys = true;
  EXPECT_TRUE(manager_.uiScrollBarKeys(kKeyEnd));
  // Each bar goes to its own maximum, 9 and 10, and the linked text scrolls along with its bar.
  // Keys move bars silently, while the timer's repeats send event 6.
  EXPECT_EQ(control(test::kScrollBar).value, 9);
  EXPECT_EQ(control(test::kLinkedBar, 0, kLinkedPanel).value, 10);
  EXPECT_EQ(control(test::kLinkedBar, 0, kLinkedPanel).state, 11);
  EXPECT_EQ(control(test::kLinkedText, 0, kLinkedPanel).scrollOffset, 10);
  EXPECT_TRUE(test::receivedEvents().empty());
}

TEST_F(KeyTimerInputTest, KeyGoesToTheStyleAndThePanelsThatAskForKeys) {
  ASSERT_TRUE(openRecorded(kOverlapPanel, 600, 400, 100));
  const platform::ScreenPoint pointer = pointerAt({30, 40});
  // The style callback comes first and the panels follow. Each receiver is switched by its own
  // flag, so turning one off doesn't stop the key for the others.
  const struct {
    bool styleKeys;
    bool controlsKeys;
    bool overlapKeys;
    std::vector<int32_t> receivers;
  } cases[] = {
      {true, true, true, {kInputCallbackReceiver, kControlsPanel, kOverlapPanel}},
      {false, true, true, {kControlsPanel, kOverlapPanel}},
      {true, false, true, {kInputCallbackReceiver, kOverlapPanel}},
      {true, false, false, {kInputCallbackReceiver}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.styleKeys << test.controlsKeys << test.overlapKeys);
    forgetReceived();
    useStyle(false, false, test.styleKeys);
    panel(kControlsPanel).keyEvents = test.controlsKeys;
    panel(kOverlapPanel).keyEvents = test.overlapKeys;

    manager_.uiKey(kKeyF1, 0x24u);  // Shift and Alt

    EXPECT_EQ(receiversOf(5), test.receivers);
    for (const test::ReceivedEvent& got : test::receivedEvents()) {
      EXPECT_EQ(got.event.elementId, 266);
      EXPECT_EQ(got.event.number, 0);
      // The incoming modifier word and the reported flags use different bits: Shift and Alt arrive
      // as 0x24 and leave as 0x18.
      EXPECT_EQ(got.event.flags, 0x08 | 0x10);
      EXPECT_EQ(got.event.x, pointer.x);
      EXPECT_EQ(got.event.relY, pointer.y);
    }
  }
}

TEST_F(KeyTimerInputTest, PanelsClosedAndReopenedDuringTheKeyWalkGetItOnce) {
  ASSERT_TRUE(openRecorded(kLinkedPanel, 500, 50, 100));
  ASSERT_TRUE(openRecorded(kOverlapPanel, 600, 400, 100));
  for (int32_t id : {kControlsPanel, kLinkedPanel, kOverlapPanel}) panel(id).keyEvents = true;
  // The first panel's screen closes the next one and reopens itself on top.
  test::reactionToEvents() = [this](const test::ReceivedEvent& received) {
    // Reacts to the first panel's key event alone, so events for other receivers don't close and
    // reopen panels again.
    if (received.receiver != kControlsPanel || received.event.type != 5) return;
    manager_.uiClosePanel(kLinkedPanel);
    manager_.uiClosePanel(kControlsPanel);
    openRecorded(kControlsPanel, test::kControlsX, test::kControlsY, test::kControlsDepth);
  };
  manager_.uiKey('x', 0);
  // The closed panel is passed over and the reopened one is not visited a second time, so the walk
  // keeps to the panels that were open when it began. The last panel still gets its key.
  EXPECT_EQ(receiversOf(5), (std::vector<int32_t>{kControlsPanel, kOverlapPanel}));
}

TEST_F(KeyTimerInputTest, HeldArrowRepeatsEachTickUntilTheEnd) {
  // There are more ticks than steps: twelve ticks give ten events for the single bar and two for
  // the linked one, which moves by 5. Once the bar is at its maximum, further ticks report
  // nothing.
  const struct {
    const char* name;
    int32_t elementId;
    int32_t panelId;
    std::vector<int32_t> reported;  // event 6 values, one tick each
  } cases[] = {
      {"alone", test::kScrollBar, kControlsPanel, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"driving a scrolling text", test::kLinkedBar, kLinkedPanel, {5, 10}},
  };
  ASSERT_TRUE(openRecorded(kLinkedPanel, 500, 50, 100));
  control(test::kScrollBar).element->scrollBar.maximum = 10;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    forgetReceived();
    PanelControl& bar = control(test.elementId, 0, test.panelId);
    // y 95 lies in the last 16 of the bar's 100 pixels, which is the increase arrow. The pointer
    // has to stay there for the arrow to repeat.
    pointerAt(pointIn(test.elementId, 0, test.panelId, 8, 95));  // over the increase arrow
    holdBarPart(test.elementId, test.panelId, 4);
    // 7 is the state of a bar whose increase arrow is held; at the maximum it changes to 11.
    bar.state = 7;

    for (int32_t tick = 0; tick < 12; ++tick) manager_.uiTimer(0);

    std::vector<int32_t> reported;
    for (const test::ReceivedEvent& got : test::receivedEvents()) {
      EXPECT_EQ(got.receiver, test.panelId);
      EXPECT_EQ(got.event.type, 6);
      EXPECT_EQ(got.event.elementId, test.elementId);
      EXPECT_EQ(got.event.relX, 8);
      EXPECT_EQ(got.event.relY, 95);
      reported.push_back(got.event.extra);
    }
    EXPECT_EQ(reported, test.reported);
    EXPECT_EQ(bar.value, 10);
    EXPECT_EQ(bar.state, 11);
  }
  EXPECT_EQ(control(test::kLinkedText, 0, kLinkedPanel).scrollOffset, 10);
}

TEST_F(KeyTimerInputTest, RepeatFollowsThePartUnderThePointer) {
  // Range 0 to 9, page step 3; at value 5 the thumb covers 42 to 57 of the
  // bar's 100 pixels, the arrows the first and the last 16.
  const struct {
    const char* name;
    int32_t held;
    int32_t pointerY;
    int32_t start;
    int32_t value;
    int32_t state;
  } cases[] = {
      {"decrease arrow", 0, 5, 5, 4, 8},
      {"decrease arrow left for the track", 0, 20, 5, 5, 8},
      {"decrease arrow at the minimum", 0, 5, 0, 0, 10},
      {"track before, pointer on it", 1, 20, 5, 2, 5},
      {"track before, pointer on the arrow beyond", 1, 5, 5, 2, 5},
      {"track before, down to the minimum", 1, 20, 2, 0, 10},
      {"track after, pointer on the arrow beyond", 3, 90, 5, 8, 4},
      {"track after, pointer on the thumb", 3, 50, 5, 5, 4},
      {"increase arrow left for the track", 4, 70, 5, 5, 7},
      {"increase arrow to the maximum", 4, 90, 8, 9, 11},
      {"thumb", 2, 50, 5, 5, 6},
  };
  // The state a press leaves on the bar for each part held.
  constexpr std::array<int32_t, 5> kHeldStates = {8, 5, 6, 4, 7};
  PanelControl& bar = control(test::kScrollBar);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    forgetReceived();
    bar.value = test.start;
    bar.state = kHeldStates.at(static_cast<size_t>(test.held));
    holdBarPart(test::kScrollBar, kControlsPanel, test.held);
    pointerAt(pointIn(test::kScrollBar, 0, kControlsPanel, 8, test.pointerY));

    manager_.uiTimer(0);

    EXPECT_EQ(bar.value, test.value);
    EXPECT_EQ(bar.state, test.state);
    // Event 6 is sent only when the value has changed, so an arrow held at the minimum is silent.
    EXPECT_EQ(receiversOf(6).size(), test.value != test.start ? 1u : 0u);
  }
}

TEST_F(KeyTimerInputTest, CaretBlinksEveryFifthTickWhileAnEntryHasTheFocus) {
  PanelControl& entry = control(test::kTextEntry);
  // Without the focus the entry's value, which serves as the caret's phase, doesn't change. Five
  // ticks are one full period, so they don't shift the count that follows.
  for (int32_t tick = 0; tick < 5; ++tick) manager_.uiTimer(0);
  EXPECT_EQ(entry.value, 0);
  focusEntry();
  std::vector<int32_t> phases;
  for (int32_t tick = 0; tick < 15; ++tick) {
    manager_.uiTimer(0);
    phases.push_back(entry.value);
  }
  // The phase flips on ticks 5, 10 and 15 after the focus is set, which are indexes 4, 9 and 14
  // here.
  EXPECT_EQ(phases, (std::vector<int32_t>{0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1}));
}

TEST_F(KeyTimerInputTest, TickReportsHeldPressesThenTheTimer) {
  ASSERT_TRUE(openRecorded(kOverlapPanel, 600, 400, 100));
  useStyle(false, true, false);
  panel(kControlsPanel).timerEvents = true;
  panel(kOverlapPanel).timerEvents = true;
  const ClientPoint at = pointIn(test::kHotArea, 0, kControlsPanel, 7, 9);
  pointerAt(at);
  // Two presses are held at once: one on the background, reported to the style callback, and one
  // on the hot area, reported to its panel.
  manager_.input.backgroundPress = true;
  manager_.input.armed = {&control(test::kHotArea), manager_.openPanel(kControlsPanel)};
  test::fixtureMilliseconds() = 7'250;

  manager_.uiTimer(0x08u);  // Ctrl

  // Event 4 is a held press and event 9 the timer. Both held presses come before the first timer
  // event, and the style callback comes before the panels within each type.
  const std::vector<std::pair<int32_t, int32_t>> expected = {
      {kInputCallbackReceiver, 4}, {kControlsPanel, 4}, {kInputCallbackReceiver, 9}, {kControlsPanel, 9},
      {kOverlapPanel, 9}};
  std::vector<std::pair<int32_t, int32_t>> got;
  for (const test::ReceivedEvent& received : test::receivedEvents()) {
    got.emplace_back(received.receiver, received.event.type);
    EXPECT_EQ(received.event.flags, 0x04);
    EXPECT_EQ(received.event.time, 7'250u);
    EXPECT_EQ(received.event.x, at.x);
    EXPECT_EQ(received.event.y, at.y);
  }
  EXPECT_EQ(got, expected);
  const InputEvent held = lastReceived(kControlsPanel, 4);
  EXPECT_EQ(held.elementId, test::kHotArea);
  EXPECT_EQ(held.relX, 7);
  EXPECT_EQ(held.relY, 9);
  // A press on the background belongs to no control, so its element id is 0.
  EXPECT_EQ(lastReceived(kInputCallbackReceiver, 4).elementId, 0);
}

TEST_F(KeyTimerInputTest, TickSurvivesTheScreenClosingTheHeldPanel) {
  useStyle(false, true, false);
  PanelControl& bar = control(test::kScrollBar);
  bar.value = 5;
  manager_.input.backgroundPress = true;
  manager_.input.armed = {&control(test::kHotArea), manager_.openPanel(kControlsPanel)};
  // Gives the tick a third task: the increase arrow is held with the pointer on it, so the bar
  // would go from 5 to 6 if its panel stayed open.
  holdBarPart(test::kScrollBar, kControlsPanel, 4);
  pointerAt(pointIn(test::kScrollBar, 0, kControlsPanel, 8, 90));
  test::reactionToEvents() = [this](const test::ReceivedEvent& received) {
    // The style callback gets event 4 first, so the panel is closed before its own held press, the
    // bar's repeat and the timer event are due.
    if (received.event.type == 4) manager_.uiClosePanel(kControlsPanel);
  };

  manager_.uiTimer(0);

  // The tick runs on to its end: the style callback still gets the timer event, while the closed
  // panel gets nothing and its bar stays at 5.
  EXPECT_EQ(typesReceivedBy(kInputCallbackReceiver), (std::vector<int32_t>{4, 9}));
  EXPECT_TRUE(typesReceivedBy(kControlsPanel).empty());
  EXPECT_EQ(bar.value, 5);
}

}  // namespace
}  // namespace vostrel
