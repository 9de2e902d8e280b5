/*
 * Runs a pixel callback on two locked pictures, but only when both rectangles lie inside their
 * pictures. The views serve only during the callback, as the locks are given up right after it.
 */
#pragma once

#include "gfx/system/graphics_system.h"

namespace vostrel {

template <typename PairWork>
bool GraphicsSystem::drawLockedPair(int32_t source, const PixelRect& sourceArea, int32_t destination,
                                    const PixelRect& destinationArea, bool shareLock, PairWork work) {
  PixelView from;
  PixelView to;
  if (!lockPixelPair(source, destination, shareLock, from, to)) return false;
  const bool empty = sourceArea.w <= 0 || sourceArea.h <= 0;
  const bool fits = viewHolds(from, sourceArea.x, sourceArea.y, sourceArea.w, sourceArea.h) &&
                    viewHolds(to, destinationArea.x, destinationArea.y, destinationArea.w, destinationArea.h);
  if (fits) work(from, to);
  unlockPixelPair(source, destination);
  // An empty source rectangle counts as success although the callback did not run.
  return fits || empty || fail(kGraphicsErrorBlitFailed, destination);
}

}  // namespace vostrel
