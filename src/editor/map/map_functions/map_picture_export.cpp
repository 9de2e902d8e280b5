/*
 * Scales the map drawn from the terrain into the work picture, writes that to a file and then
 * loads the ground picture again. The work picture is borrowed for this, so the display lock is
 * held from the size check until the reload is done.
 */
#include "editor/map/map_functions/map_picture_export.h"

#include "data/files/scenario_file_io.h"
#include "editor/map/map_ground_mode.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr float kExportLongSide = 800.0F;
constexpr int32_t kExportWidthStep = 8;

// The export is put together in the map work picture, which is rebuilt from
// the ground after; false when the picture could not be written.
bool writeScaledMap(GraphicsSystem& graphics, int32_t width, int32_t height) {
  const MapExportSize size = mapExportSize(width, height);
  graphics.qvgsUnloadPicture(kMapWorkPicture);
  if (!graphics.qvgsCreateBlankPicture(kMapWorkPicture, size.width, size.height) ||
      !graphics.qvgsEnsurePicture(kGoodGroundMapPicture)) {
    return true;
  }
  graphics.qvgsFillRect(kMapWorkPicture, uiColours().colourBlack.packed, -1, -1, -1, -1, 0);
  graphics.qvgsStretchBlit(kGoodGroundMapPicture, 0, 0, width, height, kMapWorkPicture, 0, 0, size.width,
                           size.height);
  // The failure is noted only when the dump did not succeed, and that call's answer then becomes
  // the result.
  return graphics.qvgsDumpPicture(kMapWorkPicture, -1, 0, 0, 0, kMapExportFile) ||
         noteDataFileSystemFailure(kMapExportFile);
}

}  // namespace

// Both sizes must be above zero, which exportMapPicture checks first. The scale is tried on the
// width and redone on the height if that comes out too tall: 1000 x 1600 gives 1.25, then 2, so
// 500 x 800, with the width rounded up to 504.
MapExportSize mapExportSize(int32_t width, int32_t height) {
  float scale = static_cast<float>(width) / kExportLongSide;
  if (static_cast<float>(height) / scale >= kExportLongSide) scale = static_cast<float>(height) / kExportLongSide;
  const auto scaledWidth = static_cast<int32_t>(static_cast<float>(width) / scale);
  return {(scaledWidth + kExportWidthStep - 1) / kExportWidthStep * kExportWidthStep,
          static_cast<int32_t>(static_cast<float>(height) / scale)};
}

bool exportMapPicture() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return true;
  bool written = true;
  {
    const DisplayLock lock(graphics);
    int32_t width = 0;
    int32_t height = 0;
    if (!graphics->qvgsGetPictureDims(kGoodGroundMapPicture, width, height) || width <= 0 || height <= 0) {
      return true;
    }
    written = writeScaledMap(*graphics, width, height);
    // Runs after a failed write too, since the work picture has been replaced by then.
    loadGroundMapPicture(getMapGroundMode(), true, false);
  }
  graphics->qvgsInvalidateScreen(0);
  return written;
}

}  // namespace vostrel
