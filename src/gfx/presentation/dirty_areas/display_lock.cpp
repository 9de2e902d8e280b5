/*
 * Records screen changes in the dirty list under the display lock. The invalidating methods take
 * the lock themselves, which a thread already holding it may do again, as it is recursive.
 * qvgsAddDirtyRect takes no lock, so its caller must hold it.
 */
#include "gfx/system/graphics_system.h"

namespace vostrel {

void GraphicsSystem::qvgsLockDisplay(bool take) {
  // Each call with true needs a matching call with false on the same thread.
  if (take) {
    displayMutex.lock();
  } else {
    displayMutex.unlock();
  }
}

void GraphicsSystem::qvgsInvalidateRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  const std::lock_guard lock(displayMutex);
  qvgsAddDirtyRect(x, y, w, h);
}

void GraphicsSystem::qvgsInvalidateScreen(int32_t /*tag*/) {
  const std::lock_guard lock(displayMutex);
  presentation.dirty.fullRepaint = 1;
  presentation.dirty.dirtyCount = 0;
}

void GraphicsSystem::qvgsInvalidateOverlay(int32_t slot) {
  const std::lock_guard lock(displayMutex);
  if (const OverlaySlot* overlay = overlayAt(slot)) addOverlayDirty(*overlay);
}

void GraphicsSystem::qvgsInvalidateOverlayPart(int32_t slot, int32_t dx, int32_t dy, int32_t w, int32_t h) {
  const std::lock_guard lock(displayMutex);
  if (const OverlaySlot* overlay = overlayAt(slot)) {
    qvgsAddDirtyRect(saturate32(int64_t{overlay->x} + dx), saturate32(int64_t{overlay->y} + dy), w, h);
  }
}

void GraphicsSystem::qvgsAddDirtyRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  addDirtyRect(presentation.dirty, {x, y, w, h});
}

}  // namespace vostrel
