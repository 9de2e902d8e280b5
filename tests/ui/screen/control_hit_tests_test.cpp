/*
 * Checks how a screen finds the control at a point and how hover moves between controls. Each test
 * opens a small control table through a harness, calls the functions directly rather than through
 * the event dispatcher, and reads the outcome from the answers, the flag words or the shown
 * cursor. Two bits of a control's flags carry the shared state: 0x0001 is the hover and 0x0002 the
 * armed mark. The last argument of screenControl is the drawn state: 0 is normal, 1 disabled, 2
 * hidden and 3 selected.
 */
#include "ui/screen/screen_controls/control_hit_tests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch_fixture.h"
#include "screen_graphics_fixture.h"

namespace vostrel::test {
namespace {

class ControlHitTest : public ::testing::Test {
protected:
  // GoogleTest builds a new fixture object for each test, so the harness resets the global screen
  // state around each one.
  ScreenHarness screen_;
};

TEST_F(ControlHitTest, TheFirstShownControlWhoseRectangleHoldsThePointEdgesIncluded) {
  // 0 covers x 100-140, y 100-120; 1 is hidden over it; 2 overlaps 0's right
  // part and is disabled; 3 is a static text; 4 was never measured.
  screen_.open({screenControl(kControlPictureButton, 20, 100, 100, 40, 20),
                screenControl(kControlPictureButton, 21, 90, 90, 200, 200, 2),
                screenControl(kControlPictureButton, 22, 130, 110, 40, 40, 1),
                screenControl(kControlStaticText, 23, 300, 300, 50, 30),
                screenControl(kControlPictureButton, 24, 400, 400, 0, 20)});
  // Both ends of a rectangle are inside: 140, 120 still hits control 0, and 141, 115 falls to
  // control 2. At 135, 115 both hold the point and the lower index wins. 99, 110 and 280, 280 lie
  // in hidden control 1 alone, so they miss, as does 400, 410 on the control of zero width.
  const struct {
    int32_t x;
    int32_t y;
    int16_t index;
  } cases[] = {
      {100, 100, 0}, {140, 120, 0}, {99, 110, -1}, {120, 99, -1}, {141, 115, 2}, {135, 115, 0}, {170, 150, 2},
      {171, 150, -1}, {325, 315, 3}, {400, 410, -1}, {280, 280, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(findControlIndexAt(c.x, c.y), c.index);
    // The event form must agree with the coordinate form. pointerEvent puts the same values in x,
    // y and relX, relY, so this does not tell which pair is read.
    EXPECT_EQ(findControlUnderEvent(pointerEvent(13, c.x, c.y)), c.index);
  }
}

// The view spans y 0 to 623. With either lower panel open its last row is 553, since the panel
// takes the pointer from 554 down.
TEST_F(ControlHitTest, TheMapViewTakesThePointerOnlyWhileShownAndLosesItsFootToTheLowerPanels) {
  const struct {
    std::string name;
    int16_t mapShown;
    bool dropZone;
    bool capture;
    int32_t y;
    int16_t index;
  } cases[] = {
      {"shown, bottom edge", 1, false, false, 623, 0},
      {"hidden", 0, false, false, 300, -1},
      {"drop-zone panel, above its top", 1, true, false, 553, 0},
      {"drop-zone panel, on it", 1, true, false, 554, -1},
      {"capture panel, above its top", 1, false, true, 553, 0},
      {"capture panel, on it", 1, false, true, 600, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The harness lives through the whole loop and open() leaves these fields alone, so each row
    // sets all three.
    screen_.mapView.mapShown = c.mapShown;
    screen_.mapScreen.dropZonePanelOpen = c.dropZone;
    screen_.mapScreen.capturePanelOpen = c.capture;
    screen_.open({screenControl(kControlMapView, 1, 0, 0, 817, 623)});
    EXPECT_EQ(findControlIndexAt(400, c.y), c.index);
  }
}

TEST_F(ControlHitTest, TheHoveredControlIsTheFirstHoveredOneInTheNormalState) {
  screen_.open({screenControl(kControlPictureButton, 20, 0, 0, 10, 10, 1),
                screenControl(kControlPictureButton, 21, 20, 0, 10, 10),
                screenControl(kControlPictureButton, 22, 40, 0, 10, 10)});
  // Starting from 5 proves that the call writes -1 when no control is armed, rather than leaving
  // the variable as it was.
  int16_t armed = 5;
  EXPECT_EQ(findHoveredControl(&armed), -1);
  EXPECT_EQ(armed, -1);
  screen_.control(0).flags = 0x0003;  // disabled: its hover does not count
  screen_.control(2).flags = 0x0001;
  // The two marks are judged differently: disabled control 0 is passed over for the hover, yet its
  // armed bit is still reported.
  EXPECT_EQ(findHoveredControl(&armed), 2);
  EXPECT_EQ(armed, 0);
  screen_.control(1).flags = 0x0003;
  EXPECT_EQ(findHoveredControl(&armed), 1);
  // Controls 0 and 1 both carry the armed bit now. The hover answer is the first match, but the
  // armed answer is the later one.
  EXPECT_EQ(armed, 1);
  EXPECT_EQ(findHoveredControl(), 1);
}

TEST_F(ControlHitTest, HoverAndArmedMarkOneControlAtATime) {
  screen_.open({screenControl(kControlPictureButton, 20, 0, 0, 10, 10),
                screenControl(kControlPictureButton, 21, 20, 0, 10, 10),
                screenControl(kControlPictureButton, 22, 40, 0, 10, 10)});
  screen_.control(0).flags = 0x0049;  // hover, redraw and erase
  screen_.control(2).flags = 0x0002;
  // Each setter takes its own bit from the other controls and touches no other bit: control 0 goes
  // from 0x0049 to 0x0048, and control 2 loses its armed mark. Neither setter asks for a redraw,
  // so control 1 ends at 0x0003.
  setHoverControl(1);
  setArmedControl(1);
  EXPECT_EQ(screen_.control(0).flags, 0x0048);
  EXPECT_EQ(screen_.control(1).flags, 0x0003);
  EXPECT_EQ(screen_.control(2).flags, 0x0000);
  // An index of -1 names no control, so the call only clears. The armed bit stays until its own
  // setter is called.
  setHoverControl(-1);
  EXPECT_EQ(screen_.control(1).flags, 0x0002);
  setArmedControl(-1);
  EXPECT_EQ(screen_.control(1).flags, 0x0000);
  // An index past the table's end marks nothing.
  setHoverControl(3);
  EXPECT_EQ(findHoveredControl(), -1);
}

TEST_F(ControlHitTest, TheControlUnderThePointerGivesItsIdAndItsPictureCell) {
  // The control is disabled and is still found, so a caller that cares about the state must check
  // it separately.
  screen_.open({screenControl(kControlPictureButton, 20, 100, 100, 40, 20, 1)});
  screen_.control(0).cellX = 61;
  screen_.control(0).cellY = 82;
  screenState().buttonPicture = 37;
  int32_t picture = 0;
  // x and y go in as the point and come back as the picture cell, so they must be set again before
  // another call. A miss leaves them as they were.
  int32_t x = 120;
  int32_t y = 110;
  EXPECT_EQ(findControlAt(picture, x, y), 20);
  EXPECT_EQ(picture, 37);
  EXPECT_EQ(x, 61);
  EXPECT_EQ(y, 82);
  x = 300;
  y = 300;
  EXPECT_EQ(findControlAt(picture, x, y), -1);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 300);
}

TEST_F(ControlHitTest, HoverFollowsThePointerOverControlsThatTakeIt) {
  const struct {
    std::string name;
    ControlKind kind;
    int16_t state;
    int16_t hovered;
  } cases[] = {
      {"picture button", kControlPictureButton, 0, 1},
      {"captioned button", kControlCaptionedButton, 0, 1},
      {"text entry", kControlTextEntry, 0, 1},
      {"command area", kControlCommandArea, 0, 1},
      {"disabled button", kControlPictureButton, 1, 0},
      {"selected button", kControlPictureButton, 3, 0},
      {"hidden button", kControlPictureButton, 2, 0},
      {"static text", kControlStaticText, 0, 0},
      {"status text", kControlStatusText, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Control 0, behind the one tested, is what hover falls back to.
    screen_.open({screenControl(kControlPictureButton, 20, 100, 100, 100, 100),
                  screenControl(c.kind, 21, 120, 120, 40, 20, c.state)});
    // The point lies in both rectangles. A control that refuses the hover is looked through, so
    // the answer is 0 rather than -1.
    trackControlHover(pointerEvent(10, 130, 130));
    EXPECT_EQ(findHoveredControl(), c.hovered);
    trackControlHover(pointerEvent(10, 300, 300));
    EXPECT_EQ(findHoveredControl(), -1);
  }
}

TEST_F(ControlHitTest, OfOverlappingControlsTheLastInTheTableKeepsTheHoverUntilThePointerLeavesIt) {
  screen_.open({screenControl(kControlPictureButton, 20, 100, 100, 100, 100),
                screenControl(kControlPictureButton, 21, 120, 120, 40, 20),
                screenControl(kControlPictureButton, 22, 300, 100, 40, 20)});
  // Hover picks the last match, while findControlIndexAt would answer 0 for this same point. The
  // two orders must not be merged.
  trackControlHover(pointerEvent(10, 130, 130));
  EXPECT_EQ(findHoveredControl(), 1);
  EXPECT_EQ(screen_.control(0).flags & 0x0001, 0);
  // Still inside both: the hover stays where it is.
  trackControlHover(pointerEvent(10, 140, 130));
  EXPECT_EQ(findHoveredControl(), 1);
  trackControlHover(pointerEvent(10, 310, 110));
  EXPECT_EQ(findHoveredControl(), 2);
  EXPECT_EQ(screen_.control(1).flags & 0x0001, 0);
}

TEST_F(ControlHitTest, WhileAControlIsPressedNoOtherTakesTheHover) {
  screen_.open({screenControl(kControlPictureButton, 20, 100, 100, 40, 20),
                screenControl(kControlPictureButton, 21, 141, 100, 40, 20)});
  // Control 0 counts as held down from here on, so only it may gain the hover. Control 1 starts
  // one pixel past its right edge, at x 141.
  screenState().pressedIndex = 0;
  trackControlHover(pointerEvent(10, 150, 110));
  EXPECT_EQ(findHoveredControl(), -1);
  trackControlHover(pointerEvent(10, 110, 110));
  int16_t armed = -1;
  EXPECT_EQ(findHoveredControl(&armed), 0);
  // The armed mark has gone to control 1, which the pointer crossed, and not to the pressed
  // control 0.
  EXPECT_EQ(armed, 1);
  // Moving off the pressed control onto another does not take the hover from it.
  trackControlHover(pointerEvent(10, 150, 110));
  EXPECT_EQ(findHoveredControl(&armed), 0);
  EXPECT_EQ(armed, 1);
}

class ControlHoverCursorTest : public ScreenGraphicsTest {};

TEST_F(ControlHoverCursorTest, HoverShowsTheArrowUnlessTheMapThePointerModeOrThePlacementPanelKeepTheirShape) {
  const struct {
    std::string name;
    ControlKind kind;
    int16_t pointerMode;
    bool inPlacementPanel;
    int32_t cursor;
  } cases[] = {
      {"over a button", kControlPictureButton, 0, false, 1},
      {"over the map view", kControlMapView, 0, false, 2},
      {"over the file list", kControlFileList, 0, false, 2},
      {"with a pointer mode", kControlPictureButton, 1, false, 2},
      {"in the placement panel", kControlPictureButton, 0, true, 2},
  };
  screen_.mapView.mapShown = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openScreenOf({screenControl(c.kind, 1, 100, 100, 40, 40)});
    screenState().pointerMode = c.pointerMode;
    screen_.mapScreen.pointerInPlacementPanel = c.inPlacementPanel;
    // Starting from shape 2 makes the outcomes distinct: 1 means hover set the arrow, 2 means the
    // shape was left alone.
    showCursor(2);
    trackControlHover(pointerEvent(10, 120, 120));
    // The hover is taken in each row, also where the cursor is kept, so the cursor rule is
    // separate from the hover rule.
    EXPECT_EQ(findHoveredControl(), 0);
    EXPECT_EQ(shownCursor(), c.cursor);
  }
}

}  // namespace
}  // namespace vostrel::test
