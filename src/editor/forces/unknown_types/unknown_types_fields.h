#pragma once

#include "ui/control_table/control_record.h"

namespace vostrel {

// The unknown unit types page's controls: the data pages' frame, the unit
// grid's mouse area, and the fields bound to the page's edit copy on page
// -99 ("Groups"), -98 ("Strengths") and -97 ("Factors").

inline constexpr int16_t kUnknownTypesGridArea = 8;

ControlRecord* unknownTypesControls();

}  // namespace vostrel
