/*
 * Calls the manager's button, move and wheel handlers directly and checks three things: which
 * events reach the controls' panel and which the input callback, what state and value the controls
 * end in, and which controls the manager still holds as armed, highlighted, captured or focused.
 * The base fixture records events by receiver, and a test with several cases forgets them between
 * cases so that whole sequences can be compared. Event types are compared as plain numbers in
 * order of arrival, so an extra or misplaced event fails a test as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ui/panel_input_fixture.h"
#include "ui/input/input_event_sending.h"
#include "ui/controls/scroll_bar_control.h"

namespace vostrel::test {
namespace {

using Types = std::vector<int32_t>;

class PointerInputTest : public PanelInputTest {
protected:
  // A press adds the left button's bit 0x01 to the word, while a release passes the word as given.
  // The release still yields an event with flag 0x01, because that flag comes from the handler and
  // not from the word.
  void pressAt(ClientPoint at, uint32_t word = 0) { manager_.uiLeftButtonDown(at.x, at.y, word | 0x01u); }
  void releaseAt(ClientPoint at, uint32_t word = 0) { manager_.uiLeftButtonUp(at.x, at.y, word); }

  // Covers the references a press or a hover can leave behind. The keyboard focus is not among
  // them, since it outlasts a click.
  void expectNothingHeld() {
    EXPECT_FALSE(manager_.input.armed.isSet());
    EXPECT_FALSE(manager_.input.highlighted.isSet());
    EXPECT_FALSE(manager_.input.capture.isSet());
  }
};

// A later panel takes the hit when its depth is greater than the best so far, so a tie stays with
// the earlier panel. Over empty space depth 0 is enough to win and -1 is not.
TEST_F(PointerInputTest, HitTestTakesTheDeepestShownControl) {
  const struct {
    const char* name;
    int32_t overlapDepth;
    bool overButton;  // panel 2 placed over the caption button, else over empty space
    int32_t expectedPanel;  // -1: nothing hit
  } cases[] = {
      {"an equal depth keeps the earlier panel", kControlsDepth, true, kControlsPanel},
      {"a greater depth wins", kControlsDepth + 1, true, kOverlapPanel},
      {"depth 0 can win", 0, false, kOverlapPanel},
      {"a depth below 0 never wins", -1, false, -1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Opening the overlap panel one pixel up and left of the point puts the point just inside its
    // button, which starts at the panel's corner.
    const ClientPoint at = test.overButton ? pointIn(kCaptionButton) : emptySpot();
    ASSERT_TRUE(openRecorded(kOverlapPanel, at.x - 1, at.y - 1, test.overlapDepth));
    const ControlReference hit = manager_.uiHitTest(at.x, at.y);
    EXPECT_EQ(hit.isSet() ? hit.panel->id : -1, test.expectedPanel);
    // Closed again so that the next case can open it elsewhere with another depth.
    ASSERT_TRUE(manager_.uiClosePanel(kOverlapPanel));
  }
}

TEST_F(PointerInputTest, HitTestSkipsHiddenPanelsAndControlsAndKeepsEdges) {
  const PanelControl& button = control(kCaptionButton);
  const int32_t left = kControlsX + button.x;
  const int32_t top = kControlsY + button.y;
  // 60 x 20: the last pixel inside is 59, 19 from the corner.
  EXPECT_TRUE(manager_.uiHitTest(left, top).refersTo(button));
  EXPECT_TRUE(manager_.uiHitTest(left + 59, top + 19).refersTo(button));
  EXPECT_FALSE(manager_.uiHitTest(left + 60, top).isSet());
  EXPECT_FALSE(manager_.uiHitTest(left, top + 20).isSet());
  EXPECT_FALSE(manager_.uiHitTest(left - 1, top).isSet());

  ASSERT_TRUE(manager_.uiSetControlState(kControlsPanel, kCaptionButton, 0, kControlHidden));
  EXPECT_FALSE(manager_.uiHitTest(left, top).isSet());
  // Shown again before the panel is hidden, so that the next miss can have no cause but the hidden
  // panel.
  ASSERT_TRUE(manager_.uiSetControlState(kControlsPanel, kCaptionButton, 0, kControlNormal));
  ASSERT_TRUE(manager_.uiHidePanel(kControlsPanel, 0, 0, false));
  EXPECT_FALSE(manager_.uiHitTest(left, top).isSet());
  ASSERT_TRUE(manager_.uiShowPanel(kControlsPanel, 0, 0));
  EXPECT_TRUE(manager_.uiHitTest(left, top).refersTo(button));
}

// What the panels lay over the screen: the base panel holds the screen
// itself, so its controls count for nothing; another panel's shown control does.
TEST_F(PointerInputTest, OnlyAPanelOtherThanTheBaseLiesOverTheScreen) {
  const ClientPoint onBase = pointIn(kCaptionButton);
  EXPECT_TRUE(manager_.uiHitTest(onBase.x, onBase.y).isSet());
  EXPECT_FALSE(manager_.uiPanelOverScreenAt(onBase.x, onBase.y));

  // The panel opens 10 pixels up and left of the spot, so spot.x + 49 is the button's last column,
  // 59, while spot.x + 50 is column 60 and spot.x - 11 is column -1, both outside.
  const ClientPoint spot{400, 300};
  ASSERT_TRUE(openRecorded(kOverlapPanel, spot.x - 10, spot.y - 10, 0));
  EXPECT_TRUE(manager_.uiPanelOverScreenAt(spot.x, spot.y));
  // Its button, 60 x 20, starts 10 left of and above the spot.
  EXPECT_TRUE(manager_.uiPanelOverScreenAt(spot.x + 49, spot.y + 9));
  EXPECT_FALSE(manager_.uiPanelOverScreenAt(spot.x + 50, spot.y));
  EXPECT_FALSE(manager_.uiPanelOverScreenAt(spot.x - 11, spot.y));

  ASSERT_TRUE(manager_.uiSetControlState(kOverlapPanel, kCaptionButton, 5, kControlHidden));
  EXPECT_FALSE(manager_.uiPanelOverScreenAt(spot.x, spot.y));
  ASSERT_TRUE(manager_.uiSetControlState(kOverlapPanel, kCaptionButton, 5, kControlNormal));
  ASSERT_TRUE(manager_.uiHidePanel(kOverlapPanel, 0, 0, false));
  EXPECT_FALSE(manager_.uiPanelOverScreenAt(spot.x, spot.y));
  ASSERT_TRUE(manager_.uiShowPanel(kOverlapPanel, 0, 0));
  EXPECT_TRUE(manager_.uiPanelOverScreenAt(spot.x, spot.y));
  ASSERT_TRUE(manager_.uiClosePanel(kOverlapPanel));
  EXPECT_FALSE(manager_.uiPanelOverScreenAt(spot.x, spot.y));
}

// A press on no control sends 11 and then 1, its release 12 and then 2, all to the input callback.
// A move in between sends 3, and a 10 follows it when the pointer is over a control and the style
// asks for moves; over empty space the 3 stands alone even with such a style.
TEST_F(PointerInputTest, PressAndReleaseOnNoControl) {
  const struct {
    const char* name;
    bool moveBetween;
    bool overControl;
    bool styleAsksForMoves;
    Types expected;
  } cases[] = {
      {"no move", false, false, true, {11, 1, 12, 2}},
      {"a move over no control", true, false, true, {11, 1, 3, 12, 2}},
      {"a move over a control", true, true, false, {11, 1, 3, 12, 2}},
      {"a move over a control with moves asked for", true, true, true, {11, 1, 3, 10, 12, 2}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    forgetReceived();
    useStyle(test.styleAsksForMoves, false, false);
    const ClientPoint spot = emptySpot();
    pressAt(spot);
    if (test.moveBetween) moveTo(test.overControl ? pointIn(kScrollBar) : ClientPoint{spot.x + 3, spot.y + 1});
    releaseAt(spot);
    EXPECT_EQ(typesReceivedBy(kInputCallbackReceiver), test.expected);
    EXPECT_TRUE(typesReceivedBy(kControlsPanel).empty());
    // The release must end the press, or later moves would go on reporting a drag.
    EXPECT_FALSE(manager_.input.backgroundPress);
  }
}

TEST_F(PointerInputTest, EventsOfOneMessageShareTheTimeAndCarryTheFlags) {
  const ClientPoint spot = emptySpot();
  fixtureMilliseconds() = 7'000;
  // Ctrl in the modifier word is 0x08; as an event flag it is 0x04.
  manager_.uiLeftButtonDown(spot.x, spot.y, 0x01 | 0x08);
  fixtureMilliseconds() = 7'040;
  // No right press came before, yet the release yields both 14 and 2. Its flags are 0x02 for the
  // right button, 0x08 for the word's Shift bit 0x04 and 0x10 for Alt, which makes 0x1A.
  manager_.uiRightButtonUp(spot.x, spot.y, 0x04 | kModifierAlt);
  ASSERT_EQ(receivedEvents().size(), 4u);
  const struct {
    int32_t type;
    uint32_t time;
    int32_t flags;
  } expected[] = {{11, 7'000, 0x05}, {1, 7'000, 0x05}, {14, 7'040, 0x1A}, {2, 7'040, 0x1A}};
  for (size_t i = 0; i < 4; ++i) {
    const InputEvent& event = receivedEvents()[i].event;
    SCOPED_TRACE(event.type);
    EXPECT_EQ(event.type, expected[i].type);
    EXPECT_EQ(event.time, expected[i].time);
    EXPECT_EQ(event.flags, expected[i].flags);
    // With no control under the pointer the element id is 0 and the relative position is the
    // client position.
    EXPECT_EQ(event.elementId, 0);
    EXPECT_EQ(event.relX, spot.x);
    EXPECT_EQ(event.relY, spot.y);
  }
}

// The second press sends the usual 11 and 1 before the 19 that marks it as a double click, so a
// handler that ignores 19 sees two ordinary clicks.
TEST_F(PointerInputTest, DoubleClickOnNoControl) {
  leftDoubleClick(emptySpot());
  EXPECT_EQ(typesReceivedBy(kInputCallbackReceiver), (Types{11, 1, 12, 2, 11, 1, 19, 12, 2}));
}

// The button's state is 0 at rest, 1 when highlighted and 2 when pressed. Moving off while the
// button is held drops it to 1 but keeps it armed, so coming back presses it again, and a release
// there clicks. A release elsewhere sends the panel nothing. The moves during the hold send no 18
// either.
TEST_F(PointerInputTest, ReleaseClicksOnlyOnThePressedButton) {
  const struct {
    const char* name;
    bool backOn;
    Types panelEvents;
    int32_t finalState;
  } cases[] = {
      {"moved off and released elsewhere", false, {}, 0},
      {"moved off and back on", true, {2}, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    forgetReceived();
    const ClientPoint button = pointIn(kCaptionButton);
    pressAt(button);
    EXPECT_EQ(control(kCaptionButton).state, 2);
    moveTo(emptySpot());
    EXPECT_EQ(control(kCaptionButton).state, 1);
    if (test.backOn) {
      moveTo(button);
      EXPECT_EQ(control(kCaptionButton).state, 2);
    }
    releaseAt(test.backOn ? button : emptySpot());
    EXPECT_EQ(typesReceivedBy(kControlsPanel), test.panelEvents);
    EXPECT_EQ(control(kCaptionButton).state, test.finalState);
    EXPECT_FALSE(manager_.input.armed.isSet());
    EXPECT_EQ(typesReceivedBy(kInputCallbackReceiver), (Types{11, 12}));
    // After a click the button stays highlighted, so the pointer leaves it here to let the next
    // case start from state 0.
    moveTo(emptySpot());
  }
  const InputEvent click = lastReceived(kControlsPanel, 2);
  EXPECT_EQ(click.elementId, kCaptionButton);
  EXPECT_EQ(click.number, 0);
  EXPECT_EQ(click.relX, 30);  // the centre of a 60 x 20 button
  EXPECT_EQ(click.relY, 10);
  EXPECT_EQ(click.flags, 0x01);
}

TEST_F(PointerInputTest, DisabledButtonIsNeitherPressedNorHighlighted) {
  ASSERT_TRUE(manager_.uiSetControlState(kControlsPanel, kCaptionButton, 0, kControlDisabled));
  moveTo(pointIn(kCaptionButton));
  leftClick(pointIn(kCaptionButton));
  // State 3 is the disabled look, and neither the hover nor the click may overwrite it.
  EXPECT_EQ(control(kCaptionButton).state, 3);
  EXPECT_TRUE(typesReceivedBy(kControlsPanel).empty());
  expectNothingHeld();
}

// Going straight from one button to another sends a single 18 that names the new one, with no
// separate event for the one left behind. Going to something that is not a button sends an 18 with
// -1 for both element and number. Three moves therefore make three events.
TEST_F(PointerInputTest, PointerEnteringAndLeavingButtonsTellsTheirPanel) {
  moveTo(pointIn(kCaptionButton));
  EXPECT_EQ(control(kCaptionButton).state, 1);
  moveTo(pointIn(kCheckBox));
  EXPECT_EQ(control(kCaptionButton).state, 0);
  EXPECT_EQ(control(kCheckBox).state, 1);
  moveTo(pointIn(kScrollBar));  // not a button: the highlight leaves
  EXPECT_EQ(control(kCheckBox).state, 0);
  EXPECT_FALSE(manager_.input.highlighted.isSet());
  const std::vector<ReceivedEvent>& events = receivedEvents();
  ASSERT_EQ(events.size(), 3u);
  const struct {
    int32_t elementId;
    int32_t number;
  } expected[] = {{kCaptionButton, 0}, {kCheckBox, 0}, {-1, -1}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(events[i].receiver, kControlsPanel);
    EXPECT_EQ(events[i].event.type, 18);
    EXPECT_EQ(events[i].event.elementId, expected[i].elementId);
    EXPECT_EQ(events[i].event.number, expected[i].number);
  }
  EXPECT_EQ(events[2].event.relX, pointIn(kScrollBar).x);  // leaving carries the pointer itself
}

TEST_F(PointerInputTest, PanelsHearMovesOnlyOverAControl) {
  useStyle(true, false, false);
  // The panel has its own switch for moves beside the style's. With both on, the input callback
  // hears both moves, and the panel hears the one over its scroll bar.
  manager_.openPanel(kControlsPanel)->moveEvents = true;
  moveTo(pointIn(kScrollBar));
  moveTo(emptySpot());
  EXPECT_EQ(typesReceivedBy(kControlsPanel), (Types{10}));
  EXPECT_EQ(typesReceivedBy(kInputCallbackReceiver), (Types{10, 10}));
}

TEST_F(PointerInputTest, CheckBoxFlipsOnEachClick) {
  leftClick(pointIn(kCheckBox));
  leftClick(pointIn(kCheckBox));
  EXPECT_EQ(typesReceivedBy(kControlsPanel), (Types{16, 16}));
  const std::vector<ReceivedEvent>& events = receivedEvents();
  std::vector<int32_t> values;
  for (const ReceivedEvent& received : events) {
    // The input callback's events are in the same list, so they are filtered out by type. The new
    // value travels in extra.
    if (received.event.type == 16) values.push_back(received.event.extra);
  }
  EXPECT_EQ(values, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(control(kCheckBox).value, 0);
  EXPECT_EQ(control(kCheckBox).state, 1);
}

TEST_F(PointerInputTest, RadioButtonTakesTheChoiceFromItsGroup) {
  leftClick(pointIn(kRadioButton, 0));
  EXPECT_EQ(control(kRadioButton, 0).value, 1);
  leftClick(pointIn(kRadioButton, 1));
  EXPECT_EQ(control(kRadioButton, 0).value, 0);
  EXPECT_EQ(control(kRadioButton, 1).value, 1);
  const InputEvent chosen = lastReceived(kControlsPanel, 17);
  // The event names the group and not the button that was clicked.
  EXPECT_EQ(chosen.elementId, kRadioGroup);
  EXPECT_EQ(chosen.number, 1);
  EXPECT_EQ(chosen.extra, 1);
}

// While the hot area is held, moving onto the caption button sends the panel a 3 and no 18, so
// nothing gets highlighted. The press position is relative to the area, (4, 6) here, but the
// release carries the client position, although it still names the area.
TEST_F(PointerInputTest, HotAreaReportsPressDragAndRelease) {
  const struct {
    const char* name;
    bool right;
    Types inputEvents;
  } cases[] = {{"left button", false, {11, 12}}, {"right button", true, {13, 14}}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    forgetReceived();
    const ClientPoint area = pointIn(kHotArea, 0, kControlsPanel, 4, 6);
    const ClientPoint dragged = pointIn(kCaptionButton);
    if (test.right) {
      manager_.uiRightButtonDown(area.x, area.y, 0x02);
    } else {
      pressAt(area);
    }
    moveTo(dragged);
    if (test.right) {
      manager_.uiRightButtonUp(dragged.x, dragged.y, 0);
    } else {
      releaseAt(dragged);
    }
    EXPECT_EQ(typesReceivedBy(kControlsPanel), (Types{1, 3, 2}));
    EXPECT_EQ(typesReceivedBy(kInputCallbackReceiver), test.inputEvents);
    const InputEvent press = lastReceived(kControlsPanel, 1);
    EXPECT_EQ(press.elementId, kHotArea);
    EXPECT_EQ(press.relX, 4);
    EXPECT_EQ(press.relY, 6);
    const InputEvent drag = lastReceived(kControlsPanel, 3);
    EXPECT_EQ(drag.elementId, kCaptionButton);  // the control under the pointer
    const InputEvent release = lastReceived(kControlsPanel, 2);
    EXPECT_EQ(release.elementId, kHotArea);
    EXPECT_EQ(release.relX, dragged.x);
    EXPECT_EQ(control(kHotArea).state, 0);
    expectNothingHeld();
    moveTo(emptySpot());
  }
}

// A right press elsewhere gives up the button held by the left one. Its panel is told by an 18
// with element and number -1 and flags 0, even though the word has both button bits set. The later
// left release over the button must not click, so the panel's list still holds the 18 alone.
TEST_F(PointerInputTest, RightPressCancelsTheHeldButton) {
  pressAt(pointIn(kCaptionButton));
  forgetReceived();
  const ClientPoint spot = emptySpot();
  manager_.uiRightButtonDown(spot.x, spot.y, 0x01 | 0x02);
  EXPECT_EQ(typesReceivedBy(kInputCallbackReceiver), (Types{13, 1}));
  const InputEvent left = lastReceived(kControlsPanel, 18);
  EXPECT_EQ(left.elementId, -1);
  EXPECT_EQ(left.number, -1);
  EXPECT_EQ(left.relX, spot.x);
  EXPECT_EQ(left.relY, spot.y);
  EXPECT_EQ(left.flags, 0);
  EXPECT_EQ(control(kCaptionButton).state, 0);
  expectNothingHeld();
  releaseAt(pointIn(kCaptionButton));
  EXPECT_EQ(typesReceivedBy(kControlsPanel), (Types{18}));
}

// The flags come from the bits of the word itself: 0x08 gives 0x04 and 0x20 gives 0x10. So 88
// (0x58) has the first, 120 (0x78) has both, and 240 (0xF0) has just the second. The event goes to
// the input callback even though a panel's control lies under the pointer, and its position is the
// client position.
TEST_F(PointerInputTest, WheelGoesToTheInputCallbackOverAControl) {
  const ClientPoint spot = emptySpot();
  manager_.uiMouseWheel(spot.x, spot.y, 88);
  EXPECT_TRUE(receivedEvents().empty());
  const struct {
    uint32_t word;
    int32_t type;
    int32_t flags;
  } cases[] = {
      {88, 20, 0x04},      // one notch away
      {120, 20, 0x14},     // the same with Alt
      {65'416, 21, 0x04},  // one notch towards the user
      {240, 21, 0x10},     // two notches away in one message
  };
  const ClientPoint over = pointIn(kRadioButton, 1);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.word);
    forgetReceived();
    manager_.uiMouseWheel(over.x, over.y, test.word);
    ASSERT_EQ(receivedEvents().size(), 1u);
    const ReceivedEvent& wheel = receivedEvents()[0];
    EXPECT_EQ(wheel.receiver, kInputCallbackReceiver);
    EXPECT_EQ(wheel.event.type, test.type);
    EXPECT_EQ(wheel.event.flags, test.flags);
    EXPECT_EQ(wheel.event.elementId, kRadioButton);
    EXPECT_EQ(wheel.event.number, 1);
    EXPECT_EQ(wheel.event.relX, over.x);
  }
}

TEST_F(PointerInputTest, ScrollBarPressHoldsThePartUnderThePointer) {
  // A bar 16 x 100 at value 0 of 0 to 9: decrease arrow 0-15, thumb 16-31,
  // track after it to 83, increase arrow from 84.
  const struct {
    const char* name;
    int32_t along;
    bool captured;
    int32_t heldState;
  } cases[] = {
      {"decrease arrow at the minimum", 5, false, 0},
      {"thumb", 20, true, 6},
      {"track after the thumb", 50, true, 4},
      {"increase arrow", 90, true, 7},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // 8 is the middle of the bar's width, and the second offset runs along its length and picks
    // the part.
    const ClientPoint at = pointIn(kScrollBar, 0, kControlsPanel, 8, test.along);
    pressAt(at);
    // At the minimum the decrease arrow has nothing to do, so the press is not captured and the
    // state stays 0.
    EXPECT_EQ(manager_.input.capture.isSet(), test.captured);
    EXPECT_EQ(control(kScrollBar).state, test.heldState);
    releaseAt(at);
    EXPECT_FALSE(manager_.input.capture.isSet());
    EXPECT_EQ(control(kScrollBar).state, test.captured ? 10 : 0);  // released at the minimum
  }
}

TEST_F(PointerInputTest, DraggingTheThumbReportsEachNewValue) {
  // Track 100 - 3 x 16 = 52 pixels for 10 values; taken at value 5, whose
  // thumb lies at 16 + 26.
  setScrollBarValue(control(kScrollBar), 5);
  const ClientPoint taken = pointIn(kScrollBar, 0, kControlsPanel, 8, 50);
  pressAt(taken);
  ASSERT_EQ(control(kScrollBar).state, 6);
  // Each dy is measured from the point where the thumb was taken and applied to the value 5 it had
  // then, not to the move before. So 26 gives 5 + 5 = 10, which is held to the maximum of 9.
  const struct {
    int32_t dy;
    int32_t value;
  } moves[] = {
      {-5, 5},   // -50 / 52 rounds toward zero
      {-6, 4},   // -60 / 52
      {26, 9},   // 5 + 260 / 52 reaches the maximum
      {200, 9},  // clamped
      {-200, 0},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.dy);
    // An event is due when the value differs from the one before the move. The move to 200 leaves
    // 9 at 9 and so must stay silent.
    const int32_t before = control(kScrollBar).value;
    forgetReceived();
    moveTo({taken.x + 30, taken.y + move.dy});  // off the bar sideways: only the distance along it counts
    EXPECT_EQ(control(kScrollBar).value, move.value);
    if (before == move.value) {
      EXPECT_TRUE(receivedEvents().empty());
    } else {
      const InputEvent changed = lastReceived(kControlsPanel, 6);
      EXPECT_EQ(changed.extra, move.value);
      EXPECT_EQ(changed.elementId, kScrollBar);
      EXPECT_EQ(receivedEvents().size(), 1u);  // nothing else while the bar is held
    }
  }
  releaseAt(taken);
  EXPECT_EQ(control(kScrollBar).state, 10);
}

TEST_F(PointerInputTest, DraggingALinkedThumbMovesItsPartner) {
  ASSERT_TRUE(openRecorded(kLinkedPanel, 500, 100, kControlsDepth));
  // 20 pixels along lies in the thumb of a bar at its minimum. The drag works out as 286 / 52 =
  // 5.5, cut to 5, and the linked text scrolls by the same amount.
  const ClientPoint taken = pointIn(kLinkedBar, 0, kLinkedPanel, 8, 20);
  pressAt(taken);
  moveTo({taken.x, taken.y + 26});  // 26 x 11 / 52 = 5
  EXPECT_EQ(control(kLinkedBar, 0, kLinkedPanel).value, 5);
  EXPECT_EQ(control(kLinkedText, 0, kLinkedPanel).scrollOffset, 5);
  EXPECT_EQ(lastReceived(kLinkedPanel, 6).extra, 5);
}

TEST_F(PointerInputTest, ScrollingTextRowsArePressedAndActivated) {
  // Rows 10 pixels high; five of them.
  control(kScrollingText).rowCount = 5;
  // Aims at the middle of a row: row 2 is at 2 x 10 + 5 = 25, the relY its event carries. Row 6 at
  // 65 lies below the five rows, which end at 50.
  const auto row = [&](int32_t index) { return pointIn(kScrollingText, 0, kControlsPanel, 4, index * 10 + 5); };
  leftClick(row(2));
  EXPECT_EQ(control(kScrollingText).value, 2);
  const InputEvent chosen = lastReceived(kControlsPanel, 7);
  EXPECT_EQ(chosen.elementId, kScrollingText);
  EXPECT_EQ(chosen.relY, 25);
  leftClick(row(2));  // the same row again
  leftClick(row(6));  // below the last row
  EXPECT_EQ(typesReceivedBy(kControlsPanel), (Types{7}));
  EXPECT_EQ(control(kScrollingText).value, 2);

  leftDoubleClick(row(6));  // a double click may go below the last row
  EXPECT_EQ(control(kScrollingText).value, 6);
  const ClientPoint third = row(3);
  manager_.uiRightButtonDown(third.x, third.y, 0x02);
  // The double click on row 6 added one 8 and no 7, since its first press fell below the last row.
  // The right press added the other 8.
  EXPECT_EQ(typesReceivedBy(kControlsPanel), (Types{7, 8, 8}));
  EXPECT_EQ(lastReceived(kControlsPanel, 8).relY, 35);
  EXPECT_EQ(control(kScrollingText).value, 6);  // a right press leaves the choice
}

TEST_F(PointerInputTest, PressOnATextEntryGivesItTheFocus) {
  PanelControl& entry = control(kTextEntry);
  const std::string text = "Vostrel";
  std::copy(text.begin(), text.end(), entry.textBuffer.begin());
  leftClick(pointIn(kTextEntry));
  EXPECT_TRUE(manager_.input.focus.refersTo(entry));
  EXPECT_EQ(entry.state, 1);
  // The text is copied aside when the entry takes the focus. Filling the buffer above wrote no
  // terminator, so the rest of it has to be zero already.
  EXPECT_EQ(std::string(manager_.input.savedText.data()), text);
  EXPECT_TRUE(typesReceivedBy(kControlsPanel).empty());
}

// The panel is closed from inside the handler that is sending the event, so the handler has to
// cope with its control being gone when the callback returns. All cases run the same five steps
// and differ in which event closes the panel; the steps after that run without it.
TEST_F(PointerInputTest, CallbacksThatCloseThePanelLeaveNothingHeld) {
  const struct {
    const char* name;
    int32_t receiver;
    int32_t closingType;
    int32_t pressed;
  } cases[] = {
      {"input callback on the press", kInputCallbackReceiver, 11, kCaptionButton},
      {"input callback on the release", kInputCallbackReceiver, 12, kCaptionButton},
      {"panel on entering its button", kControlsPanel, 18, kCaptionButton},
      {"panel on its hot area's press", kControlsPanel, 1, kHotArea},
      {"panel on its thumb's new value", kControlsPanel, 6, kScrollBar},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case ends with the panel closed, so the ones after the first open it again.
    if (!manager_.uiIsPanelOpen(kControlsPanel)) {
      ASSERT_TRUE(openRecorded(kControlsPanel, kControlsX, kControlsY, kControlsDepth));
    }
    reactionToEvents() = [&](const ReceivedEvent& received) {
      if (received.receiver == test.receiver && received.event.type == test.closingType) {
        manager_.uiClosePanel(kControlsPanel);
      }
    };
    // (5, 18) suits each control: it is within the button's 20 rows and on the thumb, which starts
    // at 16. The drag of 30 pixels then moves the bar by 300 / 52 = 5 values, enough to send the 6
    // that closes the panel.
    const ClientPoint start = pointIn(test.pressed, 0, kControlsPanel, 5, 18);
    const std::function<void()> steps[] = {
        [&] { moveTo(start); },
        [&] { pressAt(start); },
        [&] { moveTo({start.x + 2, start.y + 30}); },
        [&] { moveTo(start); },
        [&] { releaseAt(start); },
    };
    for (const auto& step : steps) {
      step();
      // Whatever the handlers still hold must lie on a panel that is open.
      for (const ControlReference* held :
           {&manager_.input.armed, &manager_.input.highlighted, &manager_.input.capture, &manager_.input.focus}) {
        EXPECT_TRUE(!held->isSet() || isStillOpen(manager_, held->panel));
      }
    }
    reactionToEvents() = nullptr;
    // Shows that the closing event did arrive; otherwise the case would pass without testing
    // anything.
    EXPECT_FALSE(manager_.uiIsPanelOpen(kControlsPanel));
    expectNothingHeld();
    // Once the panel is gone the rest of the gesture falls on whatever lies beneath, and the final
    // release must end that press too.
    EXPECT_FALSE(manager_.input.backgroundPress);
  }
}

}  // namespace
}  // namespace vostrel::test
