/*
 * Checks which frame of an animation is due at a time and how that frame reaches a picture. The
 * first tests call dueAnimationFrame directly on definitions built from lists of durations. The
 * drawing tests go through the graphics system and recognise a frame by its colour, with the time
 * given by the caller or read from a replaceable millisecond clock. They also cover colour keys,
 * frames that do not exist and drawing across an edge.
 */
#include "gfx/animation/animation_frames.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/system/graphics_definition_file.h"
#include "gfx/system/graphics_system.h"
#include "platform/clock/millisecond_clock.h"
#include "support/graphics/font_fixtures.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

struct DueCase {
  std::vector<int32_t> durations;
  int32_t phase;
  int32_t time;
  int32_t frame;
};

TEST(AnimationFrames, TheDueFrameIsTheFirstEndingAtOrAfterTheTimeInTheCycle) {
  // The frames end at 100, 150 and 300, and the time is taken within that cycle of 300: 3101
  // leaves 101, which is frame 1. Phase 1 adds the 100 of frame 0, so time 0 becomes 100 and still
  // shows frame 0, while time 1 becomes 101 and shows frame 1. The negative rows tell signed from
  // unsigned arithmetic: 2^31 + 200 taken as unsigned would leave 148 and give frame 1.
  const std::vector<int32_t> cycle = {100, 50, 150};
  const std::vector<DueCase> cases = {
      // A boundary belongs to the earlier frame.
      {cycle, 0, 0, 0},
      {cycle, 0, 100, 0},
      {cycle, 0, 101, 1},
      {cycle, 0, 150, 1},
      {cycle, 0, 151, 2},
      {cycle, 0, 299, 2},
      {cycle, 0, 300, 0},
      {cycle, 0, 3101, 1},
      // Phase k starts the cycle at frame k.
      {cycle, 1, 0, 0},
      {cycle, 1, 1, 1},
      {cycle, 1, 200, 0},
      {cycle, 2, 1, 2},
      // A phase past the frames shifts by the whole cycle or not at all.
      {cycle, 3, 101, 1},
      {cycle, 40, 101, 1},
      {cycle, -5, 101, 1},
      {{100}, 0, 250, 0},
      {{0, 0, 0}, 0, 250, 0},
      // A clock past 2^31 counts as negative.
      {cycle, 0, static_cast<int32_t>(0x80000000u + 200), 0},
      {cycle, 0, -50, 0},
  };
  for (const DueCase& c : cases) {
    const AnimationDefinition animation = testAnimation(kAnimationPicture, c.durations);
    EXPECT_EQ(dueAnimationFrame(animation, animationTiming(animation), c.phase, c.time), c.frame)
        << "phase " << c.phase << " time " << c.time;
  }
}

TEST(AnimationFrames, ARecordsFrameCountIsBoundedByTheFramesItCanHold) {
  AnimationDefinition animation = testAnimation(kAnimationPicture, {100, 50, 150});
  animation.frameCount = 1000;
  EXPECT_EQ(animationFrameCount(animation), kMaxDefinitionFrames);
  // The frames past the third last no time.
  EXPECT_EQ(dueAnimationFrame(animation, animationTiming(animation), 0, 151), 2);
  // A negative count is treated as no frames, and the due frame is then 0 rather than an invalid
  // index.
  animation.frameCount = -3;
  EXPECT_EQ(animationFrameCount(animation), 0);
  EXPECT_EQ(dueAnimationFrame(animation, animationTiming(animation), 0, 151), 0);
}

// The clock source is a plain function without a parameter for state, so the tests set its time
// through this variable before drawing.
uint32_t clockNow = 0;
uint32_t testClock() { return clockNow; }

class AnimationDrawingTest : public TextGraphicsTest {
protected:
  static constexpr uint16_t kGround = 0x4208;
  static constexpr int32_t kX = 20;
  static constexpr int32_t kY = 30;

  void SetUp() override {
    ASSERT_TRUE(startWithText());
    fillPicture(kTextWorkPicture, kGround);
  }
  // Drops testClock again, so that later tests do not run on a clock that stands still.
  void TearDown() override { platform::setMillisecondSource(nullptr); }

  // The time comes before the phase here, unlike in the graphics call, so that most tests can
  // leave the phase out.
  bool drawFrame(int32_t animation, int32_t frame, int32_t time, int32_t phase = 0) {
    return graphics_.qvgsDrawAnimationFrame(animation, kTextWorkPicture, kX, kY, phase, frame, time);
  }
  // Which frame's colour stands inside the drawn area; -1 for none.
  int32_t frameShown() const {
    // Samples a point inside the frame because its corner holds the key colour. Only frames 0 to 2
    // are recognised.
    for (int32_t frame = 0; frame < 3; ++frame) {
      if (pixelAt(kTextWorkPicture, kX + 3, kY + 3) == pixel(animationFrameRgb(frame))) return frame;
    }
    return -1;
  }
};

TEST_F(AnimationDrawingTest, DrawsTheFrameDueAtTheGivenTimeOrOnTheClock) {
  const std::vector<std::pair<int32_t, int32_t>> timeAndFrame = {{0, 0},   {100, 0}, {101, 1},
                                                                 {150, 1}, {151, 2}, {300, 0}};
  for (const auto& [time, frame] : timeAndFrame) {
    ASSERT_TRUE(drawFrame(kTestAnimation, kDueAnimationFrame, time));
    EXPECT_EQ(frameShown(), frame) << "time " << time;
  }
  platform::setMillisecondSource(testClock);
  for (const auto& [time, frame] : timeAndFrame) {
    // 600 is two whole cycles of 300, so the clock must lead to the same frames as the times given
    // directly.
    clockNow = static_cast<uint32_t>(time) + 600;
    ASSERT_TRUE(drawFrame(kTestAnimation, kDueAnimationFrame, kCurrentAnimationTime));
    EXPECT_EQ(frameShown(), frame) << "clock " << clockNow;
  }
  // Phase 1 moves 200 on to 300, the end of the cycle, which wraps to frame 0. Without the phase,
  // frame 2 would be due.
  clockNow = 200;
  ASSERT_TRUE(drawFrame(kTestAnimation, kDueAnimationFrame, kCurrentAnimationTime, 1));
  EXPECT_EQ(frameShown(), 0);
}

TEST_F(AnimationDrawingTest, AFrameGivenByTheCallerIsDrawnWhateverTheTime) {
  ASSERT_TRUE(drawFrame(kTestAnimation, 2, 0));
  EXPECT_EQ(frameShown(), 2);
  ASSERT_TRUE(drawFrame(kSingleFrameAnimation, kDueAnimationFrame, 250));
  EXPECT_EQ(frameShown(), 0);
  // Puts frame 1 on the picture first. Otherwise frame 0 left by the previous drawing would
  // satisfy the last check even if the timeless animation drew nothing.
  ASSERT_TRUE(drawFrame(kTestAnimation, 1, 0));
  ASSERT_TRUE(drawFrame(kTimelessAnimation, kDueAnimationFrame, 250));
  EXPECT_EQ(frameShown(), 0);
}

TEST_F(AnimationDrawingTest, FramesAndAnimationsThatDoNotExistDrawNothing) {
  const PixelBuffer before = graphics_.qvgsGetPictureSurface(kTextWorkPicture)->pixels;
  // Drawing nothing still counts as success, so the proof lies in comparing the whole picture
  // afterwards.
  EXPECT_TRUE(drawFrame(kTestAnimation, 3, 0));
  EXPECT_TRUE(drawFrame(kTestAnimation, 16, 0));
  EXPECT_TRUE(drawFrame(0, 0, 0));
  EXPECT_TRUE(drawFrame(kKeyedAnimation + 1, 0, 0));
  EXPECT_TRUE(drawFrame(-1, kDueAnimationFrame, 0));
  EXPECT_EQ(graphics_.qvgsGetPictureSurface(kTextWorkPicture)->pixels, before);
}

TEST_F(AnimationDrawingTest, KeyedAnimationsLeaveTheDestinationUnderTheirKeyPixels) {
  ASSERT_TRUE(drawFrame(kKeyedAnimation, 1, 0));
  EXPECT_EQ(pixelAt(kTextWorkPicture, kX, kY), kGround);
  EXPECT_EQ(pixelAt(kTextWorkPicture, kX + 1, kY), pixel(animationFrameRgb(1)));
  // The same corner without keying: the key-coloured pixel is copied like the others.
  ASSERT_TRUE(drawFrame(kTestAnimation, 1, 0));
  EXPECT_EQ(pixelAt(kTextWorkPicture, kX, kY), colourKeyPixel);
}

TEST_F(AnimationDrawingTest, AFrameIsClippedToTheScreenAndNeverWrittenPastAPicturesEdge) {
  const PixelBuffer before = graphics_.qvgsGetPictureSurface(kTextWorkPicture)->pixels;
  // On a work picture, a frame that would cross the edge is left out entirely, even though its
  // first two columns and rows would fit.
  EXPECT_TRUE(graphics_.qvgsDrawAnimationFrame(kTestAnimation, kTextWorkPicture, kTextWorkWidth - 2,
                                               kTextWorkHeight - 2, 0, 2, 0));
  EXPECT_TRUE(graphics_.qvgsDrawAnimationFrame(kTestAnimation, kTextWorkPicture, -(1 << 30), 1 << 30, 0, 2, 0));
  EXPECT_EQ(graphics_.qvgsGetPictureSurface(kTextWorkPicture)->pixels, before);

  fillPicture(kBackBufferPicture, kGround);
  // On the back buffer the part that fits is drawn instead: columns 1022 and 1023 of rows 766 and
  // 767. Column 1021 keeps the ground, so the frame was cut off and not shifted inwards.
  EXPECT_TRUE(graphics_.qvgsDrawAnimationFrame(kTestAnimation, kBackBufferPicture, 1022, 766, 0, 2, 0));
  EXPECT_EQ(pixelAt(kBackBufferPicture, 1023, 767), pixel(animationFrameRgb(2)));
  EXPECT_EQ(pixelAt(kBackBufferPicture, 1021, 767), kGround);
}

}  // namespace
