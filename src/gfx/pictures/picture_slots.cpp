/*
 * Manages the picture slots: where a picture comes from, its surface, its colour key and its lock.
 * Changing the archive or entry name unloads the picture, so the next use loads it from the new
 * source. Surfaces are built through makePictureSurface, which sets size and bookkeeping and makes
 * room; its caller then marks the slot loaded and charges it. A lock hands out a pointer into the
 * surface and stays exclusive until it is unlocked. The last slot is a scratch slot that borrows a
 * surface and costs the budget nothing.
 */
#include <string>

#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

// The definition's name fields hold 40 bytes with their NUL.
constexpr size_t kMaxPictureNameLength = 39;

// Longer names are cut without an error, so two names that differ only after 39 characters become
// the same.
std::string pictureName(std::string_view name) { return std::string(name.substr(0, kMaxPictureNameLength)); }

}  // namespace

PictureSurface* GraphicsSystem::qvgsGetPictureSurface(int32_t picture) const {
  return validPicture(picture) ? pictureSlots[static_cast<size_t>(picture)].surface.get() : nullptr;
}

bool GraphicsSystem::qvgsSetPictureSource(int32_t picture, std::string_view entryName, std::string_view archiveName) {
  // An invalid number stops at the first call, before either name is changed.
  return qvgsSetPictureArchive(picture, archiveName) && qvgsSetPictureEntry(picture, entryName);
}

bool GraphicsSystem::qvgsSetPictureArchive(int32_t picture, std::string_view archiveName) {
  if (!validPicture(picture)) return false;
  definitions.pictureDefs[static_cast<size_t>(picture)].archiveName = pictureName(archiveName);
  return qvgsUnloadPicture(picture);
}

bool GraphicsSystem::qvgsSetPictureEntry(int32_t picture, std::string_view entryName) {
  if (!validPicture(picture)) return false;
  definitions.pictureDefs[static_cast<size_t>(picture)].entryName = pictureName(entryName);
  return qvgsUnloadPicture(picture);
}

bool GraphicsSystem::qvgsCreateBlankPicture(int32_t picture, int32_t width, int32_t height) {
  // A loaded picture is refused because building anew would overwrite its byteSize, and unloading
  // could then no longer give back what was charged for it.
  if (!validPicture(picture) || pictureSlots[static_cast<size_t>(picture)].loaded) return false;
  if (!makePictureSurface(picture, width, height, kStorageBlankSurface)) return false;
  PictureSlot& slot = pictureSlots[static_cast<size_t>(picture)];
  slot.loaded = 1;
  // The key has to be set before the fill below, which reads the packed value from the surface.
  qvgsSetColorKey(picture, &kColourKeyTriple);
  // A work picture starts cleared to its key, so that what lies beneath
  // shows through wherever nothing has been drawn on it yet.
  PictureSurface& surface = *slot.surface;
  fillSurfaceBlock(surface, 0, 0, width, height, surface.colourKey);
  chargePicture(slot);
  return true;
}

bool GraphicsSystem::makePictureSurface(int32_t picture, int32_t width, int32_t height, int32_t storageKind,
                                        SurfaceStart start) {
  // Tested before anything is written, so a size that does not fit leaves definition and slot as
  // they were.
  if (!pictureSurfaceFits(width, height)) return fail(kGraphicsErrorNoSurface, picture);
  PictureDefinition& definition = definitions.pictureDefs[static_cast<size_t>(picture)];
  definition.width = width;
  definition.height = height;
  PictureSlot& slot = pictureSlots[static_cast<size_t>(picture)];
  slot.storageKind = storageKind;
  // Two bytes per pixel: 640 x 480 comes to 614400 bytes with a pitch of 1280.
  slot.byteSize = width * height * 2;
  slot.pitch = width * 2;
  slot.age = 0;
  // The slot is not marked loaded yet, so it cannot be chosen for eviction to make its own room.
  // Nothing is charged here; the caller does that once the picture is complete.
  qvgsMakeRoom(slot.byteSize);
  return qvgsCreatePictureSurface(picture, start);
}

bool GraphicsSystem::qvgsCreatePictureSurface(int32_t picture, SurfaceStart start) {
  if (picture < 1) return false;
  const PictureDefinition& definition = definitions.pictureDefs[static_cast<size_t>(picture)];
  // Every surface lives in memory, so the definition's placement changes nothing.
  std::shared_ptr<PictureSurface> surface = createPictureSurface(definition.width, definition.height, start);
  if (surface == nullptr) return fail(kGraphicsErrorNoSurface, picture);
  // The slot takes the new surface and lets go of its share in any earlier one.
  pictureSlots[static_cast<size_t>(picture)].surface = std::move(surface);
  return true;
}

bool GraphicsSystem::qvgsSetColorKey(int32_t picture, const ColourTriple* key) {
  if (!validPicture(picture)) return false;
  PictureSlot& slot = pictureSlots[static_cast<size_t>(picture)];
  if (key == nullptr) {
    slot.keyActive = 0;
    return true;
  }
  // The slot remembers the key even when there is no surface and the call returns false.
  slot.keyActive = 1;
  slot.keyColour = *key;
  if (slot.surface == nullptr) return false;
  slot.surface->colourKeyed = 1;
  // Packed in the display's format, the same form as the surface's pixels.
  slot.surface->colourKey = packColourTriple(rgb555 != 0, *key);
  return true;
}

bool GraphicsSystem::qvgsSetColorKeyRgb(int32_t picture, uint8_t red, uint8_t green, uint8_t blue) {
  const ColourTriple key{red, green, blue};
  return qvgsSetColorKey(picture, &key);
}

// Without a rectangle the lock covers the whole surface and the pointer is its first pixel. With
// one, the rectangle must lie on the surface and the pointer is its top-left pixel, while the
// pitch remains that of the full surface. Each failure records an error and returns null, leaving
// slot and pitch untouched.
uint16_t* GraphicsSystem::qvgsLockSurface(int32_t picture, const PictureRect* rect, int32_t& pitch) {
  if (!validPicture(picture) || !pictureSlots[static_cast<size_t>(picture)].loaded) {
    fail(kGraphicsErrorNotLoaded, picture);
    return nullptr;
  }
  PictureSlot& slot = pictureSlots[static_cast<size_t>(picture)];
  if (slot.locked) {
    fail(kGraphicsErrorAlreadyLocked, picture);
    return nullptr;
  }
  const PictureRect area = rect != nullptr ? *rect : PictureRect{};
  if (slot.surface == nullptr || (rect != nullptr && !surfaceHolds(*slot.surface, area.left, area.top,
                                                                   area.right - area.left, area.bottom - area.top))) {
    fail(kGraphicsErrorLockFailed, picture);
    return nullptr;
  }
  PictureSurface& surface = *slot.surface;
  slot.locked = 1;
  slot.pitch = surfacePitch(surface);
  // The offset counts 16-bit pixels, not bytes: left 10 and top 2 on a surface 640 wide give 2 x
  // 640 + 10 = 1290.
  slot.pixels = surface.pixels.data() + static_cast<size_t>(area.top) * static_cast<size_t>(surface.width) +
                static_cast<size_t>(area.left);
  slot.lockedRectValid = rect != nullptr ? 1 : 0;
  slot.lockRect = area;
  pitch = slot.pitch;
  return slot.pixels;
}

void GraphicsSystem::qvgsUnlockSurface(int32_t picture) {
  if (!validPicture(picture)) return;
  PictureSlot& slot = pictureSlots[static_cast<size_t>(picture)];
  // Unlocking a picture that is not locked does nothing, so an extra call does no harm.
  if (!slot.loaded || !slot.locked) return;
  slot.locked = 0;
  slot.pixels = nullptr;
}

void GraphicsSystem::qvgsBindScratchPicture(int32_t width, int32_t height, bool keyed,
                                            std::shared_ptr<PictureSurface> surface) {
  // The scratch slot is the last one; qvgsMakeRoom and qvgsAgePictures both stop short of it.
  const int32_t scratch = getPictureCount() - 1;
  if (scratch < 1) return;
  PictureDefinition& definition = definitions.pictureDefs[static_cast<size_t>(scratch)];
  definition.width = width;
  definition.height = height;
  definition.purgeable = 0;
  definition.colourKeyed = keyed ? 1 : 0;
  PictureSlot& slot = pictureSlots[static_cast<size_t>(scratch)];
  slot.surface = std::move(surface);
  slot.loaded = 1;
  slot.locked = 0;
  slot.storageKind = kStorageBlankSurface;
  slot.pitch = width * 2;
  // Borrowed, so nothing is charged to the budget.
  slot.byteSize = 0;
  // The key is written into the borrowed surface itself, so other holders of that surface see it
  // too.
  if (keyed) qvgsSetColorKey(scratch, &kColourKeyTriple);
}

}  // namespace vostrel
