/*
 * Opens and closes interface panels, keeping the open ones packed at the front of openPanels in
 * the order they were opened, with openCount as their number. Opening checks the panel and its
 * controls first, then gives each control an overlay and fades the overlays in. Closing deletes
 * those overlays, resets the controls and takes the panel out of the list.
 */
#include <algorithm>

#include "gfx/system/graphics_system.h"
#include "ui/control_draw_contexts.h"
#include "ui/custom_element_drawer.h"
#include "ui/interface_manager.h"

namespace vostrel {

namespace {

// Controls whose overlays this toolkit can make so far.
bool canDraw(const PanelControl& control) {
  return control.element != nullptr && control.element->kind == kElementCustom;
}

// The control's overlay content; a refused look draws nothing.
OverlayAttributes controlContent(PanelControl& control, bool& transparent) {
  OverlayAttributes content;
  transparent = false;
  // Only the callback look registers a draw context, which uiClosePanel forgets again; other looks
  // pass -1 as the handle.
  const int32_t handle = control.element->look == kLookCustomCallback ? registerControlDrawContext(control) : -1;
  if (!uiChooseCustomDrawer(control, handle, content, transparent)) {
    content = {};
    content.kind = kOverlayDrawing;
  }
  return content;
}

}  // namespace

bool InterfaceManager::uiIsPanelOpen(int32_t panel) const {
  // The search stops at openCount because slots behind it can be null, and the test reads
  // open->id.
  return std::any_of(openPanels.begin(), openPanels.begin() + openCount,
                     [panel](const QviPanel* open) { return open->id == panel; });
}

bool InterfaceManager::uiOpenPanel(int32_t panelIndex, int32_t x, int32_t y, int32_t z, PanelCallback callback) {
  QviPanel* panel = uiGetPanel(panelIndex);
  if (graphics == nullptr || panel == nullptr || openCount == kMaxOpenPanels || uiIsPanelOpen(panel->id)) return false;
  // Checked before anything is changed, so one control that cannot be drawn refuses the whole
  // panel and leaves nothing half built.
  if (!std::all_of(panel->controls.begin(), panel->controls.end(), canDraw)) return false;
  openPanels[static_cast<size_t>(openCount++)] = panel;
  for (PanelControl& control : panel->controls) {
    control.partner = nullptr;
    control.manager = this;
    bool transparent = false;
    const OverlayAttributes content = controlContent(control, transparent);
    control.overlay = graphics->qvgsCreateOverlay(x + control.x, y + control.y, control.element->width,
                                                  control.element->height, transparent, z + control.z, false,
                                                  content, 0, 0, 0, 0);
  }
  panel->visible = true;
  panel->x = x;
  panel->y = y;
  panel->z = z;
  panel->callback = callback;
  // A second pass, so that no overlay fades in before creation has been tried for all of them.
  for (PanelControl& control : panel->controls) {
    if (control.overlay >= 0) graphics->qvgsFadeInOverlay(control.overlay, kFadeNone, 0);
    control.shown = true;
  }
  return true;
}

bool InterfaceManager::uiClosePanel(int32_t panelIndex) {
  QviPanel** const open = openPanels.data();
  QviPanel** const end = open + openCount;
  QviPanel** const found = std::find_if(open, end, [panelIndex](const QviPanel* p) { return p->id == panelIndex; });
  if (found == end) return false;
  QviPanel& panel = **found;
  for (PanelControl& control : panel.controls) {
    control.textBuffer = {};
    control.listBuffer = {};
    forgetControlDrawContext(control);
    if (control.overlay >= 0) {
      graphics->qvgsFadeOutOverlay(control.overlay, kFadeNone, 0, false);
      graphics->qvgsDeleteOverlay(control.overlay);
    }
    control.overlay = -1;
    control.shown = false;
  }
  // Panels opened later move down one slot and keep their order: with three open, closing slot 0
  // moves slots 1 and 2 to 0 and 1, and slot 2 becomes null.
  std::copy(found + 1, end, found);
  openPanels[static_cast<size_t>(--openCount)] = nullptr;
  return true;
}

// Working from the last slot leaves nothing to shift. Each id comes from the list itself, so every
// call finds a panel and lowers openCount.
void InterfaceManager::closeAllPanels() {
  while (openCount > 0) uiClosePanel(openPanels[static_cast<size_t>(openCount - 1)]->id);
}

}  // namespace vostrel
