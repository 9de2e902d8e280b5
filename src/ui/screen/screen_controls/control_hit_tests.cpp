#include "ui/screen/screen_controls/control_hit_tests.h"

#include "rules/map/map_view_services.h"
#include "ui/input/cursor_shape.h"
#include "ui/services/map_screen_services.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int32_t kArrowCursor = 1;
// The drop-zone and capture panels cover this much of the map window's foot.
constexpr int32_t kMapFootCoveredByPanels = 70;

// Calls `visit(index, control)` for every control of the current table until
// it answers true; returns that index, kNoControlIndex when none did.
template <typename Visit>
int16_t findControlIndex(Visit visit) {
  ControlRecord* table = screenState().table;
  if (table == nullptr) return kNoControlIndex;
  for (int16_t index = 0; table[index].kind != kControlTableEnd; ++index) {
    if (visit(index, table[index])) return index;
  }
  return kNoControlIndex;
}

// Edges included. The map view takes the pointer only while the map is
// shown, and not where a panel covers its foot. A control still of width 0
// was never measured, so never drawn, and takes nothing.
bool controlHoldsPoint(const ControlRecord& control, int32_t x, int32_t y) {
  if (control.w == 0) return false;
  int32_t height = control.h;
  if (control.kind == kControlMapView) {
    if (!mapView().isMapViewActive()) return false;
    if (mapScreen().isDropZonePanelOpen() || mapScreen().isCapturePanelOpen()) height -= kMapFootCoveredByPanels;
  }
  return x >= control.x && x <= control.x + control.w && y >= control.y && y <= control.y + height;
}

// Puts `bit` on the control at the index alone.
void moveFlagTo(uint16_t bit, int16_t index) {
  findControlIndex([&](int16_t at, ControlRecord& control) {
    control.flags = static_cast<uint16_t>(at == index ? control.flags | bit : control.flags & ~bit);
    return false;
  });
}

// Texts only show something; disabled, selected and hidden controls take no hover.
bool takesHover(const ControlRecord& control) {
  return control.kind != kControlStaticText && control.kind != kControlStatusText &&
         control.drawnState == kControlStateNormal;
}

bool isArmed(const ControlRecord& control) { return (control.flags & kControlArmed) != 0; }

}  // namespace

ControlRecord* screenControlAt(int16_t index) {
  if (index < 0) return nullptr;
  const int16_t found = findControlIndex([&](int16_t at, ControlRecord&) { return at == index; });
  return found == kNoControlIndex ? nullptr : &screenState().table[found];
}

int16_t findHoveredControl(int16_t* armed) {
  const int16_t index = findControlIndex([](int16_t, ControlRecord& control) {
    return (control.flags & kControlHover) != 0 && control.drawnState == kControlStateNormal;
  });
  if (armed != nullptr) {
    const ControlRecord* control = screenControlAt(index);
    *armed = control == nullptr ? int16_t{-1} : static_cast<int16_t>(isArmed(*control) ? 1 : 0);
  }
  return index;
}

int16_t findControlUnderEvent(const InputEvent& event) { return findControlIndexAt(event.x, event.y); }

int16_t findControlIndexAt(int32_t x, int32_t y) {
  return findControlIndex([&](int16_t, ControlRecord& control) {
    return control.drawnState != kControlStateHidden && controlHoldsPoint(control, x, y);
  });
}

int16_t findControlAt(int32_t& picture, int32_t& x, int32_t& y) {
  const ControlRecord* control = screenControlAt(findControlIndexAt(x, y));
  if (control == nullptr) return -1;
  picture = screenState().buttonPicture;
  x = control->cellX;
  y = control->cellY;
  return control->id;
}

void setHoverControl(int16_t index) { moveFlagTo(kControlHover, index); }

void setArmedControl(int16_t index) { moveFlagTo(kControlArmed, index); }

void trackControlHover(const InputEvent& event) {
  const int16_t pressed = screenState().pressedIndex;
  const int16_t previous = findHoveredControl();
  ControlRecord* previousControl = screenControlAt(previous);
  const bool previousArmed = previousControl != nullptr && isArmed(*previousControl);
  // Nothing changes while the pointer stays on the hovered control, even
  // where another one overlaps it.
  if (previousControl != nullptr && controlHoldsPoint(*previousControl, event.x, event.y)) return;
  bool wantsArrow = true;
  bool found = false;
  // Stops the scan when the hover must stay where it is.
  const int16_t stoppedAt = findControlIndex([&](int16_t index, ControlRecord& control) {
    if (!takesHover(control) || !controlHoldsPoint(control, event.x, event.y)) return false;
    if (pressed != kNoControlIndex && pressed != index) return true;
    if (previousArmed && !isArmed(control)) return false;
    found = true;
    setHoverControl(index);
    // Coming back onto the button still held down arms it again.
    if (index == pressed) setArmedControl(index);
    // The map and the file list choose their own pointer shapes.
    if (control.kind == kControlMapView || control.kind == kControlFileList) {
      wantsArrow = false;
    } else {
      drawControl(control, false);
    }
    // Of overlapping controls the last in the table keeps the hover.
    return false;
  });
  if (stoppedAt != kNoControlIndex) return;
  if (screenState().pointerMode == 0 && wantsArrow && !mapScreen().isPointerInPlacementPanel(event.x, event.y)) {
    setCursorShape(kArrowCursor);
  }
  if (!found) {
    setHoverControl(kNoControlIndex);
    setArmedControl(kNoControlIndex);
  }
  if (previousControl != nullptr && previousControl->kind != kControlMapView) drawControl(*previousControl, false);
}

}  // namespace vostrel
