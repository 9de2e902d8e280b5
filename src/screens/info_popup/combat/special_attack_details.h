#pragma once

#include <cstdint>

#include "screens/info_popup/info_page.h"

namespace vostrel {

// The second tab of the combat odds page: the attacking country's special
// attack, its name and what it does to losses, odds, retreats and overruns.
void addSpecialAttackDetails(InfoPage& page, int16_t country);

}  // namespace vostrel
