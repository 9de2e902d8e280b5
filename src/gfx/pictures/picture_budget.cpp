#include "gfx/system/graphics_system.h"

namespace vostrel {

void GraphicsSystem::qvgsMakeRoom(int64_t bytes) {
  // The back buffer and the scratch slot are never candidates.
  const int32_t lastCandidate = getPictureCount() - 2;
  while (int64_t{pictureBytesInUse} + bytes > pictureBudget) {
    int32_t chosen = -1;
    int32_t bestScore = -20;
    for (int32_t picture = 1; picture <= lastCandidate; ++picture) {
      const PictureSlot& slot = pictureSlots[static_cast<size_t>(picture)];
      const PictureDefinition& definition = definitions.pictureDefs[static_cast<size_t>(picture)];
      if (!definition.purgeable || !slot.loaded) continue;
      const int32_t score = slot.age + evictionPriority(definition.evictionClass);
      // Only a strictly higher score wins, so ties go to the lowest number.
      if (score > bestScore) {
        bestScore = score;
        chosen = picture;
      }
    }
    // With nothing left to evict the new picture goes over the budget.
    if (chosen < 0) return;
    qvgsUnloadPicture(chosen);
  }
}

bool GraphicsSystem::qvgsUnloadPicture(int32_t picture) {
  if (!validPicture(picture)) return true;
  PictureSlot& slot = pictureSlots[static_cast<size_t>(picture)];
  if (!slot.loaded) return true;
  slot.surface.reset();
  slot.image = {};
  slot.pixels = nullptr;
  slot.locked = 0;
  slot.loaded = 0;
  pictureBytesInUse -= slot.byteSize;
  return true;
}

void GraphicsSystem::qvgsAgePictures() {
  for (int32_t picture = 1; picture <= getPictureCount() - 2; ++picture) {
    PictureSlot& slot = pictureSlots[static_cast<size_t>(picture)];
    if (slot.loaded && definitions.pictureDefs[static_cast<size_t>(picture)].purgeable) ++slot.age;
  }
}

void GraphicsSystem::chargePicture(PictureSlot& slot) { pictureBytesInUse += slot.byteSize; }

}  // namespace vostrel
