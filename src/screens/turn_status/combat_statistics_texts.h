#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vostrel {

// The cell of one die value: "%d / %d" (this turn / in all), "- / %d" with
// no roll this turn, "-" with none at all.
std::string combatCellText(int32_t thisTurn, int32_t total);

// The mean die value of the totals (index = value - 1) as "%d.%02d", the
// hundredths cut off; "-" without rolls.
std::string combatAverageText(const std::array<int16_t, 6>& totals);

}  // namespace vostrel
