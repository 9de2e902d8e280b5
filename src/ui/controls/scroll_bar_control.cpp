/*
 * Turns a scroll bar's value and state into cells copied from one picture, and uses the same
 * measures to tell which part lies under a point, so drawing and hit testing agree. The functions
 * that take panel and element ids look the bar up and pass it to those that take the control
 * itself. A new value is stored, repainted and handed to the partner, but the state stays as it
 * was. A caller that wants the arrows to follow the value asks for the normal state afterwards, as
 * a linked text entry does.
 */
#include "ui/controls/scroll_bar_control.h"

#include <cstdio>
#include <optional>

#include "gfx/system/graphics_system.h"
#include "ui/control_table/control_draw_contexts.h"
#include "ui/control_table/control_repaint.h"
#include "ui/interface/interface_manager.h"
#include "ui/input/panel_input_state.h"

namespace vostrel {

namespace {

// A bar's measures: s is its thickness (the side of each square cell), L its
// length; the picture holds the track, then seven cells along the bar.
struct BarGeometry {
  bool vertical = true;
  int32_t thickness = 0;
  int32_t length = 0;
};

// A vertical element 16 wide and 200 high has thickness 16 and length 200; a horizontal one swaps
// the two sides.
BarGeometry geometryOf(const QviElement& element, bool vertical) {
  return vertical ? BarGeometry{true, element.width, element.height}
                  : BarGeometry{false, element.height, element.width};
}

BarGeometry geometryOf(const PanelControl& bar) {
  return geometryOf(*bar.element, bar.element->look == kLookVerticalScrollBar);
}

// The cells of the bar's picture, after the track.
constexpr int32_t kThumbCell = 0;
constexpr int32_t kDecreaseCell = 1;
constexpr int32_t kDecreasePressedCell = 2;
constexpr int32_t kDecreaseDisabledCell = 3;
constexpr int32_t kIncreaseCell = 4;
constexpr int32_t kIncreasePressedCell = 5;
constexpr int32_t kIncreaseDisabledCell = 6;

// What a state shows over the track.
struct BarLook {
  bool thumb = true;
  int32_t decreaseCell = kDecreaseCell;
  int32_t increaseCell = kIncreaseCell;
};

// Nothing for a state the bar does not draw.
std::optional<BarLook> barLookFor(int32_t state) {
  // Holding the track or the thumb changes no cell, so those states share the normal look. Only
  // the disabled look drops the thumb.
  switch (state) {
    case kControlNormal:
    case kScrollTrackAfterHeld:
    case kScrollTrackBeforeHeld:
    case kScrollThumbHeld: return BarLook{};
    case kControlDisabled: return BarLook{false, kDecreaseDisabledCell, kIncreaseDisabledCell};
    case kScrollIncreaseHeld: return BarLook{true, kDecreaseCell, kIncreasePressedCell};
    case kScrollDecreaseHeld: return BarLook{true, kDecreasePressedCell, kIncreaseCell};
    case kScrollAtMinimum: return BarLook{true, kDecreaseDisabledCell, kIncreaseCell};
    case kScrollAtMaximum: return BarLook{true, kDecreaseCell, kIncreaseDisabledCell};
    default: return std::nullopt;
  }
}

// How far the thumb can travel: the length less the two arrows and itself.
int32_t thumbTravel(const BarGeometry& geometry) { return geometry.length - 3 * geometry.thickness; }

// The range counts both ends, so the division alone would stop short of the far arrow; the test
// against the maximum closes that gap. With thickness 16, length 200 and range 0 to 9, the travel
// is 152: value 5 gives 152 * 5 / 10 = 76, and value 9 gives 152. Values outside the range, which
// the setter accepts, rest at the nearer end. Past both tests the value lies strictly inside the
// range, so the divisor is at least 3.
int32_t thumbOffset(const PanelControl& bar, const BarGeometry& geometry) {
  const QviScrollBarFields& range = bar.element->scrollBar;
  if (bar.value <= range.minimum) return 0;
  if (bar.value >= range.maximum) return thumbTravel(geometry);
  // 64-bit: the span of a full 32-bit range does not fit in 32 bits.
  const int64_t steps = int64_t{range.maximum} - range.minimum + 1;
  return static_cast<int32_t>(int64_t{thumbTravel(geometry)} * (int64_t{bar.value} - range.minimum) / steps);
}

// Copies one square cell of the picture, with its colour key, to `along`
// pixels down (or across) the bar.
void drawCell(GraphicsSystem& graphics, int32_t picture, const BarGeometry& geometry, int32_t cell, int32_t destination,
              int32_t x, int32_t y, int32_t along) {
  const int32_t s = geometry.thickness;
  // With length 200 and thickness 16, cell 4 starts at 200 + 4 * 16 = 264.
  const int32_t cellStart = geometry.length + cell * s;
  if (geometry.vertical) {
    graphics.qvgsTrans(picture, 0, cellStart, s, s, destination, x, y + along);
  } else {
    graphics.qvgsTrans(picture, cellStart, 0, s, s, destination, x + along, y);
  }
}

void drawScrollBar(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                   int32_t partH, const PanelControl& bar, GraphicsSystem& graphics, bool vertical) {
  const std::optional<BarLook> look = barLookFor(bar.state);
  if (!look) return;
  const BarGeometry geometry = geometryOf(*bar.element, vertical);
  const int32_t s = geometry.thickness;
  const int32_t picture = bar.element->scrollBar.pictureSlot;
  // The whole bar is drawn on each call, and the clip limits it to the part being repainted. The
  // track goes first because the cells lie over it.
  graphics.qvgsSetClipRect(x + partX, y + partY, partW, partH);
  graphics.qvgsTrans(picture, 0, 0, bar.element->width, bar.element->height, destination, x, y);
  if (look->thumb) drawCell(graphics, picture, geometry, kThumbCell, destination, x, y, s + thumbOffset(bar, geometry));
  drawCell(graphics, picture, geometry, look->decreaseCell, destination, x, y, 0);
  drawCell(graphics, picture, geometry, look->increaseCell, destination, x, y, geometry.length - s);
  graphics.qvgsSetClipRect(0, 0, 0, 0);
}

// States in which the bar answers the pointer and the keys.
bool enablesBar(int32_t state) {
  // The held states are tested as one run, from 4 to 8, so this relies on their numbers staying
  // next to each other.
  return state == kControlNormal || (state >= kScrollTrackAfterHeld && state <= kScrollDecreaseHeld) ||
         state == kScrollAtMinimum || state == kScrollAtMaximum;
}

// Runs `change` on the scroll bar of the panel with those ids; false when
// there is no such bar.
template <typename Change>
bool changeScrollBar(InterfaceManager& manager, int32_t panel, int32_t elementId, int32_t number, Change change) {
  PanelControl* bar = manager.uiFindControl(panel, elementId, number);
  // The kind is checked before the change runs, because the change reads the element's scroll-bar
  // fields.
  if (bar == nullptr || bar->element == nullptr || bar->element->kind != kElementScrollBar) return false;
  change(*bar);
  return true;
}

// A numeric entry shows the bar's value as long as the entry would accept it.
void showValueInEntry(PanelControl& entry, int32_t value) {
  const QviTextEntryFields& range = entry.element->textEntry;
  // For an entry that takes 0 to 100, a bar value of 150 leaves the old text standing. The size
  // test keeps out an entry whose buffer was never allocated.
  if (value >= range.minimum && value <= range.maximum && entry.textBuffer.size() >= kControlTextBytes) {
    std::snprintf(entry.textBuffer.data(), entry.textBuffer.size(), "%d", value);
  }
  repaintControl(entry);
}

void scrollTextTo(PanelControl& list, int32_t offset) {
  // The bar's value is used directly as a pixel offset, and an unchanged offset costs no repaint.
  if (list.scrollOffset == offset) return;
  list.scrollOffset = offset;
  repaintControl(list);
}

}  // namespace

// The state starts as normal although the value is at the minimum. The first setScrollBarState
// call asking for normal turns it into kScrollAtMinimum and enables the bar.
bool uiInitScrollBar(PanelControl& control) {
  control.state = kControlNormal;
  control.enabled = false;
  control.value = control.element->scrollBar.minimum;
  return true;
}

bool uiChooseScrollBarDrawer(QviPanel& /*panel*/, PanelControl& control, OverlayAttributes& content,
                             bool& transparent) {
  switch (control.element->look) {
    case kLookVerticalScrollBar: content = controlDrawing<uiDrawVerticalScrollBar>(control); break;
    case kLookHorizontalScrollBar: content = controlDrawing<uiDrawHorizontalScrollBar>(control); break;
    // For another look, content and transparent keep what the caller put in them.
    default: return false;
  }
  transparent = true;
  return true;
}

void uiDrawVerticalScrollBar(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                             int32_t partH, PanelControl& control, GraphicsSystem& graphics) {
  drawScrollBar(destination, x, y, partX, partY, partW, partH, control, graphics, true);
}

void uiDrawHorizontalScrollBar(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY,
                               int32_t partW, int32_t partH, PanelControl& control, GraphicsSystem& graphics) {
  drawScrollBar(destination, x, y, partX, partY, partW, partH, control, graphics, false);
}

int32_t scrollThumbOffset(const PanelControl& bar) { return thumbOffset(bar, geometryOf(bar)); }

int32_t uiScrollBarPartAt(const PanelControl& bar, int32_t x, int32_t y) {
  const QviElement& element = *bar.element;
  if (x < 0 || y < 0 || x >= element.width || y >= element.height) return kScrollPartNone;
  const BarGeometry geometry = geometryOf(bar);
  const int32_t s = geometry.thickness;
  const int32_t along = geometry.vertical ? y : x;
  const int32_t thumb = thumbOffset(bar, geometry);
  // The arrows are tested before the track, since a point on the decrease arrow would also pass
  // the track-before test. With thickness 16 and a thumb offset of 76, the thumb covers 92 to 107:
  // 91 is track before it and 108 is track after it.
  if (along < s) return kScrollPartDecrease;
  if (along >= geometry.length - s) return kScrollPartIncrease;
  if (along < thumb + s) return kScrollPartTrackBefore;
  if (along >= thumb + 2 * s) return kScrollPartTrackAfter;
  return kScrollPartThumb;
}

bool uiSetScrollBarState(InterfaceManager& manager, int32_t panel, int32_t elementId, int32_t number, int32_t state) {
  return changeScrollBar(manager, panel, elementId, number,
                         [state](PanelControl& bar) { setScrollBarState(bar, state); });
}

void setScrollBarState(PanelControl& bar, int32_t state) {
  const QviScrollBarFields& range = bar.element->scrollBar;
  // An end state that doesn't match the value falls back to normal, which the next step resolves
  // again. In a range of 0 to 10, asking for kScrollAtMinimum at value 10 therefore ends as
  // kScrollAtMaximum. Held and disabled states pass through unchanged.
  if ((state == kScrollAtMinimum && bar.value > range.minimum) ||
      (state == kScrollAtMaximum && bar.value < range.maximum)) {
    state = kControlNormal;
  }
  if (state == kControlNormal) {
    if (bar.value <= range.minimum) {
      state = kScrollAtMinimum;
    } else if (bar.value >= range.maximum) {
      state = kScrollAtMaximum;
    }
  }
  // The comparison uses the resolved state, so asking for normal again at an end does nothing, and
  // the enabled flag isn't touched either.
  if (state == bar.state) return;
  bar.state = state;
  // A state that is neither listed by enablesBar nor disabled leaves the flag as it was.
  if (enablesBar(state)) bar.enabled = true;
  if (state == kControlDisabled) bar.enabled = false;
  repaintControl(bar);
}

bool uiSetScrollBarValue(InterfaceManager& manager, int32_t panel, int32_t elementId, int32_t number, int32_t value) {
  return changeScrollBar(manager, panel, elementId, number,
                         [value](PanelControl& bar) { setScrollBarValue(bar, value); });
}

void setScrollBarValue(PanelControl& bar, int32_t value) {
  bar.value = value;
  repaintControl(bar);
  // The value must be stored first, because the partner is updated from bar.value. The update
  // writes to the partner directly and doesn't call back into the bar, so two controls linked to
  // each other cannot loop.
  if (bar.partner != nullptr) uiUpdateScrollPartner(bar);
}

bool uiUpdateScrollPartner(PanelControl& bar) {
  PanelControl* partner = bar.partner;
  if (partner == nullptr) return false;
  // True means only that a partner is linked; one without an element, or of another kind, is left
  // alone.
  if (partner->element == nullptr) return true;
  switch (partner->element->kind) {
    case kElementTextEntry: showValueInEntry(*partner, bar.value); break;
    case kElementScrollingText: scrollTextTo(*partner, bar.value); break;
    default: break;
  }
  return true;
}

}  // namespace vostrel
