/*
 * Paints a fixed square of the counter work picture in the packed colour key, wiping any mark
 * composed there before, and does nothing while no graphics system is ready.
 */
#include "game/markers/contact_mark_box.h"

#include "game/counters/counter_sheets.h"
#include "gfx/system/ready_graphics.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kContactBoxX = 462;
constexpr int32_t kContactBoxY = 97;
constexpr int32_t kContactBoxSide = 26;

}  // namespace

void fillContactMarkBox() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  graphics->qvgsFillRect(kCounterWorkPicture, uiColours().colourKey.packed, kContactBoxX, kContactBoxY, kContactBoxSide,
                         kContactBoxSide, 0);
}

}  // namespace vostrel
