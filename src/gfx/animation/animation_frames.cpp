#include "gfx/animation/animation_frames.h"

#include <algorithm>

#include "gfx/presentation/frames/frame_time.h"

namespace vostrel {

namespace {

// Frames past the animation's count end at 0.
int32_t frameEndTime(const AnimationTiming& timing, int32_t frame) {
  return frame >= 0 && frame < kMaxDefinitionFrames ? timing.endTimes[static_cast<size_t>(frame)] : 0;
}

}  // namespace

int32_t animationFrameCount(const AnimationDefinition& animation) {
  return std::clamp(animation.frameCount, 0, kMaxDefinitionFrames);
}

int32_t dueAnimationFrame(const AnimationDefinition& animation, const AnimationTiming& timing, int32_t phase,
                          int32_t time) {
  const int32_t frames = animationFrameCount(animation);
  if (frames < 2) return 0;
  const int32_t phaseOffset = phase >= 1 ? frameEndTime(timing, phase - 1) : 0;
  // Signed 32-bit, as the clock's value wraps: a clock past 2^31 counts as negative.
  const auto shifted = timeAfter(time, phaseOffset);
  const int32_t inCycle = timing.totalTime > 0 ? shifted % timing.totalTime : 0;
  for (int32_t frame = 0; frame < frames; ++frame) {
    if (frameEndTime(timing, frame) >= inCycle) return frame;
  }
  return 0;
}

}  // namespace vostrel
