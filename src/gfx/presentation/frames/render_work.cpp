#include <optional>

#include "gfx/presentation/frames/frame_time.h"
#include "gfx/presentation/overlays/overlay_animation.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

// The earliest of the times offered.
class EarliestTime {
public:
  void offer(int32_t time) {
    if (!earliest_.has_value() || timeBefore(time, *earliest_)) earliest_ = time;
  }
  std::optional<int32_t> value() const { return earliest_; }

private:
  std::optional<int32_t> earliest_;
};

}  // namespace

std::optional<int32_t> GraphicsSystem::renderWorkDueTime(int32_t now) const {
  if (presentation.presentationPaused.load() || minimised || presentation.blankScreen) return std::nullopt;
  EarliestTime due;
  // What only a frame does waits for the frame's time.
  const auto onFrameAt = [&](int32_t time) { due.offer(timeBefore(time, nextFrameTime) ? nextFrameTime : time); };
  onFrameAt(nextAgingTime);
  const bool framesFlip = !(presentation.cursorOnlyMode && presentation.serviceCursorOnFlip);
  const DirtyList& dirty = presentation.dirty;
  if ((framesFlip && (dirty.fullRepaint || dirty.dirtyCount > 0)) || presentation.frameCallback != nullptr ||
      presentation.customPresentActive) {
    onFrameAt(now);
  }
  for (const OverlaySlot* slot = presentation.overlays.zListHead; slot != nullptr; slot = slot->zNext) {
    if (slot->gliding || slot->needsRedraw || slot->partCount > 0) onFrameAt(now);
    if (slot->fadeMode != kFadeNone) onFrameAt(slot->nextFadeStepTime);
    // A frame changes once the time has passed it.
    if (overlayAnimates(definitions, *slot)) onFrameAt(timeAfter(slot->nextAnimFrameTime, 1));
  }
  if (cursorHasChangeToShow(now)) {
    // Once after each frame the cursor moves on the screen directly.
    const bool betweenFrames = presentation.framePresented && presentation.cursorBetweenFrames &&
                               qvgsGetCursor() != kCursorShapeOnlyOnFrames;
    if (betweenFrames) {
      due.offer(now);
    } else {
      onFrameAt(now);
    }
  } else if (cursorIsShown() && cursor.nextFrameChange != kNoFrameChange) {
    // Between two frames the cursor may change frame on the screen directly.
    due.offer(cursor.nextFrameChange);
  }
  return due.value();
}

}  // namespace vostrel
