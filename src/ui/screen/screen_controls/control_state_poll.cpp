#include "ui/screen/screen_dispatch.h"

#include "gfx/system/ready_graphics.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/screen_pictures.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// From this many changed controls on, one repaint of the whole screen costs
// less than a rectangle for each.
constexpr int kFullRepaintChanges = 10;

bool needsDrawing(const ControlRecord& control, int16_t state) {
  return (control.flags & kControlRedraw) != 0 || state != control.drawnState;
}

// A status text takes the size of its text; when it narrows, what the wider
// text left must go.
void fitStatusText(ControlRecord& control) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  int16_t width = control.w;
  int16_t height = control.h;
  graphics->qvgsMeasureBitmapText(control.caption != nullptr ? control.caption : "", 0, &width, &height);
  if (width != control.w) {
    const int32_t x = control.x + 4;
    const int32_t y = control.y + 4;
    clearScreenRect(x, y, control.w + 4, control.h + 2, false);
    graphics->qvgsInvalidateRect(x, y, control.w + 4, control.h + 2);
  }
  control.w = width;
  control.h = height;
}

}  // namespace

// The state callback is asked twice per control, once to count and once to
// draw, and must answer the same both times.
void pollControlStates() {
  const ScreenState& state = screenState();
  if (state.active == 0 || state.state == nullptr) return;
  const ScreenStateCallback wantedState = state.state;
  int changes = 0;
  forEachControl(state.table, [&](ControlRecord& control) {
    const int16_t wanted = wantedState(control.id);
    if (wanted != kNoStateWish && needsDrawing(control, wanted)) ++changes;
  });
  const bool fullRepaint = changes >= kFullRepaintChanges;
  forEachControl(state.table, [&](ControlRecord& control) {
    const int16_t wanted = wantedState(control.id);
    if (wanted == kNoStateWish) return;
    control.requestedState = wanted;
    if (!needsDrawing(control, wanted)) return;
    if (control.kind == kControlStatusText) fitStatusText(control);
    drawControl(control, fullRepaint);
  });
  if (!fullRepaint) return;
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
}

}  // namespace vostrel
