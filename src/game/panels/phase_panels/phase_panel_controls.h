#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "ui/control_table/control_layout.h"
#include "ui/control_table/control_record.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

// The drop-zone and capture panels stand in the same place with the same
// controls; only the ids of their three buttons differ.
struct PhasePanelButtons {
  int16_t done = 0;
  int16_t next = 0;
  int16_t previous = 0;
};

inline constexpr std::size_t kPhasePanelControlSlots = 8;  // seven controls and the table's end
using PhasePanelTable = std::array<ControlRecord, kPhasePanelControlSlots>;
using PhasePanelLayout = std::array<ControlLayoutOverride, kPhasePanelControlSlots>;

// The screen's table for layout 0. The three buttons stand in the caption
// box, right of its text; the map view's rectangle is the current layout's
// map window.
constexpr PhasePanelTable phasePanelTable(PhasePanelButtons buttons) {
  auto button = [](int16_t id, int16_t x, int16_t y, int16_t w, int16_t h, int16_t cellX, int16_t cellY) {
    return ControlRecord{
        .kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = w, .h = h, .cellX = cellX, .cellY = cellY};
  };
  return {
      button(kMinimiseControlId, 981, 3, 16, 14, 1, 61),
      button(kExitControlId, 1001, 3, 16, 14, 1, 1),
      ControlRecord{.kind = kControlOverviewMap, .id = 210, .x = 860, .y = 66, .w = 159, .h = 106},
      ControlRecord{.kind = kControlMapView, .id = 212},
      button(buttons.done, 748, 568, 43, 43, 58, 1),
      button(buttons.next, 700, 568, 43, 43, 58, 177),
      button(buttons.previous, 652, 568, 43, 43, 102, 1),
      ControlRecord{},
  };
}

// Where the controls stand in the 1280 x 1024 layout.
constexpr PhasePanelLayout phasePanelLayout2(PhasePanelButtons buttons) {
  return {{
      {kMinimiseControlId, 1231, 7},
      {kExitControlId, 1251, 7},
      {210, 1109, 66},
      {212, 0, 0},
      {buttons.done, 869, 824},
      {buttons.next, 821, 824},
      {buttons.previous, 773, 824},
      {kControlTableEnd, 0, 0},
  }};
}

// A button that can be pressed only when `available`.
constexpr int16_t availableButtonState(bool available) {
  return available ? kControlStateNormal : kControlStateDisabled;
}

}  // namespace vostrel
