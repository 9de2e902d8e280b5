#pragma once

#include <cstdint>

#include "ui/control_table/control_layout.h"
#include "ui/control_table/control_record.h"

namespace vostrel {

// The drop-zone panel's controls that its code names.
inline constexpr int16_t kDropZonesDoneButton = 377;
inline constexpr int16_t kNextDropZoneButton = 378;
inline constexpr int16_t kPreviousDropZoneButton = 379;

// The screen's table, laid out for layout 0; the opening lays it out for the
// current layout.
ControlRecord* dropZonePanelControls();
// Where the controls stand in the 1280 x 1024 layout.
const ControlLayoutOverride* dropZonePanelLayout2();

}  // namespace vostrel
