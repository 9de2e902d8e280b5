/*
 * Drives glides, fades and animation frames one step at a time and reads the slot back after each.
 * A test starts the presentation, creates an overlay, starts one motion and then steps it.
 * qvgsStepGlides takes no time, so one call is one frame of a glide, while qvgsStepOverlayTimers
 * is given an absolute time, written as an offset from kStartTime. A timed step is due only after
 * its moment, not at it, hence the extra millisecond in several of the times.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/graphics/presentation_fixture.h"

using namespace vostrel;
using test::kStartTime;
using test::PresentationTest;

namespace {

class OverlayMotionTest : public PresentationTest {
protected:
  // The trailing 1, 2, 3, 4 is the opaque rectangle, which takes effect only for a transparent
  // overlay; an opaque one uses its own bounds.
  int32_t create(const PixelRect& rect, bool transparent = false, bool shown = true) {
    return graphics_.qvgsCreateOverlay(rect.x, rect.y, rect.w, rect.h, transparent, 0, shown, {}, 1, 2, 3, 4);
  }

  const OverlaySlot& overlay(int32_t slot) const {
    return graphics_.getPresentationState().overlays.overlays[static_cast<size_t>(slot)];
  }
};

struct Point {
  int32_t x;
  int32_t y;
};

TEST_F(OverlayMotionTest, AGlideCoversTheDistanceInEqualStepsAndLandsOnTheTarget) {
  ASSERT_TRUE(startPresentation());
  const int32_t slot = create({0, 0, 10, 10});
  // 200 ms at 40 ms a frame: five steps.
  graphics_.qvgsGlideOverlay(slot, 100, 53, 200, false);
  // These rows fit a step that divides the distance left by the steps left: 53 / 5 and 43 / 4 give
  // 10, then 33 / 3, 22 / 2 and 11 / 1 give 11. Rounding is used up on the way, so the last step
  // lands exactly on 53.
  const std::vector<Point> path = {{20, 10}, {40, 20}, {60, 31}, {80, 42}, {100, 53}};
  for (size_t step = 0; step < path.size(); ++step) {
    EXPECT_TRUE(overlay(slot).gliding) << step;
    graphics_.qvgsStepGlides();
    EXPECT_EQ(overlay(slot).x, path[step].x) << step;
    EXPECT_EQ(overlay(slot).y, path[step].y) << step;
    EXPECT_EQ(overlay(slot).opaqueRect.x, path[step].x) << step;
  }
  EXPECT_FALSE(overlay(slot).gliding);
  graphics_.qvgsStepGlides();
  EXPECT_EQ(overlay(slot).x, 100);
}

TEST_F(OverlayMotionTest, AGlideShorterThanAFrameJumpsAtTheFirstStep) {
  ASSERT_TRUE(startPresentation());
  const int32_t slot = create({0, 0, 10, 10});
  // 39 ms holds no whole 40 ms frame, so the first step has to land on the target outright.
  graphics_.qvgsGlideOverlay(slot, -70, 300, 39, false);
  graphics_.qvgsStepGlides();
  EXPECT_EQ(overlay(slot).x, -70);
  EXPECT_EQ(overlay(slot).y, 300);
  EXPECT_FALSE(overlay(slot).gliding);
}

TEST_F(OverlayMotionTest, AGlideMayDeleteTheOverlayOnArrival) {
  ASSERT_TRUE(startPresentation());
  const int32_t travelling = create({0, 0, 10, 10});
  const int32_t arrived = create({50, 50, 10, 10});
  graphics_.qvgsGlideOverlay(travelling, 80, 0, 80, true);
  // Already standing on its target, this overlay is deleted by the call itself, before any step.
  // The other needs 80 / 40 = 2 steps and must survive the first.
  graphics_.qvgsGlideOverlay(arrived, 50, 50, 80, true);
  EXPECT_FALSE(overlay(arrived).inUse);
  graphics_.qvgsStepGlides();
  EXPECT_TRUE(overlay(travelling).inUse);
  graphics_.qvgsStepGlides();
  EXPECT_FALSE(overlay(travelling).inUse);
  EXPECT_EQ(graphics_.getPresentationState().overlays.zListHead, nullptr);
}

TEST_F(OverlayMotionTest, AFadeStepsEveryStepTimeAndEndsAfterSixteenSteps) {
  ASSERT_TRUE(startPresentation());
  const int32_t slot = create({0, 0, 10, 10}, true);
  graphics_.qvgsFadeOutOverlay(slot, kFadeDissolveOut, 320, false);
  EXPECT_EQ(overlay(slot).fadeStepTime, 20);
  EXPECT_TRUE(overlay(slot).shown);
  EXPECT_TRUE(overlay(slot).transparent);
  // While the fade runs the opaque rectangle is empty, so the overlay does not count as covering
  // what lies under it.
  EXPECT_EQ(overlay(slot).opaqueRect.w, 0);
  // A step is taken once its time has passed.
  graphics_.qvgsStepOverlayTimers(kStartTime + 20);
  EXPECT_EQ(overlay(slot).fadeStep, 0);
  for (int32_t step = 1; step < kFadeSteps; ++step) {
    // 320 ms over 16 steps is 20 ms each: step 1 is taken at 21 and step 15 at 301. The sixteenth,
    // at 321, ends the fade instead of showing as step 16.
    graphics_.qvgsStepOverlayTimers(kStartTime + 20 * step + 1);
    EXPECT_EQ(overlay(slot).fadeStep, step);
    EXPECT_EQ(overlay(slot).fadeMode, kFadeDissolveOut);
  }
  graphics_.qvgsStepOverlayTimers(kStartTime + 20 * kFadeSteps + 1);
  EXPECT_EQ(overlay(slot).fadeMode, kFadeNone);
  EXPECT_EQ(overlay(slot).fadeSurface, nullptr);
  // Hidden, with the opaque rectangle and transparency from before the fade.
  EXPECT_FALSE(overlay(slot).shown);
  EXPECT_TRUE(overlay(slot).inUse);
  EXPECT_TRUE(overlay(slot).transparent);
  EXPECT_EQ(overlay(slot).opaqueRect.x, 1);
  EXPECT_EQ(overlay(slot).opaqueRect.h, 4);
}

TEST_F(OverlayMotionTest, ALateFrameCatchesUpOnTheStepsItMissed) {
  ASSERT_TRUE(startPresentation());
  const int32_t slot = create({0, 0, 10, 10});
  graphics_.qvgsFadeOutOverlay(slot, kFadeShrink, 160, true);
  // At 160 / 16 = 10 ms a step, the marks at 10, 20, 30, 40 and 50 have passed, so this one call
  // takes five steps.
  graphics_.qvgsStepOverlayTimers(kStartTime + 55);
  EXPECT_EQ(overlay(slot).fadeStep, 5);
  graphics_.qvgsStepOverlayTimers(kStartTime + 1000);
  EXPECT_FALSE(overlay(slot).inUse);
  EXPECT_EQ(graphics_.getPresentationState().overlays.zListHead, nullptr);
}

TEST_F(OverlayMotionTest, FadesThatCannotRunHideOrShowAtOnce) {
  ASSERT_TRUE(startPresentation());
  struct Case {
    int32_t mode;
    int32_t width;
  };
  // Mode 0, a mode that does not exist, and an overlay too large for a fade surface.
  for (const Case& c : {Case{kFadeNone, 10}, Case{9, 10}, Case{kFadeDissolveOut, kMaxPictureSide + 1}}) {
    const int32_t slot = create({0, 0, c.width, 10});
    graphics_.qvgsFadeOutOverlay(slot, c.mode, 320, false);
    EXPECT_FALSE(overlay(slot).shown) << c.mode;
    EXPECT_EQ(overlay(slot).fadeMode, kFadeNone) << c.mode;
    // The oversized case needs a valid fade-in mode here, so that its width alone rules the fade
    // out.
    graphics_.qvgsFadeInOverlay(slot, c.mode == kFadeDissolveOut ? kFadeDissolveIn : c.mode, 320);
    EXPECT_TRUE(overlay(slot).shown) << c.mode;
    EXPECT_EQ(overlay(slot).fadeMode, kFadeNone) << c.mode;
    graphics_.qvgsDeleteOverlay(slot);
  }
  const int32_t hidden = create({0, 0, 10, 10}, false, false);
  graphics_.qvgsFadeOutOverlay(hidden, kFadeDissolveOut, 320, true);
  EXPECT_TRUE(overlay(hidden).inUse);
  EXPECT_EQ(overlay(hidden).fadeMode, kFadeNone);
}

TEST_F(OverlayMotionTest, ASecondFadeRequestCancelsTheRunningFade) {
  ASSERT_TRUE(startPresentation());
  const int32_t slot = create({0, 0, 10, 10});
  graphics_.qvgsFadeOutOverlay(slot, kFadeDissolveOut, 320, false);
  graphics_.qvgsFadeInOverlay(slot, kFadeDissolveIn, 320);
  // The second request starts no fade of its own. It goes straight to its end state, shown here
  // and deleted below, once the first fade's changes to transparency and opaque rectangle are
  // undone.
  EXPECT_TRUE(overlay(slot).shown);
  EXPECT_EQ(overlay(slot).fadeMode, kFadeNone);
  EXPECT_FALSE(overlay(slot).transparent);
  EXPECT_EQ(overlay(slot).opaqueRect.w, 10);

  graphics_.qvgsFadeOutOverlay(slot, kFadeShrink, 320, false);
  graphics_.qvgsFadeOutOverlay(slot, kFadeShrink, 320, true);
  EXPECT_FALSE(overlay(slot).inUse);
}

TEST_F(OverlayMotionTest, AFadeInShowsTheOverlayThroughoutAndLeavesItShown) {
  ASSERT_TRUE(startPresentation());
  const int32_t slot = create({0, 0, 10, 10}, false, false);
  graphics_.qvgsFadeInOverlay(slot, kFadeDissolveIn, 32);
  EXPECT_TRUE(overlay(slot).shown);
  EXPECT_EQ(overlay(slot).fadeMode, kFadeDissolveIn);
  graphics_.qvgsStepOverlayTimers(kStartTime + 100);
  EXPECT_EQ(overlay(slot).fadeMode, kFadeNone);
  EXPECT_TRUE(overlay(slot).shown);
  EXPECT_FALSE(overlay(slot).transparent);
}

TEST_F(OverlayMotionTest, AnAnimationOverlayStepsThroughItsFramesOnePerCall) {
  ASSERT_TRUE(startPresentation());
  OverlayAttributes animated;
  animated.kind = kOverlayAnimation;
  animated.p1 = test::kSceneAnimation;
  const int32_t slot = graphics_.qvgsCreateOverlay(0, 0, 8, 8, false, 0, true, animated, 0, 0, 0, 0);
  EXPECT_EQ(overlay(slot).nextAnimFrameTime, kStartTime + 100);
  struct Step {
    int32_t now;
    int32_t frame;
    int32_t nextTime;
  };
  // Frame 0 ends at 100, frame 1 lasts 50 and frame 2 150; one frame a call at most.
  const std::vector<Step> steps = {{100, 0, 100}, {101, 1, 150}, {400, 2, 300}, {400, 0, 400}, {401, 1, 450}};
  for (const Step& step : steps) {
    // The first call at 400 finds frame 1 overdue since 150 but advances one frame only. The next
    // time counts from the old one, 150 + 150 = 300, not from the call, so the second call at 400
    // can catch up another frame.
    graphics_.qvgsStepOverlayTimers(kStartTime + step.now);
    EXPECT_EQ(overlay(slot).animFrame, step.frame) << step.now;
    EXPECT_EQ(overlay(slot).nextAnimFrameTime, kStartTime + step.nextTime) << step.now;
  }
}

}  // namespace
