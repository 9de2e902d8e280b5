#pragma once

#include "ui/control_table/control_record.h"

namespace vostrel {

// The operations page's controls: the shared frame of the data pages, the
// plan's fields, the roster area (9) and the two side buttons (149, 150).
inline constexpr int16_t kAiRosterArea = 9;
inline constexpr int16_t kAiAxisSideButton = 149;
inline constexpr int16_t kAiAlliedSideButton = 150;

ControlRecord* aiOperationsControls();
// The "Load Old AI" list takes the saved plans' names now held.
void updateSavedAiPlanItems();

}  // namespace vostrel
