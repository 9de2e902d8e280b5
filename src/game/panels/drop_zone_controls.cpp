/*
 * Holds the drop-zone screen's control table and the places the same controls take in the large
 * layout. The table is writable because opening the panel changes control states in it; the
 * large-layout list is constant.
 */
#include "game/panels/drop_zone_controls.h"

#include <iterator>

namespace vostrel {

namespace {

constexpr ControlRecord button(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h, int16_t cellX,
                               int16_t cellY) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = w, .h = h, .cellX = cellX, .cellY = cellY};
}

// The three zone buttons share one row and size and stand 48 pixels apart, at 652, 700 and 748.
constexpr ControlRecord zoneButton(int16_t id, int16_t x, int16_t cellX, int16_t cellY) {
  return button(id, x, 568, 43, 43, cellX, cellY);
}

constexpr ControlRecord area(ControlKind kind, int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  return {.kind = kind, .id = id, .x = x, .y = y, .w = w, .h = h};
}

// The map view's rectangle is the current layout's map window.
ControlRecord controls[] = {
    button(4, 981, 3, 16, 14, 1, 61),
    button(3, 1001, 3, 16, 14, 1, 1),
    area(kControlOverviewMap, 210, 860, 66, 159, 106),
    area(kControlMapView, 212, 0, 0, 0, 0),
    zoneButton(kDropZonesDoneButton, 748, 58, 1),
    zoneButton(kNextDropZoneButton, 700, 58, 177),
    zoneButton(kPreviousDropZoneButton, 652, 102, 1),
    ControlRecord{},
};

// Each entry pairs a control's id with its new left and top edge and gives no size.
constexpr ControlLayoutOverride largeLayout[] = {
    {4, 1231, 7},   {3, 1251, 7},   {210, 1109, 66},         {212, 0, 0},
    {377, 869, 824}, {378, 821, 824}, {379, 773, 824}, {kControlTableEnd, 0, 0},
};

// Both counts include the end entry, 8 and 8 here; a control added to one list alone stops the
// build.
static_assert(std::size(controls) == std::size(largeLayout), "one large-layout place per control");

}  // namespace

ControlRecord* dropZonePanelControls() { return controls; }

const ControlLayoutOverride* dropZonePanelLayout2() { return largeLayout; }

}  // namespace vostrel
