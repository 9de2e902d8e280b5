/*
 * Opens, closes, moves, shows and hides panels, keeping the open ones in the first openCount slots
 * of openPanels. Opening checks everything first, then gives each control a draw handle, its
 * starting state and buffers and an overlay, links scroll bars with their partners, and fades the
 * overlays in. Closing takes this apart: input references to the panel are cleared, handles
 * forgotten, overlays deleted, buffers emptied and the slot removed. Hiding only fades the
 * overlays out, so a hidden panel still counts as open.
 */
#include <algorithm>
#include <string_view>

#include "gfx/system/graphics_system.h"
#include "ui/controls/button_controls.h"
#include "ui/control_table/control_draw_contexts.h"
#include "ui/controls/custom_element_drawer.h"
#include "ui/interface/interface_manager.h"
#include "ui/controls/passive_controls.h"
#include "ui/controls/scroll_bar_control.h"
#include "ui/controls/scrolling_text_control.h"
#include "ui/controls/text_entry_control.h"

namespace vostrel {

namespace {

// The drawer choice of each element kind; null for a kind nothing draws.
DrawerChoice drawerChoiceFor(int32_t kind) {
  switch (kind) {
    case kElementButton: return uiChooseButtonDrawer;
    case kElementTextEntry: return uiChooseTextEntryDrawer;
    case kElementScrollBar: return uiChooseScrollBarDrawer;
    case kElementScrollingText: return uiChooseScrollingTextDrawer;
    case kElementTextLabel: return uiChooseTextLabelDrawer;
    case kElementCounter: return uiChooseCounterDrawer;
    case kElementFrame: return uiChooseFrameDrawer;
    case kElementCustom: return uiChooseCustomDrawer;
    default: return nullptr;
  }
}

// An 80-byte text holding `text` (cut to 79 characters); empty when `text` is null.
std::vector<char> controlText(const char* text) {
  std::vector<char> buffer(kControlTextBytes, '\0');
  if (text != nullptr) {
    // The buffer starts as 80 zeros and at most 79 are overwritten, so the text is terminated even
    // when cut. The source must be terminated too, as its length is found by scanning.
    const std::string_view kept = std::string_view(text).substr(0, kControlTextBytes - 1);
    std::copy(kept.begin(), kept.end(), buffer.begin());
  }
  return buffer;
}

// The kind's own starting state and buffers, before the overlay is made.
void setUpControl(PanelControl& control) {
  // Needs a resolved element; uiOpenPanel refuses panels with a null one before it gets here.
  const QviElement& element = *control.element;
  switch (element.kind) {
    case kElementButton:
      uiInitButtonControl(control);
      control.textBuffer = controlText(element.caption);
      break;
    case kElementTextEntry:
      uiInitTextEntry(control);
      // Each control gets its own copy, because the element is a template that several controls
      // may share.
      control.textBuffer = controlText(element.textArea.data());
      break;
    case kElementScrollBar: uiInitScrollBar(control); break;
    case kElementScrollingText: uiInitScrollingText(control); break;
    case kElementTextLabel:
      control.textBuffer = controlText(element.labelText.data());
      control.value = 0;
      break;
    case kElementCounter: uiInitCounter(control); break;
    default: break;
  }
}

// The control of the panel with the element id and the number; null when none.
PanelControl* controlOfPanel(QviPanel& panel, int32_t elementId, int32_t number) {
  const auto found = std::find_if(panel.controls.begin(), panel.controls.end(), [&](const PanelControl& control) {
    return control.elementId == elementId && control.number == number;
  });
  // Points into the panel's vector, so it holds only as long as the vector is not resized.
  return found == panel.controls.end() ? nullptr : &*found;
}

// The scroll bar that the control's element asks to be linked with, if any.
PanelControl* linkedScrollBar(QviPanel& panel, const PanelControl& control) {
  const QviElement& element = *control.element;
  if (element.kind == kElementScrollingText && element.scrollingText.linked) {
    // The bar must carry the control's own number: list number 2 pairs with bar number 2, so
    // repeated copies of a list and bar in one panel stay apart.
    return controlOfPanel(panel, element.scrollingText.linkedScrollBarId, control.number);
  }
  // A text entry needs both flags; linked alone gives it no bar.
  if (element.kind == kElementTextEntry && element.textEntry.numeric && element.textEntry.linked) {
    return controlOfPanel(panel, element.textEntry.linkedScrollBarId, control.number);
  }
  return nullptr;
}

// A linked bar is disabled: its partner drives it.
void linkPartners(QviPanel& panel) {
  for (PanelControl& control : panel.controls) {
    PanelControl* bar = linkedScrollBar(panel, control);
    if (bar == nullptr) continue;
    // The link goes both ways. If two controls find the same bar, both point to it, but the bar
    // points back only to the later one.
    control.partner = bar;
    bar->partner = &control;
    bar->state = kControlDisabled;
    bar->enabled = false;
  }
}

}  // namespace

// Matches the argument with the id of each open panel, not with a position in the panel table.
QviPanel* InterfaceManager::openPanel(int32_t panel) const {
  const auto end = openPanels.begin() + openCount;
  const auto found = std::find_if(openPanels.begin(), end, [panel](const QviPanel* open) { return open->id == panel; });
  return found == end ? nullptr : *found;
}

bool InterfaceManager::uiIsPanelOpen(int32_t panel) const { return openPanel(panel) != nullptr; }

bool InterfaceManager::uiOpenPanel(int32_t panelIndex, int32_t x, int32_t y, int32_t z, PanelCallback callback) {
  QviPanel* panel = uiGetPanel(panelIndex);
  // All refusals come before the first change, so a false result leaves nothing to undo. The null
  // test must precede the use of panel->id, and the id test keeps ids unique on the stack.
  if (graphics == nullptr || panel == nullptr || openCount == kMaxOpenPanels || uiIsPanelOpen(panel->id)) return false;
  if (std::any_of(panel->controls.begin(), panel->controls.end(),
                  [](const PanelControl& control) { return control.element == nullptr; })) {
    return false;
  }
  openPanels[static_cast<size_t>(openCount++)] = panel;
  for (PanelControl& control : panel->controls) {
    // Clears a link left from an earlier opening.
    control.partner = nullptr;
    control.manager = this;
    // The overlay's drawing finds the control by this handle, so it is registered before the
    // overlay is made.
    control.drawHandle = registerControlDrawContext(control);
    setUpControl(control);
    const DrawerChoice choose = drawerChoiceFor(control.element->kind);
    if (choose == nullptr) {
      // A control without a drawer stays in the panel with overlay -1, which is why every later
      // overlay call tests for >= 0.
      control.overlay = -1;
      continue;
    }
    OverlayAttributes content = nothingDrawn();
    bool transparent = false;
    // A refused choice discards whatever was put into content; the overlay is still created at the
    // element's size.
    if (!choose(*panel, control, content, transparent)) content = nothingDrawn();
    // Control positions are relative to the panel: a panel at x 100 with a control at x 20 puts
    // the overlay at 120, and z adds up likewise.
    control.overlay = graphics->qvgsCreateOverlay(x + control.x, y + control.y, control.element->width,
                                                  control.element->height, transparent, z + control.z, false,
                                                  content, 0, 0, 0, 0);
  }
  panel->visible = true;
  panel->x = x;
  panel->y = y;
  panel->z = z;
  panel->callback = callback;
  // Must follow the loop above, which resets partner on every control and would wipe the link of a
  // bar that comes later in the panel.
  linkPartners(*panel);
  for (PanelControl& control : panel->controls) {
    if (control.overlay >= 0) graphics->qvgsFadeInOverlay(control.overlay, kFadeNone, 0);
    control.shown = true;
  }
  return true;
}

bool InterfaceManager::uiClosePanel(int32_t panelIndex) {
  QviPanel* panel = openPanel(panelIndex);
  if (panel == nullptr) return false;
  // The input state may still refer to controls of this panel, so those references go before the
  // controls are taken down.
  for (ControlReference* reference : {&input.focus, &input.capture, &input.armed, &input.highlighted}) {
    if (reference->belongsTo(*panel)) reference->clear();
  }
  for (PanelControl& control : panel->controls) {
    // Once the handle is forgotten and the overlay deleted, the render
    // thread can no longer reach the control, so its buffers may go.
    forgetControlDrawContext(control);
    control.drawHandle = -1;
    if (control.overlay >= 0) {
      graphics->qvgsFadeOutOverlay(control.overlay, kFadeNone, 0, false);
      graphics->qvgsDeleteOverlay(control.overlay);
    }
    control.overlay = -1;
    control.shown = false;
    control.textBuffer = {};
    control.listBuffer = {};
  }
  QviPanel** const open = openPanels.data();
  QviPanel** const end = open + openCount;
  QviPanel** const found = std::find(open, end, panel);
  // Closes the gap and keeps the opening order: with A, B, C open, closing B gives A, C, C, and
  // the next line clears the last slot.
  std::copy(found + 1, end, found);
  openPanels[static_cast<size_t>(--openCount)] = nullptr;
  return true;
}

bool InterfaceManager::uiMovePanel(int32_t panelIndex, int32_t x, int32_t y) {
  QviPanel* panel = openPanel(panelIndex);
  if (panel == nullptr) return false;
  panel->x = x;
  panel->y = y;
  for (const PanelControl& control : panel->controls) {
    // Computed from the stored offset, not the overlay's current place, so repeated moves do not
    // add up. The z stays as opened.
    if (control.overlay >= 0) graphics->qvgsMoveOverlay(control.overlay, x + control.x, y + control.y);
  }
  return true;
}

bool InterfaceManager::uiHidePanel(int32_t panelIndex, int32_t fade, int32_t duration, bool remove) {
  QviPanel* panel = openPanel(panelIndex);
  if (panel == nullptr) return false;
  for (PanelControl& control : panel->controls) {
    if (control.overlay >= 0) graphics->qvgsFadeOutOverlay(control.overlay, fade, duration, false);
    control.shown = false;
  }
  panel->visible = false;
  // remove takes effect only without a fade, as closing deletes the overlays at once. After any
  // other fade the panel stays on the stack until uiClosePanel is called.
  if (remove && fade == kFadeNone) uiClosePanel(panelIndex);
  return true;
}

// Works only on an open panel and marks all its controls shown, leaving their state values alone.
bool InterfaceManager::uiShowPanel(int32_t panelIndex, int32_t fade, int32_t duration) {
  QviPanel* panel = openPanel(panelIndex);
  if (panel == nullptr) return false;
  for (PanelControl& control : panel->controls) {
    if (control.overlay >= 0) graphics->qvgsFadeInOverlay(control.overlay, fade, duration);
    control.shown = true;
  }
  panel->visible = true;
  return true;
}

// Closes from the top, so no entries have to shift; each close lowers openCount, which ends the
// loop.
void InterfaceManager::closeAllPanels() {
  while (openCount > 0) uiClosePanel(openPanels[static_cast<size_t>(openCount - 1)]->id);
}

}  // namespace vostrel
