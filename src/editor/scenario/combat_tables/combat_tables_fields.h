#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The combat tables page's control table: the data page frame, the side
// button (44), the thirteen column buttons (102 to 114) and the fields of the
// edit copy and of its selected column, all on control page -100.
ControlRecord* initCombatTablesControls();

inline constexpr int16_t kCrtSideButton = 44;
inline constexpr int16_t kFirstCrtColumnButton = 102;
inline constexpr int16_t kLastCrtColumnButton = kFirstCrtColumnButton + 12;

}  // namespace vostrel
