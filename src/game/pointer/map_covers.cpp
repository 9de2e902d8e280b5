#include "game/pointer/map_covers.h"

#include "game/view/briefing_boxes.h"
#include "game/view/die_roll_popup.h"
#include "ui/control_table/control_record.h"
#include "ui/interface/interface_manager.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// Edges included, as the screen's own hit test takes them; a control still
// of width 0 was never laid out and shows nothing.
bool screenControlOverMapAt(int32_t x, int32_t y) {
  bool over = false;
  forEachControl(screenState().table, [&](const ControlRecord& control) {
    if (control.kind == kControlMapView || control.drawnState == kControlStateHidden || control.w == 0) return;
    over = over || (x >= control.x && x <= control.x + control.w && y >= control.y && y <= control.y + control.h);
  });
  return over;
}

bool panelOverScreenAt(int32_t x, int32_t y) {
  const InterfaceManager* manager = interfaceManager();
  return manager != nullptr && manager->uiPanelOverScreenAt(x, y);
}

}  // namespace

bool isMapCoveredAt(int32_t x, int32_t y) {
  return panelOverScreenAt(x, y) || screenControlOverMapAt(x, y) || isOnBriefingBoxes(x, y) ||
         isOnDieRollPopup(x, y);
}

}  // namespace vostrel
