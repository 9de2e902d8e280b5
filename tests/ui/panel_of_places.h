#pragma once

#include <cstdint>
#include <initializer_list>

#include "ui/interface/interface_records.h"

namespace vostrel::test {

// Where a control of a test panel stands.
struct ControlPlace {
  int32_t elementId = 0;
  int32_t number = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
};

// A panel definition holding one control at each place, in order.
inline QviPanel panelOfPlaces(int32_t id, std::initializer_list<ControlPlace> places) {
  QviPanel panel;
  panel.id = id;
  for (const ControlPlace& place : places) {
    PanelControl& added = panel.controls.emplace_back();
    added.elementId = place.elementId;
    added.number = place.number;
    added.x = place.x;
    added.y = place.y;
    added.z = place.z;
  }
  panel.controlCount = static_cast<int32_t>(panel.controls.size());
  return panel;
}

}  // namespace vostrel::test
