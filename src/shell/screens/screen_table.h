#pragma once

#include <cstdint>

namespace vostrel {

// Loads the screen's background and opens it: its opener, or the rules and
// map calls that bring the map back. A number without a row opens nothing.
void openScreenByNumber(int16_t screen);
// Whether opening the screen shows it: its row exists and, when the row
// runs an opener, one is installed.
bool hasScreen(int16_t screen);

}  // namespace vostrel
