/*
 * Intersects the area inside a frame with the repainted part and makes the result the clip.
 */
#include "ui/controls/inner_area_clip.h"

#include "gfx/presentation/dirty_areas/rect_geometry.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

bool clipToInnerArea(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t width, int32_t height, int32_t partX,
                     int32_t partY, int32_t partW, int32_t partH) {
  // A 100 by 20 field at (10, 10) has its inner area at (12, 11), 96 by 18.
  const PixelRect inner{x + 2, y + 1, width - 4, height - 2};
  const PixelRect clip = rectIntersection(inner, {x + partX, y + partY, partW, partH});
  if (rectIsEmpty(clip)) return false;
  graphics.qvgsSetClipRect(clip.x, clip.y, clip.w, clip.h);
  return true;
}

}  // namespace vostrel
