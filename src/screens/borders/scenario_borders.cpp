/*
 * Shades the map picture outside the scenario window while holding the display lock, then asks for
 * a redraw, which goes out even without ready graphics.
 */
#include "screens/borders/scenario_borders.h"

#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "gfx/system/ready_graphics.h"
#include "loading/outside_shading.h"
#include "rules/map/pictures/map_picture_slots.h"

namespace vostrel {

void drawBorders() {
  if (GraphicsSystem* graphics = readyGraphicsSystem()) {
    const DisplayLock lock(graphics);
    shadeOutsideScenario(false, kMapWorkPicture);
  }
  requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
}

}  // namespace vostrel
