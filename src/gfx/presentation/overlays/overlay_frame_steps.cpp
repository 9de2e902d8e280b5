/*
 * Moves overlays forward in time: glides by one step per call, animations and fades by the clock
 * passed in. Both walks change slots and mark dirty areas but draw nothing. Either may release the
 * slot it stands on, which clears its links, so the next slot is read first.
 */
#include "gfx/presentation/frames/frame_time.h"
#include "gfx/presentation/overlays/overlay_animation.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

// One step of the remaining distance: the target once no steps are left.
int32_t glideStep(int32_t from, int32_t to, int32_t stepsLeft) {
  if (stepsLeft <= 0) return to;
  // From 0 to 100 in 3 steps gives 33, 66 and 100: each step divides what is left, so rounding
  // does not add up.
  return saturate32(from + (int64_t{to} - from) / stepsLeft);
}

}  // namespace

void GraphicsSystem::qvgsStepGlides() {
  OverlaySlot* next = nullptr;
  for (OverlaySlot* slot = presentation.overlays.zListHead; slot != nullptr; slot = next) {
    next = slot->zNext;
    if (!slot->gliding) continue;
    const int32_t stepsLeft = slot->glideStepsLeft;
    const int32_t x = glideStep(slot->x, slot->glideTargetX, stepsLeft);
    const int32_t y = glideStep(slot->y, slot->glideTargetY, stepsLeft);
    slot->glideStepsLeft = stepsLeft - 1;
    if (x != slot->x || y != slot->y) moveOverlayTo(*slot, x, y);
    const bool arrived = slot->x == slot->glideTargetX && slot->y == slot->glideTargetY;
    if (slot->glideStepsLeft > 0 && !arrived) continue;
    slot->gliding = 0;
    if (slot->deleteOnArrival) releaseOverlay(*slot);
  }
}

void GraphicsSystem::endFade(OverlaySlot& slot) {
  slot.fadeMode = kFadeNone;
  slot.fadeSurface.reset();
  // Marked before shown changes, since a faded-out overlay is hidden below and its area must be
  // repainted.
  if (slot.shown) addOverlayDirty(slot);
  if (slot.deleteAfterFade) {
    releaseOverlay(slot);
    return;
  }
  slot.opaqueRect = slot.savedOpaqueRect;
  slot.transparent = slot.savedTransparent;
  slot.shown = slot.shownAfterFade;
}

void GraphicsSystem::qvgsStepOverlayTimers(int32_t now) {
  OverlaySlot* next = nullptr;
  for (OverlaySlot* slot = presentation.overlays.zListHead; slot != nullptr; slot = next) {
    next = slot->zNext;
    if (timeBefore(slot->nextAnimFrameTime, now) && advanceAnimFrame(definitions, *slot)) addOverlayDirty(*slot);
    if (slot->fadeMode == kFadeNone || timeBefore(now, slot->nextFadeStepTime)) continue;
    addOverlayDirty(*slot);
    // Catches up on missed steps: with a step time of 10, due at 100 and now 125, three steps
    // pass. With a step time of 0 the limit of kFadeSteps ends the loop.
    while (slot->fadeStep < kFadeSteps && timeBefore(slot->nextFadeStepTime, now)) {
      slot->nextFadeStepTime = timeAfter(slot->nextFadeStepTime, slot->fadeStepTime);
      ++slot->fadeStep;
    }
    if (slot->fadeStep >= kFadeSteps) endFade(*slot);
  }
}

}  // namespace vostrel
