#pragma once

#include <cstdint>

namespace vostrel {

// The unit finder's mode for the placement panel's chosen option: the units
// ready for the chosen transport (row 7: ships, trains, trucks by slot), else
// those the chosen replacement pool can refit; 0 when no transport of that
// slot exists.
int panelFinderMode(int16_t optionRow, int16_t optionSlot);

}  // namespace vostrel
