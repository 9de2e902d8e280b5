/*
 * Creates, changes and releases overlays while keeping the z list and the dirty areas in step with
 * the slots. The qvgs calls that change a slot take the display lock, find it by number and mark
 * the areas to repaint, which composition draws later. Glides and fades are only set up here and
 * then carried on step by step. A fade borrows the slot's transparency and opaque rectangle, so
 * they are saved at its start and put back when it ends or is cancelled.
 */
#include "gfx/presentation/frames/frame_time.h"
#include "gfx/presentation/overlays/overlay_animation.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

// The overlay size that stands for the screen's size.
constexpr int32_t kScreenSizedWidth = 1024;
constexpr int32_t kScreenSizedHeight = 768;

bool isFadeMode(int32_t mode) { return mode >= kFadeDissolveOut && mode <= kFadeGrow; }

PixelRect movedBy(const PixelRect& rect, int64_t dx, int64_t dy) {
  return {saturate32(rect.x + dx), saturate32(rect.y + dy), rect.w, rect.h};
}

}  // namespace

OverlaySlot* GraphicsSystem::overlayAt(int32_t slot) {
  // A slot in range may still be free, so inUse has to be tested separately where a live overlay
  // is needed.
  return isOverlaySlotNumber(slot) ? &presentation.overlays.overlays[static_cast<size_t>(slot)] : nullptr;
}

void GraphicsSystem::addOverlayDirty(const OverlaySlot& slot) { qvgsAddDirtyRect(slot.x, slot.y, slot.w, slot.h); }

int32_t GraphicsSystem::qvgsCreateOverlay(int32_t x, int32_t y, int32_t w, int32_t h, bool transparent, int32_t z,
                                          bool shown, const OverlayAttributes& attributes, int32_t opaqueX,
                                          int32_t opaqueY, int32_t opaqueW, int32_t opaqueH) {
  const std::lock_guard lock(displayMutex);
  if (w == kScreenSizedWidth && h == kScreenSizedHeight) {
    w = screenWidth;
    h = screenHeight;
  }
  OverlayTable& table = presentation.overlays;
  // Takes the lowest free slot: with 0 and 2 in use and 1 released, 1 is handed out before the
  // high-water mark grows.
  int32_t chosen = 0;
  while (chosen < table.overlayHighWater && table.overlays[static_cast<size_t>(chosen)].inUse) ++chosen;
  if (chosen == table.overlayHighWater) {
    if (table.overlayHighWater >= kMaxOverlays) {
      fail(kGraphicsErrorNoOverlaySlot, 0);
      return -1;
    }
    ++table.overlayHighWater;
  }
  OverlaySlot& slot = table.overlays[static_cast<size_t>(chosen)];
  // Clears what the last user left, such as a glide or dirty parts. releaseOverlay has already
  // taken the slot off the z list, so wiping its links breaks no neighbour.
  slot = OverlaySlot{};
  slot.inUse = 1;
  slot.x = x;
  slot.y = y;
  slot.w = w;
  slot.h = h;
  // Kept in screen coordinates, unlike the parts, so it has to move along with the overlay.
  slot.opaqueRect = transparent ? PixelRect{opaqueX, opaqueY, opaqueW, opaqueH} : PixelRect{x, y, w, h};
  slot.transparent = transparent ? 1 : 0;
  slot.z = z;
  slot.shown = shown ? 1 : 0;
  slot.attributes = attributes;
  slot.nextAnimFrameTime = firstAnimFrameTime(definitions, attributes, frameClockNow());
  qvgsInsertOverlayZ(table, slot);
  if (slot.shown) addOverlayDirty(slot);
  return chosen;
}

void GraphicsSystem::releaseOverlay(OverlaySlot& slot) {
  qvgsRemoveOverlayZ(presentation.overlays, slot);
  slot.inUse = 0;
  slot.fadeMode = kFadeNone;
  slot.fadeSurface.reset();
  // Position, size and shown outlive the release, so the uncovered area can still be marked.
  if (slot.shown) addOverlayDirty(slot);
}

bool GraphicsSystem::qvgsDeleteOverlay(int32_t slot) {
  const std::lock_guard lock(displayMutex);
  OverlaySlot* overlay = overlayAt(slot);
  if (overlay != nullptr && overlay->inUse) releaseOverlay(*overlay);
  return true;
}

void GraphicsSystem::moveOverlayTo(OverlaySlot& slot, int32_t x, int32_t y) {
  if (slot.shown) addOverlayDirty(slot);
  // Needs the old x and y, so it comes before they change: from x 10 to 25 the rectangle moves by
  // 15.
  slot.opaqueRect = movedBy(slot.opaqueRect, int64_t{x} - slot.x, int64_t{y} - slot.y);
  slot.x = x;
  slot.y = y;
  if (slot.shown) addOverlayDirty(slot);
}

bool GraphicsSystem::qvgsMoveOverlay(int32_t slot, int32_t x, int32_t y) {
  const std::lock_guard lock(displayMutex);
  OverlaySlot* overlay = overlayAt(slot);
  if (overlay != nullptr && overlay->inUse) moveOverlayTo(*overlay, x, y);
  return true;
}

bool GraphicsSystem::qvgsGetOverlayAttributes(int32_t slot, OverlayAttributes& attributes) const {
  if (isOverlaySlotNumber(slot)) attributes = presentation.overlays.overlays[static_cast<size_t>(slot)].attributes;
  return true;
}

bool GraphicsSystem::qvgsSetOverlayAttributes(int32_t slot, const OverlayAttributes& attributes) {
  const std::lock_guard lock(displayMutex);
  OverlaySlot* overlay = overlayAt(slot);
  if (overlay == nullptr) return true;
  overlay->attributes = attributes;
  if (overlay->shown) addOverlayDirty(*overlay);
  return true;
}

bool GraphicsSystem::qvgsSetOverlayZ(int32_t slot, int32_t z) {
  const std::lock_guard lock(displayMutex);
  OverlaySlot* overlay = overlayAt(slot);
  if (overlay == nullptr || !overlay->inUse) return true;
  // Putting it back in places the overlay above others of the same z, even when its z does not
  // change.
  qvgsRemoveOverlayZ(presentation.overlays, *overlay);
  overlay->z = z;
  qvgsInsertOverlayZ(presentation.overlays, *overlay);
  if (overlay->shown) addOverlayDirty(*overlay);
  return true;
}

bool GraphicsSystem::qvgsRaiseOverlay(int32_t slot) {
  const std::lock_guard lock(displayMutex);
  OverlaySlot* overlay = overlayAt(slot);
  if (overlay == nullptr || !overlay->inUse) return true;
  // Taken off first so that its own z does not count: an overlay at 7 above one at 5 comes back at
  // 6, and repeated raises do not climb. The second removal in qvgsSetOverlayZ then changes
  // nothing. That call locks displayMutex again on the same thread, so the mutex has to allow it.
  qvgsRemoveOverlayZ(presentation.overlays, *overlay);
  return qvgsSetOverlayZ(slot, saturate32(int64_t{qvgsGetTopOverlayZ()} + 1));
}

int32_t GraphicsSystem::qvgsGetTopOverlayZ() const { return topOverlayZ(presentation.overlays); }

bool GraphicsSystem::qvgsGlideOverlay(int32_t slot, int32_t x, int32_t y, int32_t duration, bool deleteOnArrival) {
  const std::lock_guard lock(displayMutex);
  OverlaySlot* overlay = overlayAt(slot);
  if (overlay == nullptr) return true;
  if (x == overlay->x && y == overlay->y) {
    if (deleteOnArrival) qvgsDeleteOverlay(slot);
    return true;
  }
  overlay->gliding = 1;
  overlay->glideTargetX = x;
  overlay->glideTargetY = y;
  overlay->deleteOnArrival = deleteOnArrival ? 1 : 0;
  // Counts calls of qvgsStepGlides: 500 / 16 gives 31 steps. A duration below the interval, or an
  // interval of 0, gives 0 steps, and the next call jumps to the target.
  overlay->glideStepsLeft = frameInterval > 0 ? duration / frameInterval : 0;
  addOverlayDirty(*overlay);
  return true;
}

void GraphicsSystem::cancelFade(OverlaySlot& slot) {
  if (slot.fadeMode == kFadeNone) return;
  slot.transparent = slot.savedTransparent;
  slot.opaqueRect = slot.savedOpaqueRect;
  slot.fadeMode = kFadeNone;
  slot.fadeSurface.reset();
}

void GraphicsSystem::setShownAtOnce(OverlaySlot& slot, bool shown) {
  cancelFade(slot);
  slot.shown = shown ? 1 : 0;
  addOverlayDirty(slot);
}

bool GraphicsSystem::startFade(OverlaySlot& slot, int32_t mode, int32_t duration) {
  // Made before the slot is touched, so a failure leaves the slot as it was.
  std::shared_ptr<PictureSurface> surface = createPictureSurface(slot.w, slot.h);
  if (surface == nullptr) return false;
  slot.fadeSurface = std::move(surface);
  slot.fadeMode = mode;
  // Whole division: 500 gives steps of 31, and a duration from 0 to 15 gives 0.
  slot.fadeStepTime = duration / kFadeSteps;
  slot.nextFadeStepTime = timeAfter(frameClockNow(), slot.fadeStepTime);
  slot.fadeStep = 0;
  // A start during a running fade would save the fade's own values here, so callers test fadeMode
  // first. The emptied opaqueRect keeps lower overlays being drawn, since they show through.
  slot.savedOpaqueRect = slot.opaqueRect;
  slot.savedTransparent = slot.transparent;
  slot.transparent = 1;
  slot.opaqueRect = {};
  addOverlayDirty(slot);
  return true;
}

bool GraphicsSystem::qvgsFadeOutOverlay(int32_t slot, int32_t mode, int32_t duration, bool deleteAtEnd) {
  const std::lock_guard lock(displayMutex);
  OverlaySlot* overlay = overlayAt(slot);
  if (overlay == nullptr || !overlay->inUse || !overlay->shown) return true;
  if (!isFadeMode(mode) || overlay->fadeMode != kFadeNone) {
    setShownAtOnce(*overlay, false);
    if (deleteAtEnd) releaseOverlay(*overlay);
    return true;
  }
  if (!startFade(*overlay, mode, duration)) {
    setShownAtOnce(*overlay, false);
    return true;
  }
  // shown stays 1 until endFade applies this, because composition skips hidden overlays.
  overlay->shownAfterFade = 0;
  overlay->deleteAfterFade = deleteAtEnd ? 1 : 0;
  return true;
}

bool GraphicsSystem::qvgsFadeInOverlay(int32_t slot, int32_t mode, int32_t duration) {
  const std::lock_guard lock(displayMutex);
  OverlaySlot* overlay = overlayAt(slot);
  if (overlay == nullptr || !overlay->inUse || (overlay->shown && overlay->fadeMode == kFadeNone)) return true;
  // An overlay already fading in either direction ends up plainly shown, as it does when no
  // surface can be made.
  if (!isFadeMode(mode) || overlay->fadeMode != kFadeNone || !startFade(*overlay, mode, duration)) {
    setShownAtOnce(*overlay, true);
    return true;
  }
  overlay->shown = 1;
  overlay->shownAfterFade = 1;
  // Clears what an earlier fade-out may have left, or endFade would release the overlay.
  overlay->deleteAfterFade = 0;
  return true;
}

bool GraphicsSystem::qvgsSetOverlay(int32_t slot, int32_t x, int32_t y, bool transparent, int32_t z, bool shown,
                                    const OverlayAttributes& attributes, int32_t opaqueDx, int32_t opaqueDy,
                                    int32_t opaqueDw, int32_t opaqueDh) {
  const std::lock_guard lock(displayMutex);
  OverlaySlot* overlay = overlayAt(slot);
  if (overlay == nullptr || !overlay->inUse) return true;
  const bool wasShown = overlay->shown != 0;
  const PixelRect before = overlayRect(*overlay);
  overlay->opaqueRect = movedBy(overlay->opaqueRect, int64_t{x} - overlay->x, int64_t{y} - overlay->y);
  overlay->x = x;
  overlay->y = y;
  overlay->transparent = transparent ? 1 : 0;
  overlay->shown = shown ? 1 : 0;
  overlay->attributes = attributes;
  // A negative opaqueDx leaves the moved rectangle alone. Otherwise all four values are added to
  // it, so repeated calls add up: (10, 10, 50, 50) with 5, 5, -10, -10 becomes (15, 15, 40, 40).
  if (opaqueDx >= 0) {
    const PixelRect& opaque = overlay->opaqueRect;
    overlay->opaqueRect = {saturate32(int64_t{opaque.x} + opaqueDx), saturate32(int64_t{opaque.y} + opaqueDy),
                           saturate32(int64_t{opaque.w} + opaqueDw), saturate32(int64_t{opaque.h} + opaqueDh)};
  }
  // Unlike in qvgsSetOverlayZ, an unchanged z keeps the overlay's place among its equals.
  if (z != overlay->z) {
    qvgsRemoveOverlayZ(presentation.overlays, *overlay);
    overlay->z = z;
    qvgsInsertOverlayZ(presentation.overlays, *overlay);
  }
  if (wasShown) qvgsAddDirtyRect(before.x, before.y, before.w, before.h);
  if (overlay->shown) addOverlayDirty(*overlay);
  return true;
}

}  // namespace vostrel
