#pragma once

#include <cstdint>

namespace vostrel {

// Switches the screens between the 1024 x 768 layout (mode 0) and the
// 1280 x 1024 one (mode 1): the display's size, the screen-size pictures,
// the map surface and the interface manager with its definition file are
// made again for the new size, and with `reopen` the main input is
// installed again. 0 when the mode is the current one (nothing changes),
// else 1. When the interface definition cannot be read again the program
// cannot go on: it reports why and ends.
int16_t switchDisplayMode(int32_t mode, bool reopen);

}  // namespace vostrel
