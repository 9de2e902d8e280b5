#pragma once

#include <cstdint>

#include "gfx/system/graphics_definitions.h"

namespace vostrel {

// Passed as the frame: the frame due at the time is drawn.
inline constexpr int32_t kDueAnimationFrame = -1;
// Passed as the time: the millisecond clock's current value.
inline constexpr int32_t kCurrentAnimationTime = -1;

// The frames an animation really has: its count, within 0 to 16.
int32_t animationFrameCount(const AnimationDefinition& animation);

// The frame due at `time` (milliseconds on the clock) when the cycle is
// shifted to start at frame `phase`: the first whose end time is at or past
// the time within the cycle, so that a boundary belongs to the earlier frame.
// Frame 0 for an animation of fewer than 2 frames, a cycle of no length or a
// time that counts as negative.
int32_t dueAnimationFrame(const AnimationDefinition& animation, const AnimationTiming& timing, int32_t phase,
                          int32_t time);

}  // namespace vostrel
