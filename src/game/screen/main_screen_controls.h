#pragma once

#include "ui/control_table/control_layout.h"

namespace vostrel {

// Where each control of the main screen stands in the 1280 x 1024 layout,
// in the table's order, ended by kControlTableEnd.
const ControlLayoutOverride* mainScreenLargeLayout();

}  // namespace vostrel
