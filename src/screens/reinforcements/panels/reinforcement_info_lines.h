#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vostrel {

// The lines below the left-hand boxes for the selected OMA `oma` (0-11) of
// `side`: in the standard view the units delayed beyond the twelve an OMA
// takes in a turn, in the alert view how far the OMA is from its collapse
// and its next activated unit. Empty when there is nothing to tell.
std::vector<std::string> reinforcementInfoLines(int16_t side, int16_t oma, int16_t view);

}  // namespace vostrel
