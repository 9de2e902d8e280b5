/*
 * Sets the slot's source first, so that qvgsEnsurePicture, whose answer is returned, works on the
 * new entry.
 */
#include "ui/screen/editor_pictures.h"

#include "gfx/system/ready_graphics.h"

namespace vostrel {

bool loadEditorPicture(int32_t picture, const char* entry) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return false;
  graphics->qvgsSetPictureSource(picture, entry, kEditorPictureArchive);
  return graphics->qvgsEnsurePicture(picture);
}

}  // namespace vostrel
