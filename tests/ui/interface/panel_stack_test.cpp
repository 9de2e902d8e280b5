/*
 * Follows panels through the stack of open panels as they are placed, moved, hidden, shown again
 * and closed, with the overlays of the graphics system as evidence. stackDefinition supplies one
 * panel with six controls, one that cannot open and 32 empty ones. The fixture writes it to a file
 * and loads it into a manager; its helpers lead from a control to its overlay slot or to the
 * reference pair kept in the input state. Opening comes first in each test, since overlays are
 * handed out then and given back on closing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/panel_of_places.h"
#include "support/graphics/graphics_fixture.h"
#include "ui/interface/interface_encoder.h"
#include "ui/interface/interface_manager.h"

namespace vostrel::panel_stack_test {
namespace {

// Element ids.
constexpr int32_t kButton = 1;
constexpr int32_t kNumericEntry = 2;
constexpr int32_t kBar = 3;
constexpr int32_t kRows = 4;
constexpr int32_t kPlainEntry = 5;
constexpr int32_t kMissingElement = 99;

// Panel 0 holds one control of each kind that links, panel 1 a control whose
// element the definition lacks; panels 2 and up are empty, enough of them to
// fill the stack and one more.
constexpr int32_t kControlsPanel = 0;
constexpr int32_t kBrokenPanel = 1;
constexpr int32_t kFirstEmptyPanel = 2;
// Panels 0 and 1 plus 32 empty ones make 34, so valid numbers run from 0 to 33 and kPanelCount
// itself is the first number without a panel.
constexpr int32_t kPanelCount = kFirstEmptyPanel + 32;

InterfaceDefinitionSource stackDefinition() {
  InterfaceDefinitionSource source;
  QviElement entry = makeElement(kNumericEntry, kElementTextEntry, kLookSingleLineEntry, 40, 12);
  entry.textEntry.numeric = true;
  entry.textEntry.linked = true;
  // The link names only the bar's element; which of the panel's two bars is meant follows from the
  // control number.
  entry.textEntry.linkedScrollBarId = kBar;
  QviElement bar = makeElement(kBar, kElementScrollBar, kLookVerticalScrollBar, 16, 100);
  bar.scrollBar.maximum = 9;
  QviElement rows = makeElement(kRows, kElementScrollingText, kLookTextRows, 80, 60);
  rows.scrollingText.rowHeight = 10;
  rows.scrollingText.linked = true;
  rows.scrollingText.linkedScrollBarId = kBar;
  source.elements = {makeElement(kButton, kElementButton, kLookCaption, 30, 10), entry, bar, rows,
                     makeElement(kPlainEntry, kElementTextEntry, kLookSingleLineEntry, 40, 12)};

  // The entry and the first bar share number 0, the rows and the second bar number 1.
  source.panels = {
      test::panelOfPlaces(kControlsPanel, {{.elementId = kButton, .z = 3},
                                           {.elementId = kNumericEntry, .x = 40},
                                           {.elementId = kBar, .x = 90},
                                           {.elementId = kRows, .number = 1, .x = 110},
                                           {.elementId = kBar, .number = 1, .x = 200},
                                           {.elementId = kPlainEntry, .y = 20}}),
      test::panelOfPlaces(kBrokenPanel, {{.elementId = kButton}, {.elementId = kMissingElement}}),
  };
  for (int32_t id = kFirstEmptyPanel; id < kPanelCount; ++id) {
    QviPanel empty;
    // The id equals the position in the list, 2 for the first empty panel after the two above, so
    // tests can open by number and compare ids.
    empty.id = id;
    source.panels.push_back(empty);
  }
  return source;
}

class PanelStackTest : public test::GraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(start({}));
    const std::string path = writeFile("Stack.qvi", encodeInterfaceDefinition(stackDefinition()));
    ASSERT_TRUE(manager_.uiInit(path.c_str(), &graphics_, nullptr));
  }

  const OverlaySlot& overlay(int32_t slot) const {
    // For a standard container at() throws when the index is outside the table, so the -1 of a
    // closed control, a huge value as size_t, is caught here.
    return graphics_.getPresentationState().overlays.overlays.at(static_cast<size_t>(slot));
  }

  int32_t overlaysInUse() const {
    const auto& slots = graphics_.getPresentationState().overlays.overlays;
    return static_cast<int32_t>(std::count_if(slots.begin(), slots.end(), [](const OverlaySlot& slot) {
      return slot.inUse != 0;
    }));
  }

  PanelControl& control(int32_t elementId, int32_t number = 0, int32_t panel = kControlsPanel) {
    // The result is dereferenced directly, so the pair has to exist on the panel; lookups that are
    // meant to fail go through the manager's own calls.
    return *manager_.uiFindControl(panel, elementId, number);
  }

  ControlReference referenceTo(int32_t elementId, int32_t number = 0) {
    return {&control(elementId, number), manager_.uiGetPanel(kControlsPanel)};
  }

  // As a member of the derived fixture it is destroyed before graphics_ in the base, whose
  // overlays it uses.
  InterfaceManager manager_;
};

TEST_F(PanelStackTest, OpeningPlacesOneOverlayPerControl) {
  ASSERT_TRUE(manager_.uiOpenPanel(kControlsPanel, 10, 20, 100, nullptr));
  EXPECT_TRUE(manager_.uiIsPanelOpen(kControlsPanel));
  const QviPanel& panel = *manager_.uiGetPanel(kControlsPanel);
  EXPECT_TRUE(panel.visible);
  EXPECT_EQ(overlaysInUse(), panel.controlCount);
  for (const PanelControl& placed : panel.controls) {
    SCOPED_TRACE(placed.elementId);
    const OverlaySlot& slot = overlay(placed.overlay);
    // An overlay lies at the panel's position plus the control's offset: the first bar gets x 10 +
    // 90 = 100 and the button z 100 + 3 = 103. After the move below, the same bar is at 300 + 90 =
    // 390.
    EXPECT_EQ(slot.x, 10 + placed.x);
    EXPECT_EQ(slot.y, 20 + placed.y);
    EXPECT_EQ(slot.z, 100 + placed.z);
    EXPECT_EQ(slot.w, placed.element->width);
    EXPECT_TRUE(slot.shown);
    EXPECT_TRUE(placed.shown);
    EXPECT_EQ(placed.manager, &manager_);
  }

  ASSERT_TRUE(manager_.uiMovePanel(kControlsPanel, 300, 400));
  EXPECT_EQ(panel.x, 300);
  EXPECT_EQ(panel.y, 400);
  for (const PanelControl& placed : panel.controls) {
    EXPECT_EQ(overlay(placed.overlay).x, 300 + placed.x);
    EXPECT_EQ(overlay(placed.overlay).y, 400 + placed.y);
  }
  EXPECT_FALSE(manager_.uiMovePanel(kFirstEmptyPanel, 0, 0));
}

TEST_F(PanelStackTest, RefusedPanelChangesNothing) {
  ASSERT_TRUE(manager_.uiOpenPanel(kControlsPanel, 10, 20, 100, nullptr));
  const QviPanel& open = *manager_.uiGetPanel(kControlsPanel);
  const int32_t firstOverlay = open.controls[0].overlay;
  const struct {
    const char* name;
    int32_t panel;
  } cases[] = {
      {"already open", kControlsPanel},
      {"control without its element", kBrokenPanel},
      {"no such panel", kPanelCount},
      {"negative number", -1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Position 300, 300 and z 5 differ from the open panel's values, so a refused call that had
    // already written them would show in the checks below.
    EXPECT_FALSE(manager_.uiOpenPanel(test.panel, 300, 300, 5, nullptr));
    EXPECT_EQ(manager_.openCount, 1);
    // The broken panel's first control has its element and only the second lacks one, so this
    // count would rise if the first one's overlay stayed behind.
    EXPECT_EQ(overlaysInUse(), open.controlCount);
    EXPECT_EQ(open.x, 10);
    EXPECT_EQ(open.z, 100);
    EXPECT_EQ(open.controls[0].overlay, firstOverlay);
  }
  EXPECT_FALSE(manager_.uiIsPanelOpen(kBrokenPanel));
}

TEST_F(PanelStackTest, StackHoldsThirtyTwoPanels) {
  for (int32_t panel = kFirstEmptyPanel; panel < kFirstEmptyPanel + 32; ++panel) {
    ASSERT_TRUE(manager_.uiOpenPanel(panel, 0, 0, 0, nullptr)) << panel;
  }
  // Nothing but the full stack stands in the way of this panel: the same call succeeds below once
  // a place is free.
  EXPECT_FALSE(manager_.uiOpenPanel(kControlsPanel, 0, 0, 0, nullptr));
  EXPECT_EQ(manager_.openCount, 32);
  EXPECT_FALSE(manager_.uiIsPanelOpen(kControlsPanel));

  // Closing one from the middle moves those above it down a place.
  ASSERT_TRUE(manager_.uiClosePanel(kFirstEmptyPanel + 5));
  EXPECT_FALSE(manager_.uiClosePanel(kFirstEmptyPanel + 5));
  // With id 7 gone from place 5, id 8 moves into it, id 33 drops from place 31 to 30, and the last
  // entry is cleared.
  EXPECT_EQ(manager_.openPanels[5]->id, kFirstEmptyPanel + 6);
  EXPECT_EQ(manager_.openPanels[30]->id, kFirstEmptyPanel + 31);
  EXPECT_EQ(manager_.openPanels[31], nullptr);
  EXPECT_TRUE(manager_.uiOpenPanel(kControlsPanel, 0, 0, 0, nullptr));
  // A newly opened panel goes to the end, into the place that the close set free.
  EXPECT_EQ(manager_.openPanels[31]->id, kControlsPanel);
}

TEST_F(PanelStackTest, LinkedControlsBecomePartnersAndTheirBarsAreDisabled) {
  ASSERT_TRUE(manager_.uiOpenPanel(kControlsPanel, 0, 0, 0, nullptr));
  const struct {
    int32_t driver;
    // Both bars use the element kBar, so the number picks the partner: the entry with number 0
    // gets the bar at x 90, the rows with number 1 the one at x 200.
    int32_t number;
  } links[] = {{kNumericEntry, 0}, {kRows, 1}};
  for (const auto& link : links) {
    SCOPED_TRACE(link.driver);
    PanelControl& driver = control(link.driver, link.number);
    PanelControl& bar = control(kBar, link.number);
    EXPECT_EQ(driver.partner, &bar);
    EXPECT_EQ(bar.partner, &driver);
    EXPECT_EQ(bar.state, kControlDisabled);
    EXPECT_FALSE(bar.enabled);
  }
  EXPECT_EQ(control(kButton).partner, nullptr);
  EXPECT_EQ(control(kPlainEntry).partner, nullptr);
}

TEST_F(PanelStackTest, SettingAStateRepaintsOnlyOnAChange) {
  ASSERT_TRUE(manager_.uiOpenPanel(kControlsPanel, 0, 0, 0, nullptr));
  ASSERT_TRUE(manager_.uiSetControlState(kControlsPanel, kButton, 0, kControlNormal));
  EXPECT_TRUE(control(kButton).enabled);
  // The flip clears the dirty areas left by opening and by the first state change, so a count seen
  // afterwards comes from the call being tested.
  graphics_.qvgsFlip(false, true, true);
  ASSERT_EQ(graphics_.getPresentationState().dirty.dirtyCount, 0);

  EXPECT_TRUE(manager_.uiSetControlState(kControlsPanel, kButton, 0, kControlNormal));
  EXPECT_EQ(graphics_.getPresentationState().dirty.dirtyCount, 0);
  EXPECT_TRUE(manager_.uiSetControlState(kControlsPanel, kButton, 0, kControlHighlighted));
  EXPECT_GT(graphics_.getPresentationState().dirty.dirtyCount, 0);
  EXPECT_FALSE(manager_.uiSetControlState(kControlsPanel, kButton, 7, kControlNormal));
  EXPECT_FALSE(manager_.uiSetControlState(kPanelCount, kButton, 0, kControlNormal));
}

TEST_F(PanelStackTest, HidingOrDisablingAButtonDropsItsHighlightAndArm) {
  ASSERT_TRUE(manager_.uiOpenPanel(kControlsPanel, 0, 0, 0, nullptr));
  // The rows build on each other because the panel stays open between them. The disabled row
  // clears the enabled flag and the normal row sets it again; without that row in between, the
  // hidden one would find the flag false, as hiding does not touch it.
  const struct {
    int32_t state;
    bool enabled;
    bool dropped;
  } cases[] = {
      {kControlPressed, true, false},
      {kControlDisabled, false, true},
      {kControlNormal, true, false},
      {kControlHidden, true, true},  // hiding leaves the enabled flag as it was
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.state);
    manager_.input.highlighted = referenceTo(kButton);
    manager_.input.armed = referenceTo(kButton);
    ASSERT_TRUE(manager_.uiSetControlState(kControlsPanel, kButton, 0, test.state));
    EXPECT_EQ(control(kButton).enabled, test.enabled);
    EXPECT_EQ(manager_.input.highlighted.isSet(), !test.dropped);
    EXPECT_EQ(manager_.input.armed.isSet(), !test.dropped);
  }
}

TEST_F(PanelStackTest, ClosingForgetsWhatPointedIntoThePanel) {
  ASSERT_TRUE(manager_.uiOpenPanel(kFirstEmptyPanel, 0, 0, 0, nullptr));
  ASSERT_TRUE(manager_.uiOpenPanel(kControlsPanel, 0, 0, 0, nullptr));
  manager_.input.focus = referenceTo(kPlainEntry);
  manager_.input.capture = referenceTo(kBar);
  manager_.input.armed = referenceTo(kButton);
  manager_.input.highlighted = referenceTo(kButton);
  ASSERT_TRUE(manager_.uiClosePanel(kControlsPanel));
  EXPECT_FALSE(manager_.input.focus.isSet());
  EXPECT_FALSE(manager_.input.capture.isSet());
  EXPECT_FALSE(manager_.input.armed.isSet());
  EXPECT_FALSE(manager_.input.highlighted.isSet());
  // The empty panel is still open at this point, but it has no controls and so holds no overlay.
  EXPECT_EQ(overlaysInUse(), 0);
  for (const PanelControl& closed : manager_.uiGetPanel(kControlsPanel)->controls) {
    EXPECT_EQ(closed.overlay, -1);
    EXPECT_TRUE(closed.textBuffer.empty());
    EXPECT_TRUE(closed.listBuffer.empty());
  }
  EXPECT_TRUE(manager_.uiIsPanelOpen(kFirstEmptyPanel));

  // A reference into another panel outlives the close.
  ASSERT_TRUE(manager_.uiOpenPanel(kControlsPanel, 0, 0, 0, nullptr));
  QviPanel other;
  // The control belongs to the panel about to close while the reference names another panel. That
  // it survives shows that closing goes by the reference's panel and not by its control.
  manager_.input.focus = {&control(kPlainEntry), &other};
  ASSERT_TRUE(manager_.uiClosePanel(kControlsPanel));
  EXPECT_TRUE(manager_.input.focus.isSet());
}

TEST_F(PanelStackTest, HiddenPanelStaysOpenButTakesNoInput) {
  ASSERT_TRUE(manager_.uiOpenPanel(kControlsPanel, 10, 20, 0, nullptr));
  ASSERT_TRUE(manager_.uiSetControlState(kControlsPanel, kButton, 0, kControlNormal));
  // With the panel at 10, 20, the 30 x 10 button covers x 10 to 39 and y 20 to 29, so the point
  // lies 5 pixels in from its left and top edges.
  ASSERT_TRUE(manager_.uiHitTest(15, 25).refersTo(control(kButton)));

  // Without a fade the change takes hold at once, so the checks that follow need no frame in
  // between.
  ASSERT_TRUE(manager_.uiHidePanel(kControlsPanel, kFadeNone, 0, false));
  EXPECT_TRUE(manager_.uiIsPanelOpen(kControlsPanel));
  // A hidden panel keeps its place in the stack, so opening it is refused like that of a visible
  // one.
  EXPECT_FALSE(manager_.uiOpenPanel(kControlsPanel, 10, 20, 0, nullptr));
  EXPECT_FALSE(manager_.uiGetPanel(kControlsPanel)->visible);
  EXPECT_FALSE(overlay(control(kButton).overlay).shown);
  EXPECT_FALSE(control(kButton).shown);
  EXPECT_FALSE(manager_.uiHitTest(15, 25).isSet());

  ASSERT_TRUE(manager_.uiShowPanel(kControlsPanel, kFadeNone, 0));
  EXPECT_TRUE(overlay(control(kButton).overlay).shown);
  EXPECT_TRUE(manager_.uiHitTest(15, 25).refersTo(control(kButton)));

  // Hiding at once with removal closes it.
  ASSERT_TRUE(manager_.uiHidePanel(kControlsPanel, kFadeNone, 0, true));
  EXPECT_FALSE(manager_.uiIsPanelOpen(kControlsPanel));
  EXPECT_FALSE(manager_.uiHidePanel(kControlsPanel, kFadeNone, 0, false));
  EXPECT_FALSE(manager_.uiShowPanel(kControlsPanel, kFadeNone, 0));
}

}  // namespace
}  // namespace vostrel::panel_stack_test
