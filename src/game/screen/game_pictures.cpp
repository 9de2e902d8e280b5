/*
 * Sets a picture slot's source before asking for the load, because the load call is given only the
 * slot number.
 */
#include "game/screen/game_pictures.h"

#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

constexpr const char* kGamePictureArchive = "GamePicts.qvr";

}  // namespace

bool loadGamePicture(int32_t picture, const char* entry) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  // Returns before any slot's source has been changed.
  if (graphics == nullptr) return false;
  graphics->qvgsSetPictureSource(picture, entry, kGamePictureArchive);
  return graphics->qvgsEnsurePicture(picture);
}

}  // namespace vostrel
