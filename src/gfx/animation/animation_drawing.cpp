/*
 * Draws one frame of a defined animation into a destination picture, taking the frame by number or
 * by the clock and copying its rectangle from the animation's picture.
 */
#include "gfx/animation/animation_frames.h"
#include "gfx/presentation/frames/frame_time.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

bool GraphicsSystem::qvgsDrawAnimationFrame(int32_t animation, int32_t destination, int32_t x, int32_t y, int32_t phase,
                                            int32_t frame, int32_t time) {
  const auto& animations = definitions.animationDefs;
  // Animation 0 is never drawn, and an unknown number is skipped without reporting failure.
  if (animation < 1 || animation >= static_cast<int32_t>(animations.size())) return true;
  const AnimationDefinition& definition = animations[static_cast<size_t>(animation)];
  if (frame < 0) {
    if (time == kCurrentAnimationTime) time = frameClockNow();
    frame = dueAnimationFrame(definition, definitions.animationTimes[static_cast<size_t>(animation)], phase, time);
  }
  // Also catches an animation without frames, for which the due frame is 0.
  if (frame >= animationFrameCount(definition)) return true;
  const PictureFrame& place = definition.frames[static_cast<size_t>(frame)];
  // The copy's own result is not passed on: a frame that cannot be drawn is skipped.
  if ((definition.keyed & 0xFF) != 0) {
    // Only the low byte of keyed chooses this copy; a value of 0x0100 takes the other one.
    qvgsTrans(definition.picture, place.x, place.y, definition.frameWidth, definition.frameHeight, destination, x, y);
  } else {
    qvgsBlit(definition.picture, place.x, place.y, definition.frameWidth, definition.frameHeight, destination, x, y);
  }
  return true;
}

}  // namespace vostrel
