#include "game/overview/overview_area.h"
#include "game/overview/overview_map.h"
#include "gfx/system/ready_graphics.h"
#include "ui/screen/screen_pictures.h"

// The editor's pages point at the hex of the record they edit with an arrow
// on the overview. The arrow's tip is on the hex and its body lies towards
// the middle of the map, so that it stays inside the box.

namespace vostrel {

namespace {

constexpr int32_t kArrowPicture = 17;
constexpr int32_t kArrowWidth = 18;
constexpr int32_t kArrowHeight = 14;
// The four arrows, by the corner their tip is in: left at x 536, right at
// x 555; top at y 1, bottom at y 16.
constexpr int32_t kLeftHalfArrowX = 536;
constexpr int32_t kRightHalfArrowX = 555;
constexpr int32_t kTopHalfArrowY = 1;
constexpr int32_t kBottomHalfArrowY = 16;

}  // namespace

void markOverviewHex(int16_t column, int16_t row) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const OverviewArea area = overviewArea();
  int32_t x = 0;
  int32_t y = 0;
  int32_t columns = 0;
  int32_t rows = 0;
  hexToOverviewPixel(column, row, x, y, columns, rows);
  x += area.screenX;
  y += area.screenY;
  const bool leftHalf = column < columns / 2;
  const bool topHalf = row <= rows / 2;
  const int32_t arrowX = leftHalf ? kLeftHalfArrowX : kRightHalfArrowX;
  const int32_t arrowY = topHalf ? kTopHalfArrowY : kBottomHalfArrowY;
  if (!leftHalf) x -= kArrowWidth;
  if (!topHalf) y -= kArrowHeight;
  int32_t boxX = 0;
  int32_t boxY = 0;
  overviewMapOrigin(boxX, boxY);
  {
    const DisplayLock lock(graphics);
    clearScreenRect(boxX, boxY, kOverviewWidth, kOverviewHeight, true);
    graphics->qvgsBlit(kArrowPicture, arrowX, arrowY, kArrowWidth, kArrowHeight, kScreenWorkPicture, x, y);
    graphics->qvgsInvalidateRect(boxX, boxY, kOverviewWidth, kOverviewHeight);
  }
  // The arrow took the view box's place for good.
  overviewMapState().viewBoxEnabled = 0;
}

}  // namespace vostrel
