#pragma once

#include "ui/control_table/control_record.h"

namespace vostrel {

// The formation areas page's controls: the data pages' frame, the country
// button, the area paste button, the roster's areas and the fields bound to
// the page's values, all shown with the record view.

inline constexpr int16_t kAreasCountryButton = 44;
inline constexpr int16_t kAreasPasteButton = 45;
inline constexpr int16_t kAreasCommanderArea = 19;
inline constexpr int16_t kAreasFirstRosterArea = 20;
inline constexpr int16_t kAreasLastRosterArea = 27;

ControlRecord* formationAreasControls();

}  // namespace vostrel
