/*
 * Checks scroll bars from plain arithmetic up to pixels. The first tests build a bare control from
 * barElement and barOf and look at thumb offset, hit testing, stored state and opening values. The
 * panel tests open a written definition through the manager, then read the dirty list to see which
 * controls a call marked for repainting. The drawing tests paint bar pictures with one colour per
 * cell, so a single pixel tells which cell was used.
 */
#include "ui/controls/scroll_bar_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "gfx/presentation/dirty_areas/rect_geometry.h"
#include "gfx/system/ready_graphics.h"
#include "support/graphics/font_fixtures.h"
#include "ui/control_table/control_draw_contexts.h"
#include "ui/interface/interface_encoder.h"
#include "ui/interface/interface_manager.h"
#include "ui/input/panel_input_state.h"

namespace vostrel::scroll_bar_control_test {
namespace {

using test::kTextWorkPicture;

// A bar 16 thick and 100 long, standing or lying.
QviElement barElement(int32_t look, int32_t minimum, int32_t maximum) {
  // The expected values put an arrow of 16 at each end and a thumb of 16 between them, which
  // leaves the thumb 100 - 48 = 52 pixels of travel.
  QviElement element = look == kLookVerticalScrollBar ? makeElement(1, kElementScrollBar, look, 16, 100)
                                                      : makeElement(1, kElementScrollBar, look, 100, 16);
  element.scrollBar.minimum = minimum;
  element.scrollBar.maximum = maximum;
  element.scrollBar.pageStep = 3;
  return element;
}

// The control points to the caller's element, so the element has to outlive it, and a later change
// of look or picture slot shows through the bar.
PanelControl barOf(QviElement& element, int32_t value, int32_t state = kControlNormal) {
  PanelControl bar;
  bar.element = &element;
  bar.elementId = element.id;
  bar.value = value;
  bar.state = state;
  return bar;
}

// Inside the range the offset is 52 * (value - minimum) / (maximum - minimum + 1), rounded down: 5
// in 0..9 gives 52 * 5 / 10 = 26. The maximum is a case of its own, since the formula would give
// 46 there and leave a gap before the increase arrow.
TEST(ScrollBarGeometry, ThumbOffsetFollowsTheValueWithinTheRange) {
  // A range of one value counts as the minimum, offset 0. The widest range holds 2^32 values, so
  // span and product need 64 bits: 52 * 2^31 / 2^32 = 26.
  const struct {
    int32_t look;
    int32_t minimum;
    int32_t maximum;
    int32_t value;
    int32_t offset;
  } cases[] = {
      {kLookVerticalScrollBar, 0, 9, 0, 0},
      {kLookVerticalScrollBar, 0, 9, 5, 26},
      {kLookVerticalScrollBar, 0, 9, 9, 52},
      {kLookVerticalScrollBar, 0, 9, 20, 52},  // beyond the range: the nearer end
      {kLookVerticalScrollBar, 0, 9, -5, 0},
      {kLookVerticalScrollBar, -10, 10, 0, 52 * 10 / 21},
      {kLookHorizontalScrollBar, -10, 10, 0, 52 * 10 / 21},
      {kLookHorizontalScrollBar, 4, 4, 4, 0},
      {kLookVerticalScrollBar, INT_MIN, INT_MAX, 0, 26},  // a span wider than 32 bits
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "look " << test.look << " range " << test.minimum << ".." << test.maximum
                                    << " value " << test.value);
    QviElement element = barElement(test.look, test.minimum, test.maximum);
    EXPECT_EQ(scrollThumbOffset(barOf(element, test.value)), test.offset);
  }
}

// The arrows take 0 to 15 and 84 to 99, the thumb 16 pixels from 16 + offset, and the rest of the
// track is split into before and after. At value 0 the thumb follows the decrease arrow directly,
// so there is no part before it. A point off the bar on either axis hits nothing.
TEST(ScrollBarGeometry, PartUnderAPointAlongTheBar) {
  const struct {
    int32_t look;
    int32_t value;
    int32_t x;
    int32_t y;
    int32_t part;
  } cases[] = {
      {kLookVerticalScrollBar, 0, 0, 0, kScrollPartDecrease},
      {kLookVerticalScrollBar, 0, 15, 15, kScrollPartDecrease},
      {kLookVerticalScrollBar, 0, 8, 16, kScrollPartThumb},
      {kLookVerticalScrollBar, 0, 8, 31, kScrollPartThumb},
      {kLookVerticalScrollBar, 0, 8, 32, kScrollPartTrackAfter},
      {kLookVerticalScrollBar, 0, 8, 83, kScrollPartTrackAfter},
      {kLookVerticalScrollBar, 0, 8, 84, kScrollPartIncrease},
      {kLookVerticalScrollBar, 0, 8, 99, kScrollPartIncrease},
      {kLookVerticalScrollBar, 0, 8, -1, kScrollPartNone},
      {kLookVerticalScrollBar, 0, 8, 100, kScrollPartNone},
      {kLookVerticalScrollBar, 0, -1, 50, kScrollPartNone},
      {kLookVerticalScrollBar, 0, 16, 50, kScrollPartNone},
      // At the maximum the thumb stands at 68 to 83, against the increase arrow.
      {kLookVerticalScrollBar, 9, 8, 16, kScrollPartTrackBefore},
      {kLookVerticalScrollBar, 9, 8, 67, kScrollPartTrackBefore},
      {kLookVerticalScrollBar, 9, 8, 68, kScrollPartThumb},
      {kLookVerticalScrollBar, 9, 8, 84, kScrollPartIncrease},
      // Lying down, x runs along the bar; value 5 puts the thumb at 42 to 57.
      {kLookHorizontalScrollBar, 5, 41, 8, kScrollPartTrackBefore},
      {kLookHorizontalScrollBar, 5, 42, 8, kScrollPartThumb},
      {kLookHorizontalScrollBar, 5, 57, 8, kScrollPartThumb},
      {kLookHorizontalScrollBar, 5, 58, 8, kScrollPartTrackAfter},
      {kLookHorizontalScrollBar, 5, 50, 16, kScrollPartNone},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "look " << test.look << " value " << test.value << " at " << test.x << ","
                                    << test.y);
    QviElement element = barElement(test.look, 0, 9);
    EXPECT_EQ(uiScrollBarPartAt(barOf(element, test.value), test.x, test.y), test.part);
  }
}

// Asking for 0, 10 or 11 stores whichever of the three fits the value. The minimum is tested
// first, so 4 in 4..4 stores 10 and not 11. The other states asked here are stored unchanged.
TEST(ScrollBarState, AskedStateGivesWayToTheEndsOfTheRange) {
  const struct {
    const char* name;
    int32_t minimum;
    int32_t maximum;
    int32_t value;
    int32_t current;
    bool enabledBefore;
    int32_t asked;
    int32_t stored;
    bool enabledAfter;
  } cases[] = {
      {"normal at the minimum", 0, 9, 0, 3, false, 0, 10, true},
      {"normal below the minimum", 0, 9, -4, 3, false, 0, 10, true},
      {"normal at the maximum", 0, 9, 9, 3, false, 0, 11, true},
      {"normal inside", 0, 9, 5, 3, false, 0, 0, true},
      {"minimum when above it", 0, 9, 5, 3, false, 10, 0, true},
      {"minimum when at the maximum", 0, 9, 9, 3, false, 10, 11, true},
      {"maximum when below it", 0, 9, 5, 10, true, 11, 0, true},
      {"one-value range", 4, 4, 4, 3, false, 0, 10, true},
      {"disabled", 0, 9, 5, 0, true, 3, 3, false},
      {"thumb held", 0, 9, 5, 0, false, 6, 6, true},
      {"a state without meaning keeps enabled", 0, 9, 5, 0, true, 9, 9, true},
      {"a state without meaning keeps disabled", 0, 9, 5, 3, false, 1, 1, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    QviElement element = barElement(kLookVerticalScrollBar, test.minimum, test.maximum);
    PanelControl bar = barOf(element, test.value, test.current);
    // Set before the call because states 9 and 1 have to leave the flag as it was, while 3 clears
    // it and 0, 6 and 10 set it.
    bar.enabled = test.enabledBefore;
    setScrollBarState(bar, test.asked);
    EXPECT_EQ(bar.state, test.stored);
    EXPECT_EQ(bar.enabled, test.enabledAfter);
  }
}

// Opening stores plain normal even though the value stands at the minimum; the state becomes 10
// only through a later setScrollBarState.
TEST(ScrollBarState, OpensAtTheMinimumAndDrawsOnlyItsOwnLooks) {
  QviElement element = barElement(kLookVerticalScrollBar, -7, 9);
  PanelControl bar = barOf(element, 3, kControlDisabled);
  bar.enabled = true;
  EXPECT_TRUE(uiInitScrollBar(bar));
  EXPECT_EQ(bar.value, -7);
  EXPECT_EQ(bar.state, kControlNormal);
  EXPECT_FALSE(bar.enabled);

  QviPanel panel;
  for (const int32_t look : {kLookVerticalScrollBar, kLookHorizontalScrollBar}) {
    element.look = look;
    OverlayAttributes content;
    bool transparent = false;
    EXPECT_TRUE(uiChooseScrollBarDrawer(panel, bar, content, transparent));
    EXPECT_TRUE(transparent);
    EXPECT_EQ(content.kind, kOverlayDrawing);
    EXPECT_NE(content.drawFunction, nullptr);
  }
  element.look = kLookTextRows;
  OverlayAttributes content;
  // Starts as another kind than a drawing, so a refusal can be seen to leave it alone.
  content.kind = kOverlayFill;
  bool transparent = false;
  EXPECT_FALSE(uiChooseScrollBarDrawer(panel, bar, content, transparent));
  EXPECT_EQ(content.kind, kOverlayFill);
}

// Element ids of the panel below: a free bar, a numeric entry with its bar,
// a scrolling text with its bar.
constexpr int32_t kFreeBar = 1;
constexpr int32_t kEntry = 2;
constexpr int32_t kEntryBar = 3;
constexpr int32_t kList = 4;
constexpr int32_t kListBar = 5;
constexpr int32_t kPanelX = 20;
constexpr int32_t kPanelY = 30;

PanelControl placed(int32_t elementId, int32_t x, int32_t y) {
  PanelControl control;
  control.elementId = elementId;
  control.x = x;
  control.y = y;
  return control;
}

// The entry and the list name their bars by id, and the tests rely on opening the panel to turn
// these links into partner pointers. No element names the free bar, so it opens without a partner.
InterfaceDefinitionSource partnersDefinition() {
  QviElement freeBar = barElement(kLookVerticalScrollBar, 0, 9);
  freeBar.id = kFreeBar;
  QviElement entry = makeElement(kEntry, kElementTextEntry, kLookSingleLineEntry, 60, 14);
  entry.textEntry.numeric = true;
  entry.textEntry.linked = true;
  entry.textEntry.linkedScrollBarId = kEntryBar;
  entry.textEntry.minimum = 5;
  entry.textEntry.maximum = 50;
  entry.textEntry.maxLength = 5;
  QviElement entryBar = barElement(kLookHorizontalScrollBar, 5, 50);
  entryBar.id = kEntryBar;
  QviElement list = makeElement(kList, kElementScrollingText, kLookTextRows, 120, 60);
  list.scrollingText.linked = true;
  list.scrollingText.linkedScrollBarId = kListBar;
  list.scrollingText.rowHeight = 12;
  QviElement listBar = barElement(kLookVerticalScrollBar, 0, 200);
  listBar.id = kListBar;
  InterfaceDefinitionSource source;
  source.elements = {freeBar, entry, entryBar, list, listBar};
  QviPanel panel;
  panel.controls = {placed(kFreeBar, 0, 0), placed(kEntry, 100, 0), placed(kEntryBar, 100, 20),
                    placed(kList, 250, 0), placed(kListBar, 400, 0)};
  panel.controlCount = static_cast<int32_t>(panel.controls.size());
  source.panels = {panel};
  return source;
}

// Each test starts with a freshly opened panel and a frame already presented, so a pending repaint
// comes from the test's own calls and not from opening.
class ScrollBarPanelTest : public test::GraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(start({}));
    const std::string path = writeFile("Bars.qvi", encodeInterfaceDefinition(partnersDefinition()));
    ASSERT_TRUE(manager_.uiInit(path.c_str(), &graphics_, nullptr));
    ASSERT_TRUE(manager_.uiOpenPanel(0, kPanelX, kPanelY, 100, nullptr));
    forgetRepaints();
  }

  PanelControl& control(int32_t elementId) { return *manager_.uiFindControl(0, elementId, 0); }

  // Presents a frame, after which nothing waits to be repainted.
  void forgetRepaints() { graphics_.qvgsFlip(false, false, true); }

  // Whether the control's area waits to be repainted.
  bool repaintPending(const PanelControl& shown) {
    const DisplayLock lock(&graphics_);
    const DirtyList& dirty = graphics_.getPresentationState().dirty;
    // Dirty rectangles are in screen coordinates while controls are placed relative to the panel:
    // the entry bar at (100, 20) becomes a 100 by 16 area at (120, 50).
    const PixelRect area{kPanelX + shown.x, kPanelY + shown.y, shown.element->width, shown.element->height};
    // Entries from dirtyCount on are not part of the list. One rectangle has to hold the whole
    // area; two that cover it only together do not count.
    const auto end = dirty.dirtyRects.begin() + dirty.dirtyCount;
    return dirty.fullRepaint ||
           std::any_of(dirty.dirtyRects.begin(), end, [&](const PixelRect& rect) { return rectContains(rect, area); });
  }

  std::string entryText() { return control(kEntry).textBuffer.data(); }

  InterfaceManager manager_;
};

// Number 1, panel 1 and id 99 match no control of the opened panel, and the entry exists but is no
// bar, so its value has to stay 0.
TEST_F(ScrollBarPanelTest, OperationsByIdsRefuseWhatIsNotABar) {
  EXPECT_FALSE(uiSetScrollBarState(manager_, 0, kFreeBar, 1, kControlNormal));
  EXPECT_FALSE(uiSetScrollBarState(manager_, 1, kFreeBar, 0, kControlNormal));
  EXPECT_FALSE(uiSetScrollBarValue(manager_, 0, 99, 0, 3));
  EXPECT_FALSE(uiSetScrollBarValue(manager_, 0, kEntry, 0, 3));
  EXPECT_EQ(control(kEntry).value, 0);
  EXPECT_FALSE(uiUpdateScrollPartner(control(kFreeBar)));
}

// What counts is the stored state, not the asked one: the second request for normal ends in 10
// again, so nothing is repainted.
TEST_F(ScrollBarPanelTest, StateRepaintsOnlyWhenItChanges) {
  PanelControl& bar = control(kFreeBar);
  ASSERT_EQ(bar.state, kControlNormal);
  // At its minimum, normal is stored as 10: a change.
  EXPECT_TRUE(uiSetScrollBarState(manager_, 0, kFreeBar, 0, kControlNormal));
  EXPECT_EQ(bar.state, kScrollAtMinimum);
  EXPECT_TRUE(repaintPending(bar));
  forgetRepaints();
  EXPECT_TRUE(uiSetScrollBarState(manager_, 0, kFreeBar, 0, kControlNormal));
  EXPECT_EQ(bar.state, kScrollAtMinimum);
  EXPECT_FALSE(repaintPending(bar));
}

// uiSetScrollBarValue stores the value, repaints the bar and passes the value on.
// uiUpdateScrollPartner does only the last step, so the loop sets bar.value by hand and expects no
// repaint of the bar.
TEST_F(ScrollBarPanelTest, ValueIsStoredAsGivenAndReachesTheEntryOnlyWithinItsRange) {
  PanelControl& bar = control(kEntryBar);
  PanelControl& entry = control(kEntry);
  ASSERT_EQ(bar.partner, &entry);
  EXPECT_TRUE(uiSetScrollBarValue(manager_, 0, kEntryBar, 0, 20));
  EXPECT_EQ(bar.value, 20);
  EXPECT_EQ(entryText(), "20");
  EXPECT_TRUE(repaintPending(bar));
  EXPECT_TRUE(repaintPending(entry));

  // The order counts: 60, 4 and -3 lie outside 5..50 and have to leave the 20 set above, then both
  // ends of the range are accepted.
  const struct {
    int32_t value;
    const char* text;
  } cases[] = {{60, "20"}, {4, "20"}, {-3, "20"}, {5, "5"}, {50, "50"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.value);
    forgetRepaints();
    bar.value = test.value;
    EXPECT_TRUE(uiUpdateScrollPartner(bar));
    EXPECT_EQ(entryText(), test.text);
    EXPECT_TRUE(repaintPending(entry));  // repainted even when left as it was
    EXPECT_FALSE(repaintPending(bar));
  }
  EXPECT_TRUE(uiSetScrollBarValue(manager_, 0, kEntryBar, 0, 60));
  EXPECT_EQ(bar.value, 60);  // not clamped
}

// The text takes the bar's value as its offset in pixels, 36 being three rows of 12. Unlike the
// entry, it is repainted only if the offset differs from the one it has.
TEST_F(ScrollBarPanelTest, ValueScrollsThePartnerTextAndRepaintsItOnlyOnChange) {
  PanelControl& bar = control(kListBar);
  PanelControl& list = control(kList);
  ASSERT_EQ(bar.partner, &list);
  EXPECT_TRUE(uiSetScrollBarValue(manager_, 0, kListBar, 0, 36));
  EXPECT_EQ(list.scrollOffset, 36);
  EXPECT_TRUE(repaintPending(list));
  forgetRepaints();
  EXPECT_TRUE(uiUpdateScrollPartner(bar));
  EXPECT_FALSE(repaintPending(list));
  // A control of another kind as partner takes nothing.
  PanelControl& freeBar = control(kFreeBar);
  // Linked by hand, since the definition pairs no bar with a bar. The call still returns true
  // because a partner exists, and that partner keeps its opening value, its minimum of 5.
  freeBar.partner = &control(kEntryBar);
  freeBar.value = 7;
  EXPECT_TRUE(uiUpdateScrollPartner(freeBar));
  EXPECT_EQ(control(kEntryBar).value, 5);
  freeBar.partner = nullptr;
}

// Pictures of the drawing tests: the vertical bar's track above its seven
// cells, and the horizontal bar's track left of them.
constexpr int32_t kVerticalPicture = 1;
constexpr int32_t kHorizontalPicture = 2;
constexpr int32_t kBarX = 10;
constexpr int32_t kBarY = 20;
constexpr uint32_t kGroundRgb = 0x204020;
constexpr uint32_t kTrackRgb = 0x0000C0;
// The colours differ from each other, from the track and from the ground, so one sample identifies
// what was drawn.
constexpr uint32_t kCellRgb[7] = {0xC00000, 0x00C000, 0xC0C000, 0x00C0C0, 0xC000C0, 0x606060, 0xC06000};

// drawBar and drawnAlong take no display lock themselves; each test holds one while it draws and
// reads.
class ScrollBarDrawingTest : public test::TextGraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(startWithText());
    const DisplayLock lock(&graphics_);
    paintBarPicture(kVerticalPicture, true);
    paintBarPicture(kHorizontalPicture, false);
  }

  // Each cell in its own colour; the thumb has a key pixel at its centre.
  void paintBarPicture(int32_t picture, bool vertical) {
    // The track of 100 is followed by seven cells of 16, 212 in all: cell 0 starts at 100 and cell
    // 6 at 196.
    const int32_t long_ = 100 + 7 * 16;
    ASSERT_TRUE(graphics_.qvgsCreateBlankPicture(picture, vertical ? 16 : long_, vertical ? long_ : 16));
    paint(picture, 0, 0, vertical ? 16 : 100, vertical ? 100 : 16, kTrackRgb);
    for (int32_t cell = 0; cell < 7; ++cell) {
      const int32_t start = 100 + cell * 16;
      paint(picture, vertical ? 0 : start, vertical ? start : 0, 16, 16, kCellRgb[cell]);
    }
    paint(picture, vertical ? 8 : 108, vertical ? 108 : 8, 1, 1, test::kMagentaRgb);
  }

  // The drawn pixel `along` pixels down or across the bar, in its middle.
  uint16_t drawnAlong(bool vertical, int32_t along, int32_t across = 5) {
    // The default of 5 across keeps clear of the thumb's key pixel at 8.
    return vertical ? pixelAt(kTextWorkPicture, kBarX + across, kBarY + along)
                    : pixelAt(kTextWorkPicture, kBarX + along, kBarY + across);
  }

  // The part is relative to the bar's corner. The ground is repainted first, so a pixel in its
  // colour was left alone by this call.
  void drawBar(PanelControl& bar, bool vertical, int32_t partX, int32_t partY, int32_t partW, int32_t partH) {
    paint(kTextWorkPicture, 0, 0, test::kTextWorkWidth, test::kTextWorkHeight, kGroundRgb);
    const auto draw = vertical ? uiDrawVerticalScrollBar : uiDrawHorizontalScrollBar;
    draw(kTextWorkPicture, kBarX, kBarY, partX, partY, partW, partH, bar, graphics_);
  }
};

// The state picks the arrow cells and the value places the thumb. The decrease arrow shows cell 1,
// but 2 in state 8 and 3 in states 3 and 10; the increase arrow shows 4, but 5 in state 7 and 6 in
// states 3 and 11. State 0 with value 40 therefore keeps cell 4 although the thumb is at the end.
TEST_F(ScrollBarDrawingTest, EachStateShowsItsCells) {
  constexpr int32_t kNoThumb = -1;
  const struct {
    int32_t state;
    int32_t value;
    bool drawn;
    int32_t thumbOffset;
    int32_t decreaseCell;
    int32_t increaseCell;
  } cases[] = {
      {0, 5, true, 26, 1, 4},
      {3, 5, true, kNoThumb, 3, 6},
      {4, 5, true, 26, 1, 4},
      {5, 5, true, 26, 1, 4},
      {6, 5, true, 26, 1, 4},
      {7, 5, true, 26, 1, 5},
      {8, 5, true, 26, 2, 4},
      {10, 0, true, 0, 3, 4},
      {11, 9, true, 52, 1, 6},
      {0, 40, true, 52, 1, 4},  // beyond the maximum: at the end
      {0, -40, true, 0, 1, 4},
      {-1, 5, false, kNoThumb, 0, 0},
      {1, 5, false, kNoThumb, 0, 0},
      {2, 5, false, kNoThumb, 0, 0},
      {9, 5, false, kNoThumb, 0, 0},
  };
  const DisplayLock lock(&graphics_);
  for (const bool vertical : {true, false}) {
    QviElement element = barElement(vertical ? kLookVerticalScrollBar : kLookHorizontalScrollBar, 0, 9);
    element.scrollBar.pictureSlot = vertical ? kVerticalPicture : kHorizontalPicture;
    for (const auto& test : cases) {
      SCOPED_TRACE(testing::Message() << (vertical ? "vertical" : "horizontal") << " state " << test.state
                                      << " value " << test.value);
      PanelControl bar = barOf(element, test.value, test.state);
      drawBar(bar, vertical, 0, 0, element.width, element.height);
      if (!test.drawn) {
        for (const int32_t along : {0, 40, 99}) EXPECT_EQ(drawnAlong(vertical, along), pixel(kGroundRgb));
        continue;
      }
      EXPECT_EQ(drawnAlong(vertical, 8), pixel(kCellRgb[test.decreaseCell]));
      EXPECT_EQ(drawnAlong(vertical, 92), pixel(kCellRgb[test.increaseCell]));
      // Samples the first track pixel, 16, unless the thumb stands there; then it takes 36, past
      // the thumb's end at 31.
      EXPECT_EQ(drawnAlong(vertical, 16 + (test.thumbOffset == 0 ? 20 : 0)), pixel(kTrackRgb));
      if (test.thumbOffset == kNoThumb) {
        // For value 5 a thumb would cover 42 to 57, so pixel 46 shows that it was left out.
        EXPECT_EQ(drawnAlong(vertical, 16 + 26 + 4), pixel(kTrackRgb));
        continue;
      }
      // Offset 26 starts the thumb at 42, so the samples fall at 46, 57, 50 and, just before it,
      // 41.
      const int32_t thumb = 16 + test.thumbOffset;
      EXPECT_EQ(drawnAlong(vertical, thumb + 4), pixel(kCellRgb[0]));
      EXPECT_EQ(drawnAlong(vertical, thumb + 15), pixel(kCellRgb[0]));
      // The thumb's key pixel lets the track through.
      EXPECT_EQ(drawnAlong(vertical, thumb + 8, 8), pixel(kTrackRgb));
      if (test.thumbOffset > 0) {
        EXPECT_EQ(drawnAlong(vertical, thumb - 1), pixel(kTrackRgb));
      }
    }
  }
}

// The part covers 0 to 49, which leaves out the increase arrow at 84. The value is at the minimum
// but the state is normal, hence cell 1 and not 3.
TEST_F(ScrollBarDrawingTest, DrawsOnlyThePartBeingRepainted) {
  const DisplayLock lock(&graphics_);
  QviElement element = barElement(kLookVerticalScrollBar, 0, 9);
  element.scrollBar.pictureSlot = kVerticalPicture;
  PanelControl bar = barOf(element, 0);
  drawBar(bar, true, 0, 0, 16, 50);
  EXPECT_EQ(drawnAlong(true, 8), pixel(kCellRgb[1]));
  EXPECT_EQ(drawnAlong(true, 49), pixel(kTrackRgb));
  EXPECT_EQ(drawnAlong(true, 50), pixel(kGroundRgb));
  EXPECT_EQ(drawnAlong(true, 92), pixel(kGroundRgb));
  // The clip is gone afterwards.
  paint(kTextWorkPicture, 0, 0, 1, 1, kTrackRgb);
  // This pixel lies outside the bar at (10, 20), so a clip left in place would have kept the
  // ground colour here.
  EXPECT_EQ(pixelAt(kTextWorkPicture, 0, 0), pixel(kTrackRgb));
}

}  // namespace
}  // namespace vostrel::scroll_bar_control_test
