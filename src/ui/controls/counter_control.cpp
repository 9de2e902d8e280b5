#include <algorithm>
#include <string>

#include "gfx/presentation/dirty_areas/rect_geometry.h"
#include "gfx/system/graphics_system.h"
#include "ui/control_table/control_draw_contexts.h"
#include "ui/controls/passive_controls.h"

namespace vostrel {

namespace {

// The gauge picture holds the empty gauge and the full one side by side
// (growing downward) or one above the other (growing rightward).
enum class GaugeGrowth { downward, rightward };

// Where in the gauge picture each copy comes from.
struct GaugeCopies {
  PixelRect empty;
  PixelRect filled;
};

// The pixels per percent are taken whole before they are multiplied, so a
// gauge shorter than 100 pixels never fills.
GaugeCopies gaugeCopies(GaugeGrowth growth, int32_t width, int32_t height, int32_t percent) {
  if (growth == GaugeGrowth::downward) {
    const int32_t half = width / 2;
    return {{0, 0, half, height}, {half, 0, half, height / 100 * percent}};
  }
  const int32_t half = height / 2;
  return {{0, 0, width, half}, {0, half, width / 100 * percent, half}};
}

void drawGauge(GaugeGrowth growth, int32_t destination, int32_t x, int32_t y, const PanelControl& control,
               GraphicsSystem& graphics) {
  const QviCounterFields& counter = control.element->counter;
  int32_t width = 0;
  int32_t height = 0;
  // A picture that cannot be loaded has no size to divide and nothing to copy.
  if (!graphics.qvgsGetPictureDims(counter.pictureSlot, width, height)) return;
  // A value past the ends would copy from outside the gauge's half.
  const GaugeCopies copies = gaugeCopies(growth, width, height, std::clamp(control.value, 0, 100));
  const int32_t gaugeX = x + counter.pictureX;
  const int32_t gaugeY = y + counter.pictureY;
  for (const PixelRect& source : {copies.empty, copies.filled}) {
    if (rectIsEmpty(source)) continue;
    graphics.qvgsTrans(counter.pictureSlot, source.x, source.y, source.w, source.h, destination, gaugeX, gaugeY);
  }
}

void drawCounter(GaugeGrowth growth, int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY,
                 int32_t partW, int32_t partH, const PanelControl& control, GraphicsSystem& graphics) {
  if (control.state != kControlNormal && control.state != kControlDisabled) return;
  const QviCounterFields& counter = control.element->counter;
  graphics.qvgsSetClipRect(x + partX, y + partY, partW, partH);
  drawGauge(growth, destination, x, y, control, graphics);
  const std::string figure = std::to_string(control.value) + "%";
  graphics.qvgsDrawTextLeftAt(counter.figureFont, destination, x + counter.figureX, y + counter.figureY,
                              figure.c_str());
  graphics.qvgsSetClipRect(0, 0, 0, 0);
}

}  // namespace

bool uiInitCounter(PanelControl& control) {
  control.value = 0;
  control.state = kControlNormal;
  control.enabled = false;
  return true;
}

bool uiChooseCounterDrawer(QviPanel& /*panel*/, PanelControl& control, OverlayAttributes& content,
                           bool& transparent) {
  switch (control.element->counter.drawer) {
    case kCounterVertical: content = controlDrawing<uiDrawVerticalCounter>(control); break;
    case kCounterHorizontal: content = controlDrawing<uiDrawHorizontalCounter>(control); break;
    default: return false;
  }
  transparent = true;
  return true;
}

void uiDrawVerticalCounter(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                           int32_t partH, PanelControl& control, GraphicsSystem& graphics) {
  drawCounter(GaugeGrowth::downward, destination, x, y, partX, partY, partW, partH, control, graphics);
}

void uiDrawHorizontalCounter(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                             int32_t partH, PanelControl& control, GraphicsSystem& graphics) {
  drawCounter(GaugeGrowth::rightward, destination, x, y, partX, partY, partW, partH, control, graphics);
}

}  // namespace vostrel
