#pragma once

#include <cstdint>

namespace vostrel {

// A computer side at level 3 gets at least 1 replacement and dice bonus, at
// level 4 exactly 2 of each; people and lower levels keep their choices.
void setComputerSideBonuses(int16_t side);

}  // namespace vostrel
