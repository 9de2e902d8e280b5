#include "rules/map/pictures/ground_map_picture.h"

#include "data/records/game_state.h"
#include "rules/map/map_view_services.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

int16_t shownCondition = kNoGroundPictureShown;
EditorGroundModeSource editorGroundMode = nullptr;

int32_t mapPictureOfCondition(int groundCondition) {
  return groundCondition == kConditionGood ? kGoodGroundMapPicture : kBadGroundMapPicture;
}

// The work picture is freed and made anew at the map picture's size, since
// the two grounds of a scenario need not be painted at the same size.
bool copyMapPicture(GraphicsSystem& graphics, int32_t source) {
  const DisplayLock lock(&graphics);
  int32_t width = 0;
  int32_t height = 0;
  if (!graphics.qvgsGetPictureDims(source, width, height) || width <= 0 || height <= 0) return false;
  graphics.qvgsUnloadPicture(kMapWorkPicture);
  if (!graphics.qvgsCreateBlankPicture(kMapWorkPicture, width, height)) return false;
  // Making room for the work picture may have evicted the map picture.
  if (!graphics.qvgsEnsurePicture(source)) return false;
  return graphics.qvgsBlitFast(source, 0, 0, width, height, kMapWorkPicture, 0, 0);
}

}  // namespace

void loadGroundMapPicture(int groundCondition, bool force, bool skipNames) {
  if (editorGroundMode != nullptr) groundCondition = editorGroundMode();
  if (!force && groundCondition == shownCondition) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr && !copyMapPicture(*graphics, mapPictureOfCondition(groundCondition))) return;
  shownCondition = static_cast<int16_t>(groundCondition);
  if (!skipNames) mapView().drawObjectiveNames(true);
}

void forgetGroundMapPicture() { shownCondition = kNoGroundPictureShown; }

int16_t groundPictureShown() { return shownCondition; }

void setEditorGroundModeSource(EditorGroundModeSource source) { editorGroundMode = source; }

}  // namespace vostrel
