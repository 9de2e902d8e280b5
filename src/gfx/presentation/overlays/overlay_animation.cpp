/*
 * Times the frames of overlays that show an animation. overlayAnimation refuses other kinds and
 * numbers out of range, so attributes.p1 is a valid index into animationDefs once it returns a
 * definition.
 */
#include "gfx/presentation/overlays/overlay_animation.h"

#include "gfx/animation/animation_frames.h"
#include "gfx/presentation/frames/frame_time.h"

namespace vostrel {

namespace {

// The animation an overlay names, or null when the number names none.
const AnimationDefinition* overlayAnimation(const GraphicsDefinitions& definitions,
                                            const OverlayAttributes& attributes) {
  const int32_t animation = attributes.p1;
  if (attributes.kind != kOverlayAnimation || animation < 0 ||
      animation >= static_cast<int32_t>(definitions.animationDefs.size())) {
    return nullptr;
  }
  return &definitions.animationDefs[static_cast<size_t>(animation)];
}

}  // namespace

int32_t firstAnimFrameTime(const GraphicsDefinitions& definitions, const OverlayAttributes& attributes, int32_t now) {
  if (overlayAnimation(definitions, attributes) == nullptr) return 0;
  // animationTimes is indexed by the same number as animationDefs, so the two must stay parallel.
  const AnimationTiming& timing = definitions.animationTimes[static_cast<size_t>(attributes.p1)];
  return timeAfter(now, timing.endTimes[0]);
}

bool overlayAnimates(const GraphicsDefinitions& definitions, const OverlaySlot& slot) {
  const AnimationDefinition* animation = overlayAnimation(definitions, slot.attributes);
  return animation != nullptr && animationFrameCount(*animation) > 0;
}

bool advanceAnimFrame(const GraphicsDefinitions& definitions, OverlaySlot& slot) {
  const AnimationDefinition* animation = overlayAnimation(definitions, slot.attributes);
  if (animation == nullptr) return false;
  const int32_t frames = animationFrameCount(*animation);
  if (frames < 1) return false;
  // The last frame is followed by the first: with 4 frames, 3 becomes 0.
  slot.animFrame = (slot.animFrame + 1) % frames;
  const int32_t duration = animation->frames[static_cast<size_t>(slot.animFrame)].duration;
  // Counted from the old due time, not the clock, so a late call does not delay later frames: due
  // at 1000 with a duration of 100 gives 1100, even when called at 1030.
  slot.nextAnimFrameTime = timeAfter(slot.nextAnimFrameTime, duration);
  return true;
}

}  // namespace vostrel
