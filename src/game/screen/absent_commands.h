#pragma once

#include <cstdint>
#include <optional>

namespace vostrel {

// The state of a main screen button whose panel or screen this program does
// not have: the button cannot be pressed, or stays hidden where the screen's
// opening hides it. Nothing for every other button.
std::optional<int16_t> absentCommandState(int16_t id);

}  // namespace vostrel
