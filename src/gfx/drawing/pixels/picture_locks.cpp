/*
 * Locks and unlocks pictures for drawing and hands out views of their pixels. One range of picture
 * numbers keeps its pixel pointer and a lock flag in a shared cache, while other pictures go
 * straight to the surface calls. Drawing code locks one picture or a pair, works on the views,
 * then unlocks through the matching call.
 */
#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

bool hasCachedLock(int32_t picture) {
  return picture >= kFirstCachedLockPicture && picture < kFirstCachedLockPicture + kCachedLockPictureCount;
}

size_t cacheIndex(int32_t picture) { return static_cast<size_t>(picture - kFirstCachedLockPicture); }

}  // namespace

uint16_t* GraphicsSystem::qvgsLockPicture(int32_t picture, int32_t* pitch) {
  int32_t lockedPitch = 0;
  if (!hasCachedLock(picture)) {
    uint16_t* pixels = qvgsLockSurface(picture, nullptr, lockedPitch);
    if (pixels != nullptr && pitch != nullptr) *pitch = lockedPitch;
    return pixels;
  }
  PictureLockCache& cache = drawing.lockCache;
  const size_t index = cacheIndex(picture);
  // A surface unlocked or unloaded behind the cache's back is locked afresh.
  if (cache.lockedFlags[index] && validPicture(picture) && pictureSlots[static_cast<size_t>(picture)].locked) {
    return cache.cachedPixels[index];
  }
  uint16_t* pixels = qvgsLockSurface(picture, nullptr, lockedPitch);
  cache.cachedPixels[index] = pixels;
  // The flag follows the result, so a failed lock is not remembered and the next call tries again.
  cache.lockedFlags[index] = pixels != nullptr ? 1 : 0;
  if (pixels != nullptr && pitch != nullptr) *pitch = lockedPitch;
  return pixels;
}

void GraphicsSystem::qvgsUnlockPicture(int32_t picture) {
  if (!hasCachedLock(picture)) {
    qvgsUnlockSurface(picture);
    return;
  }
  PictureLockCache& cache = drawing.lockCache;
  const size_t index = cacheIndex(picture);
  // Cached locks do not nest: the first unlock releases the surface and further ones do nothing.
  if (!cache.lockedFlags[index]) return;
  qvgsUnlockSurface(picture);
  cache.lockedFlags[index] = 0;
}

PixelView GraphicsSystem::lockPixels(int32_t picture) {
  if (qvgsLockPicture(picture, nullptr) == nullptr) {
    fail(kGraphicsErrorLockFailed, picture);
    return {};
  }
  return pictureView(picture);
}

bool GraphicsSystem::lockPixelPair(int32_t source, int32_t destination, bool shareLock, PixelView& from,
                                   PixelView& to) {
  from = lockPixels(source);
  if (from.pixels == nullptr) return false;
  // A shared lock gives both views the same pixels pointer, which rewriteRows compares to tell
  // whether the runs may overlap.
  if (shareLock && destination == source) {
    to = from;
    return true;
  }
  to = lockPixels(destination);
  if (to.pixels != nullptr) return true;
  // The source is already locked here, and the caller, told of failure, will not unlock it.
  qvgsUnlockPicture(source);
  return false;
}

void GraphicsSystem::unlockPixelPair(int32_t source, int32_t destination) {
  qvgsUnlockPicture(source);
  // One picture used as both source and destination is unlocked once.
  if (destination != source) qvgsUnlockPicture(destination);
}

PixelView GraphicsSystem::pictureView(int32_t picture) const {
  if (!validPicture(picture)) return {};
  const PictureSlot& slot = pictureSlots[static_cast<size_t>(picture)];
  if (!slot.loaded || slot.surface == nullptr) return {};
  return surfacePixels(*slot.surface);
}

bool GraphicsSystem::isEightBitPicture(int32_t picture) const {
  return validPicture(picture) && pictureSlots[static_cast<size_t>(picture)].storageKind == kStorageEightBit;
}

}  // namespace vostrel
