/*
 * Drives the surrender capture panel as a player would, through its controls and events, on the
 * demo battle set up by the capture fixture. Tests that open the panel first hand objectives to
 * the Allies, then let the collecting step list them and choose the current one, and only then
 * open the screen. From there they send button events and compare the return codes, the current
 * objective, the button states and the highlighted hex. One test stays off the screen and checks
 * button positions in the control table instead.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "capture_panel_fixture.h"
#include "ui/screen/screen_dispatch.h"

namespace vostrel::test {
namespace {

// Adds a look at the map's target highlight, which follows the current capture; a position without
// a cell counts as not highlighted.
class CaptureScreenTest : public CapturePanelTest {
protected:
  static bool isTargetHex(uint8_t column, uint8_t row) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
    return cell != nullptr && hexField(*cell, kTargetHighlight) != 0;
  }
};

TEST_F(CaptureScreenTest, OneListedCaptureOpensWithBothStepButtonsDisabledAndDoneAvailable) {
  capture(addObjective("Kessel", 12, 10, kVarnia, kSurrenderOnCapture));
  ASSERT_EQ(collectSurrenderCaptures(), 1);
  openCapturePanel();
  ASSERT_TRUE(isCurrentScreen(capturePanelControls()));
  EXPECT_EQ(isCapturePanelOpen(), 1);
  EXPECT_EQ(screenState().buttonPicture, 13);
  EXPECT_TRUE(isTargetHex(12, 10));
  EXPECT_EQ(control(kNextCaptureButton).drawnState, kControlStateDisabled);
  EXPECT_EQ(control(kPreviousCaptureButton).drawnState, kControlStateDisabled);
  // Done is still disabled right after opening, even though it is the one button this panel can
  // use; only the poll below enables it.
  EXPECT_EQ(control(kCaptureDoneButton).drawnState, kControlStateDisabled);

  // The first poll of the screen's states offers done.
  pollControlStates();
  EXPECT_EQ(control(kCaptureDoneButton).drawnState, kControlStateNormal);
  EXPECT_EQ(control(kNextCaptureButton).drawnState, kControlStateDisabled);
  EXPECT_EQ(control(kPreviousCaptureButton).drawnState, kControlStateDisabled);
}

TEST_F(CaptureScreenTest, TheButtonsStandInTheCaptionBoxOfEitherLayout) {
  struct Place {
    int16_t id;
    int16_t x;
    int16_t y;
  };
  // Each entry is control id, x, y. In both layouts the three caption buttons stand 48 pixels
  // apart, as in 748, 700, 652 and 869, 821, 773.
  const std::vector<Place> small = {{380, 748, 568}, {381, 700, 568}, {382, 652, 568}, {4, 981, 3}, {3, 1001, 3}};
  const std::vector<Place> large = {{380, 869, 824}, {381, 821, 824}, {382, 773, 824}, {4, 1231, 7}, {3, 1251, 7}};
  ControlRecord* table = capturePanelControls();
  initControlLayout(table, capturePanelLayout2());
  for (const auto& [layout, places] : {std::pair{0, small}, std::pair{1, large}}) {
    for (const Place& place : places) {
      SCOPED_TRACE(testing::Message() << "layout " << layout << " control " << place.id);
      const ControlRecord* found = nullptr;
      forEachControl(table, [&](const ControlRecord& control) {
        if (control.id == place.id) found = &control;
      });
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->layoutX[static_cast<size_t>(layout)], place.x);
      EXPECT_EQ(found->layoutY[static_cast<size_t>(layout)], place.y);
    }
  }
}

TEST_F(CaptureScreenTest, NextAndPreviousStepThroughTheListedCaptures) {
  const int16_t first = addObjective("Kessel", 12, 10, kVarnia, kSurrenderOnCapture);
  const int16_t second = addObjective("Ostbruck", 16, 6, kOstrelia, kSurrenderOnCapture);
  capture(first);
  capture(second);
  ASSERT_EQ(collectSurrenderCaptures(), 1);
  openCapturePanel();
  ASSERT_TRUE(isCurrentScreen(capturePanelControls()));
  EXPECT_EQ(control(kNextCaptureButton).drawnState, kControlStateNormal);
  EXPECT_EQ(control(kPreviousCaptureButton).drawnState, kControlStateDisabled);

  // With the first capture current there is no previous one, so the event returns 0 and changes
  // nothing; a step that succeeds returns 2.
  EXPECT_EQ(captureScreenEvent(kPreviousCaptureButton, 0), 0);
  EXPECT_EQ(captureScreenEvent(kNextCaptureButton, 0), 2);
  EXPECT_EQ(capturePanelState().current, second);
  EXPECT_TRUE(isTargetHex(16, 6));
  EXPECT_FALSE(isTargetHex(12, 10));
  // The state is asked for directly here because drawnState may lag until the next poll.
  EXPECT_EQ(captureControlState(kNextCaptureButton), kControlStateDisabled);
  EXPECT_EQ(captureControlState(kPreviousCaptureButton), kControlStateNormal);
  EXPECT_EQ(captureScreenEvent(kNextCaptureButton, 0), 0);

  EXPECT_EQ(captureScreenEvent(kPreviousCaptureButton, 0), 2);
  EXPECT_EQ(capturePanelState().current, first);
  EXPECT_EQ(captureScreenEvent(kExitControlId, 0), 0);
}

TEST_F(CaptureScreenTest, DoneClosesThePanelClearsTheMarkAndRunsTheEndOfThePhaseAgain) {
  const int16_t town = addObjective("Kessel", 12, 10, kVarnia, kSurrenderOnCapture);
  capture(town);
  ASSERT_EQ(collectSurrenderCaptures(), 1);
  openCapturePanel();
  ASSERT_EQ(isCapturePanelOpen(), 1);

  EXPECT_EQ(captureScreenEvent(kCaptureDoneButton, 0), 9);
  EXPECT_EQ(isCapturePanelOpen(), 0);
  EXPECT_FALSE(isTargetHex(12, 10));
  EXPECT_EQ(surrenderCarriedOut(objective(town)), 1);
  // Comparing the whole list also proves that the screen was requested exactly once.
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{125}));
}

}  // namespace
}  // namespace vostrel::test
