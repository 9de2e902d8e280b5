#pragma once

#include <cstdint>

namespace vostrel {

// The screen a button of the main screen asks the screen switch for, -1 for
// a button that opens none.
int32_t screenOpenedByButton(int16_t id);

}  // namespace vostrel
