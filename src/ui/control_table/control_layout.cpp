/*
 * Fills the two stored rectangles of each control in a table and copies one of them into the
 * active rectangle. The table's own rectangle is saved first as the small layout, and the large
 * one is then derived from it by scaling, by centring, or by copying with overrides. A flag on
 * each control marks the small layout as saved. Fill a table through initControlLayout or
 * layoutControls before calling selectControlLayout, which copies whatever the stored rectangles
 * hold.
 */
#include "ui/control_table/control_layout.h"

#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

constexpr int kSmallLayout = 0;
constexpr int kLargeLayout = 1;

constexpr int16_t kSmallScreenWidth = 1024;
constexpr int16_t kSmallScreenHeight = 768;
constexpr int16_t kLargeScreenWidth = 1280;
// The map window gains what the larger screen adds each way.
constexpr int16_t kMapGrowth = 256;
// The file list and its scroll buttons keep their place beside the list.
constexpr int16_t kFileListShift = 200;
constexpr int16_t kScrollUpButton = 205;
constexpr int16_t kScrollDownButton = 206;
constexpr float kWidthFactor = 1.25f;
// As a float this is just above 4/3, so y = 300 becomes 400 instead of being cut to 399. The
// conversion back drops the fraction: x = 101 times 1.25 gives 126.
constexpr float kHeightFactor = 1.3333334f;

struct Rect {
  int16_t x;
  int16_t y;
  int16_t w;
  int16_t h;
};

Rect layoutRect(const ControlRecord& control, int layout) {
  const auto index = static_cast<size_t>(layout);
  return {control.layoutX[index], control.layoutY[index], control.layoutW[index], control.layoutH[index]};
}

void setLayoutRect(ControlRecord& control, int layout, const Rect& rect) {
  const auto index = static_cast<size_t>(layout);
  control.layoutX[index] = rect.x;
  control.layoutY[index] = rect.y;
  control.layoutW[index] = rect.w;
  control.layoutH[index] = rect.h;
}

Rect activeRect(const ControlRecord& control) { return {control.x, control.y, control.w, control.h}; }

bool layoutSaved(const ControlRecord& control) { return (control.flags & kControlLayoutSaved) != 0; }

// Takes the table's literal rectangle as the small layout, once.
void saveSmallLayout(ControlRecord& control) {
  // Once selectControlLayout has run, the active rectangle may be the large one, and saving it
  // again would overwrite the small layout with it.
  if (layoutSaved(control)) return;
  control.flags |= kControlLayoutSaved;
  setLayoutRect(control, kSmallLayout, activeRect(control));
}

int16_t scaled(int16_t value, float factor) { return static_cast<int16_t>(static_cast<float>(value) * factor); }

bool keepsBesideTheFileList(const ControlRecord& control) {
  switch (control.kind) {
    case kControlFileList:
    case kControlFileListScrollBar: return true;
    case kControlPictureButton: return control.id == kScrollUpButton || control.id == kScrollDownButton;
    default: return false;
  }
}

// Sizes stay as they are except for the map view, which grows by 256 each way. An ordinary control
// at (400, 300) moves to (500, 400); a captioned button 200 wide goes to x = 1080, whatever its x
// was.
Rect scaledRect(const ControlRecord& control, Rect rect) {
  if (control.kind == kControlMapView) {
    rect.w = static_cast<int16_t>(rect.w + kMapGrowth);
    rect.h = static_cast<int16_t>(rect.h + kMapGrowth);
  } else if (keepsBesideTheFileList(control)) {
    rect.x = static_cast<int16_t>(rect.x + kFileListShift);
    rect.y = static_cast<int16_t>(rect.y + kFileListShift);
  } else if (control.kind == kControlCaptionedButton) {
    // Captioned buttons line up on the right edge.
    rect.x = static_cast<int16_t>(kLargeScreenWidth - rect.w);
    rect.y = scaled(rect.y, kHeightFactor);
  } else {
    rect.x = scaled(rect.x, kWidthFactor);
    rect.y = scaled(rect.y, kHeightFactor);
  }
  return rect;
}

void scaleControl(ControlRecord& control) {
  // Tested before saveSmallLayout, which sets the same flag; tested after it, every control would
  // be skipped.
  if (layoutSaved(control)) return;
  saveSmallLayout(control);
  setLayoutRect(control, kLargeLayout, scaledRect(control, layoutRect(control, kSmallLayout)));
}

// Starts from the saved small layout each time, so repeated calls do not add up and the large
// position follows the current screen size. It also replaces a position that an override gave.
void centreControl(ControlRecord& control, int16_t dx, int16_t dy) {
  saveSmallLayout(control);
  Rect rect = layoutRect(control, kSmallLayout);
  rect.x = static_cast<int16_t>(rect.x + dx);
  rect.y = static_cast<int16_t>(rect.y + dy);
  setLayoutRect(control, kLargeLayout, rect);
}

}  // namespace

void centringOffset(int16_t& dx, int16_t& dy) {
  dx = 0;
  dy = 0;
  const GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // On a 1280 x 1024 screen both offsets are 128.
  dx = static_cast<int16_t>((graphics->qvgsGetScreenWidth() - kSmallScreenWidth) / 2);
  dy = static_cast<int16_t>((graphics->qvgsGetScreenHeight() - kSmallScreenHeight) / 2);
}

void initControlLayout(ControlRecord* table, const ControlLayoutOverride* overrides) {
  forEachControl(table, [&](ControlRecord& control) {
    // The flag guards the overrides as well, so a different list passed on a second call has no
    // effect.
    if (layoutSaved(control)) return;
    saveSmallLayout(control);
    setLayoutRect(control, kLargeLayout, activeRect(control));
    if (overrides == nullptr) return;
    for (const ControlLayoutOverride* entry = overrides; entry->id != kControlTableEnd; ++entry) {
      if (entry->id != control.id) continue;
      if (entry->x != 0) control.layoutX[kLargeLayout] = entry->x;
      if (entry->y != 0) control.layoutY[kLargeLayout] = entry->y;
      break;
    }
  });
}

void layoutControls(ControlRecord* table, int16_t mode) {
  if (mode == kLayoutCentred) {
    int16_t dx = 0;
    int16_t dy = 0;
    centringOffset(dx, dy);
    forEachControl(table, [&](ControlRecord& control) { centreControl(control, dx, dy); });
  } else if (mode == kLayoutScaled) {
    forEachControl(table, scaleControl);
  }
}

void selectControlLayout(ControlRecord* table) {
  const int layout = displayLayout == kDisplayLayout1280x1024 ? kLargeLayout : kSmallLayout;
  forEachControl(table, [&](ControlRecord& control) {
    const Rect rect = layoutRect(control, layout);
    control.x = rect.x;
    control.y = rect.y;
    control.w = rect.w;
    control.h = rect.h;
  });
}

int16_t setNumberFieldMax(ControlRecord* table, const uint8_t* value, int16_t count) {
  int16_t found = 0;
  forEachControl(table, [&](ControlRecord& control) {
    // Matches the address of the bound byte, not its contents. The visitor cannot stop the walk,
    // so `found` makes it pass over the rest. A count of 5 gives a maximum of 4.
    if (found != 0 || control.kind != kControlNumberEntry || control.value != value) return;
    control.maximum = static_cast<int16_t>(count - 1);
    found = 1;
  });
  return found;
}

void setTableControlState(ControlRecord* table, int16_t id, int16_t state) {
  bool done = false;
  forEachControl(table, [&](ControlRecord& control) {
    if (done || control.id != id) return;
    done = true;
    control.requestedState = state;
    if (state == kControlStateHidden) control.flags |= kControlHiddenAtStart;
  });
}

}  // namespace vostrel
