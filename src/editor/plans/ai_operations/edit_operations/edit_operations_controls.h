#pragma once

#include "ui/control_table/control_record.h"

namespace vostrel {

// The Edit Operations page's controls: the data pages' frame and the fields
// of its five sub-pages (control pages -99 to -95).
ControlRecord* editOperationsControls();

}  // namespace vostrel
